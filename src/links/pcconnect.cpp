#include "pcconnect.h"

#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "platform/termiosport.h"

#include <QDebug>

namespace {

// The stored rate choice 0 to 4.
const int kRates[] = {115200, 57600, 38400, 19200, 9600};

} // namespace

pcconnect::pcconnect() = default;
pcconnect::~pcconnect() = default;

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<pcconnect> s_instance;

} // namespace

pcconnect* pcconnect::Instance()
{
    return s_instance.get([] { return new pcconnect; });
}

void pcconnect::resetInstanceForTest()
{
    delete s_instance.take();
}

bool pcconnect::StartComm(const QString& port)
{
    if (isOpen())
        return true;
    const int choice = DeviceSettingIni::Instance()->getRate();
    const int baud = choice >= 0 && choice < 5 ? kRates[choice] : kRates[0];
    m_port = std::make_unique<TermiosPort>();
    if (!m_port->open(QStringLiteral("/dev/") + port, baud)) {
        qDebug() << "can't open ttyUSB";
        m_port.reset();
        return false;
    }
    m_portName = port;
    return true;
}

bool pcconnect::CloseComm()
{
    m_port.reset();
    return true;
}

bool pcconnect::isOpen() const
{
    return m_port && m_port->isOpen();
}
