/*
 * Holds two independent host names, each in its own Shared object that the getters copy from and
 * the setters assign to.
 */
#include "serverhosts.h"

#include "common/shared.h"

const QString ServerHosts::kDefaultServerHost = QStringLiteral("127.0.0.1");

namespace {

Shared<QString>& mqttHost()
{
    // Built on the first call, with the default host as its value until a setter runs.
    static Shared<QString> host(ServerHosts::kDefaultServerHost);
    return host;
}

Shared<QString>& downloadHost()
{
    static Shared<QString> host(ServerHosts::kDefaultServerHost);
    return host;
}

} // namespace

QString ServerHosts::mqttServer()
{
    return mqttHost().get();
}

void ServerHosts::setMqttServer(const QString& host)
{
    mqttHost() = host;
}

QString ServerHosts::downloadServer()
{
    return downloadHost().get();
}

void ServerHosts::setDownloadServer(const QString& host)
{
    downloadHost() = host;
}

void ServerHosts::resetInstanceForTest()
{
    // The hosts are reset one after the other, not as a single step.
    mqttHost() = kDefaultServerHost;
    downloadHost() = kDefaultServerHost;
}
