#include "vx_httpservermodule.h"

#include "platform/clock.h"

#include <QDebug>
#include <QTcpServer>
#include <QTimer>

namespace {

constexpr int kClientHeartbeatMs = 10000;

} // namespace

VX_HttpServerModule::VX_HttpServerModule(QObject* parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_heartbeat(new QTimer(this))
{
    m_heartbeat->setInterval(Clock::scaled(kClientHeartbeatMs));
}

VX_HttpServerModule::~VX_HttpServerModule() = default;

bool VX_HttpServerModule::setPort(int port)
{
    m_port = port;
    return true;
}

bool VX_HttpServerModule::isListening() const
{
    return m_server->isListening();
}

quint16 VX_HttpServerModule::serverPort() const
{
    return m_server->serverPort();
}

void VX_HttpServerModule::slots_OnStartServer()
{
    const bool started = m_server->isListening() ||
                         m_server->listen(QHostAddress::AnyIPv4, static_cast<quint16>(m_port));
    qDebug() << QString("bStart = %1").arg(started ? 1 : 0);
}
