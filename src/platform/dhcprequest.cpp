/*
 * Runs udhcpc for one interface and turns the end of that process into leased(), by connecting or
 * disconnecting a single signal.
 */
#include "platform/dhcprequest.h"

#include "platform/systemprocess.h"

DhcpRequest::DhcpRequest(const QString& interface, QObject* parent)
    : QObject(parent), m_interface(interface), m_process(new SystemProcess(this))
{
}

void DhcpRequest::listen(bool on)
{
    if (on)
        connect(m_process, &SystemProcess::finished, this, &DhcpRequest::leased,
                Qt::UniqueConnection);
    else
        disconnect(m_process, &SystemProcess::finished, this, &DhcpRequest::leased);
}

void DhcpRequest::start(int waitMs)
{
    // Disconnected before the old client is ended, or its end would be reported as a lease of the
    // new request.
    listen(false);
    m_process->terminate(waitMs);
    listen(true);
    m_process->start(QStringLiteral("udhcpc"), {QStringLiteral("-i"), m_interface});
}

void DhcpRequest::ignore()
{
    listen(false);
}

void DhcpRequest::terminate(int waitMs)
{
    m_process->terminate(waitMs);
}
