/*
 * Stands between a screen and the shared SocketThread instance: the link's two line signals are
 * passed on as signals of this object, connect and disconnect are posted and return before the
 * link has acted, and the interface queries are direct calls that run on the caller's thread.
 */
#include "links/lislinkcontrol.h"

#include "links/socketthread.h"

LisLinkControl::LisLinkControl(QObject* parent) : QObject(parent), m_link(SocketThread::Instance())
{
    connect(m_link, &SocketThread::connectsuccuss, this, &LisLinkControl::connected);
    connect(m_link, &SocketThread::netdisconnect, this, &LisLinkControl::disconnected);
}

bool LisLinkControl::isConnected() const
{
    return m_link->linkConnected;
}

void LisLinkControl::connectLink()
{
    QMetaObject::invokeMethod(m_link, &SocketThread::Connect, Qt::QueuedConnection);
}

void LisLinkControl::disconnectLink(int way)
{
    QMetaObject::invokeMethod(
        m_link, [link = m_link, way] { link->DisconnectLis(way); }, Qt::QueuedConnection);
    // Cleared here as well, so that isConnected() need not wait for the posted call to run.
    m_link->linkConnected = false;
}

QString LisLinkControl::gateway(const QString& interfaceName)
{
    return SocketThread::getGateway(interfaceName);
}

QString LisLinkControl::netmask(const QString& interfaceName)
{
    return SocketThread::getSubNetIpAddress(interfaceName);
}

QString LisLinkControl::addressInUrl(const QString& url)
{
    return SocketThread::extractIPAddressFromURL(url);
}
