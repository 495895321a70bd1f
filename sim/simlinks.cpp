#include "simlinks.h"

#include <QFileInfo>

SimLinks::SimLinks(const QString& root)
    : m_network(root), m_wifi(&m_network), m_modem(&m_usb, &m_network)
{
}

SimLinks::~SimLinks()
{
    SystemProcess::setHostPlayer(nullptr);
    SimNetwork::uninstall();
    m_wifi.stop();
    m_modem.unplug();
}

bool SimLinks::start(bool supplicant)
{
    m_network.install();
    SystemProcess::setHostPlayer([this](const QString& program, const QStringList& arguments,
                                        std::shared_ptr<SystemProcess::HostChannel> channel)
                                     -> std::shared_ptr<SystemProcess::HostProgram> {
        const QString name = QFileInfo(program).fileName();
        if (name == QLatin1String("udhcpc"))
            return m_wifi.playDhcp(arguments, std::move(channel));
        if (name == QLatin1String("pppd"))
            return m_modem.playPppd(arguments, std::move(channel));
        return nullptr;
    });
    return !supplicant || m_wifi.start();
}
