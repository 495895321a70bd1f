#include "barcodectl.h"

#include "instrument/scannedcode.h"
#include "instrument/usbdevices.h"
#include "platform/clock.h"
#include "platform/termiosport.h"
#include "run/dravikcode.h"

#include <functional>
#include <utility>

namespace {

constexpr int kBaud = 9600;
constexpr int kReadPeriodMs = 200;

struct Identity
{
    const char* vendor;
    const char* product;
};

const Identity kScanners[] = {
    {"v1EAB", "p1306"}, {"vE851", "p1002"}, {"v0202", "p0B94"},
    {"v6666", "p7777"}, {"vAC90", "p3003"},
};

} // namespace

BarCodeCtl* BarCodeCtl::_instance = nullptr;

BarCodeCtl::BarCodeCtl() = default;

BarCodeCtl::~BarCodeCtl()
{
    CloseComm();
}

BarCodeCtl* BarCodeCtl::Instance()
{
    if (!_instance)
        _instance = new BarCodeCtl;
    return _instance;
}

void BarCodeCtl::resetInstanceForTest()
{
    delete _instance;
    _instance = nullptr;
}

bool BarCodeCtl::CommCanOpend()
{
    const QString port = getcomm();
    return !port.isEmpty() && StartComm(port);
}

QString BarCodeCtl::getcomm()
{
    for (const QString& entry : UsbDevices::entries()) {
        const QString modalias = UsbDevices::modalias(entry);
        for (const Identity& id : kScanners) {
            if (!modalias.contains(QLatin1String(id.vendor)))
                continue;
            if (modalias.contains(QLatin1String(id.product)))
                return Getport(entry);
            break;
        }
    }
    return QString();
}

QString BarCodeCtl::Getport(QString entry)
{
    return UsbDevices::acmPort(entry);
}

bool BarCodeCtl::StartComm(const QString& port)
{
    if (isOpen())
        return true;
    m_port = std::make_unique<TermiosPort>();
    if (!m_port->open(port, kBaud))
        return false;
    return StartThread();
}

bool BarCodeCtl::StartThread()
{
    m_stop = false;
    start(QThread::InheritPriority);
    return true;
}

void BarCodeCtl::StopThread()
{
    m_stop = true;
    wait();
}

bool BarCodeCtl::CloseComm()
{
    StopThread();
    m_port.reset();
    m_partial.clear();
    return true;
}

bool BarCodeCtl::isOpen() const
{
    return m_port && m_port->isOpen();
}

void BarCodeCtl::run()
{
    while (!m_stop) {
        Clock::sleep(kReadPeriodMs);
        QByteArray data;
        for (QByteArray part = m_port->read(); !part.isEmpty(); part = m_port->read())
            data += part;
        unpack(data);
    }
}

namespace {

// Hands a framed code to the decoder; false when no framed kind is present.
bool decodeFramed(const QByteArray& text, const std::function<void()>& emitDisc,
                  const std::function<void()>& emitCard)
{
    QByteArray body;
    if (ScannedCode::hasOldDiscCode(text, &body)) {
        if (ScannedCode::acceptOldDiscCode(body))
            emitDisc();
        return true;
    }
    if (ScannedCode::hasNewDiscCode(text, &body)) {
        if (ScannedCode::acceptNewDiscCode(body))
            emitDisc();
        return true;
    }
    if (ScannedCode::hasCardCode(text, &body)) {
        if (ScannedCode::acceptCardCode(body))
            emitCard();
        return true;
    }
    return false;
}

} // namespace

void BarCodeCtl::unpack(QByteArray& data)
{
    if (data.isEmpty())
        return;
    const std::function<void()> disc = [this] { emit getcode(); };
    const std::function<void()> card = [this] { emit getimmcode(); };
    // A code whose start came in the previous read is joined with this one,
    // unless this read begins a code of its own.
    const QByteArray pending = std::exchange(m_partial, QByteArray());
    if (!pending.isEmpty() && !ScannedCode::hasStartMarker(data) &&
        decodeFramed(pending + data, disc, card))
        return;
    if (decodeFramed(data, disc, card))
        return;
    if (ScannedCode::hasStartMarker(data)) {
        m_partial = data;
        return;
    }
    const QString id = QString::fromLatin1(data).trimmed();
    if (ScannedCode::isPatientId(id))
        emit getcode_ID(id);
}

void BarCodeCtl::ClearBarCodeInfo()
{
    DravikCode::Instance()->clearInfo();
}
