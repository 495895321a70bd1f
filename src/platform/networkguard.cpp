/*
 * Confines network traffic to loopback peers while host mode is on. allows() makes the decision
 * and admits() adds the log line; the proxy factory applies them to Qt's connections, lookupHost()
 * to name look-ups. serverHost() works earlier, replacing a fixed server's name with a loopback
 * peer that passes the check.
 */
#include "networkguard.h"

#include "systempaths.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkProxyFactory>
#include <QRegularExpression>

#include <atomic>

namespace {

std::atomic<bool> s_installed{false};

bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    // Only a literal address parses; any other name gives a null address and is refused without
    // being resolved. IPv6's ::1 passes as well.
    return !address.isNull() && address.isLoopback();
}

// Every connection Qt opens asks this first. A query without a peer is a
// bind or a listen, which reaches nobody. An empty answer would not do: Qt
// reads it as "no proxy" and connects. A way without the capability to
// carry a connection is one that sockets and requests pass over, and
// having none left, they fail.
class LoopbackOnly : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        // Qt reports an unknown port as -1; it is raised to 0, which admits() leaves out of its
        // log line.
        if (host.isEmpty() ||
            NetworkGuard::admits(host, quint16(qMax(query.peerPort(), 0)), "connection"))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        QNetworkProxy none(QNetworkProxy::NoProxy);
        none.setCapabilities({});
        return {none};
    }
};

} // namespace

bool NetworkGuard::allows(const QString& host)
{
    return !SystemPaths::isHostMode() || isLoopback(host);
}

bool NetworkGuard::admits(const QString& host, quint16 port, const char* what)
{
    if (allows(host))
        return true;
    const QString peer = port ? QStringLiteral("%1:%2").arg(host).arg(port) : host;
    qWarning().noquote() << QStringLiteral("host mode: %1 to %2 refused, not a loopback peer")
                                .arg(QLatin1String(what), peer);
    return false;
}

void NetworkGuard::lookupHost(const QString& name, QObject* context,
                              std::function<void(const QHostInfo&)> done)
{
    if (admits(name, 0, "name look-up")) {
        QHostInfo::lookupHost(name, context, std::move(done));
        return;
    }
    QHostInfo refused;
    refused.setHostName(name);
    refused.setError(QHostInfo::HostNotFound);
    refused.setErrorString(QStringLiteral("Host %1 not found").arg(name));
    // Queued, so `done` runs after this call has returned, in the thread of `context`, and is
    // dropped if `context` is destroyed first.
    QMetaObject::invokeMethod(
        context, [done = std::move(done), refused] { done(refused); }, Qt::QueuedConnection);
}

QString NetworkGuard::serverHost(const QString& fieldHost)
{
    if (!SystemPaths::isHostMode())
        return fieldHost;
    QFile file(SystemPaths::root() + QLatin1Char('/') + QLatin1String(kServersFile));
    if (file.open(QIODevice::ReadOnly)) {
        static const QRegularExpression space(QStringLiteral("\\s+"));
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).section(QLatin1Char('#'), 0, 0);
            const QStringList names = line.split(space, Qt::SkipEmptyParts);
            if (names.size() > 1 && names.indexOf(fieldHost, 1) > 0) {
                if (isLoopback(names.first()))
                    return names.first();
                // A refused line does not end the search; a later line may still name a loopback
                // peer for the same host.
                qWarning().noquote()
                    << "servers: not a loopback peer for" << fieldHost << ":" << names.first();
            }
        }
    }
    return QString::fromLatin1(kDefaultPeer);
}

void NetworkGuard::install()
{
    // The exchange lets only the first of several calls install a factory. Qt takes ownership of
    // it and deletes it when another one, or null in remove(), takes its place.
    if (!s_installed.exchange(true))
        QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnly);
}

void NetworkGuard::remove()
{
    if (s_installed.exchange(false))
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
}
