#include "checkonly.h"

#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

const QString kInstanceName = QStringLiteral("Corvianta1");
constexpr int kAnswerWaitMs = 500;

} // namespace

QString instanceSocketName()
{
    if (!SystemPaths::isHostMode())
        return QCoreApplication::applicationName();
    return SystemPaths::map(QStringLiteral("/tmp/") + QCoreApplication::applicationName());
}

bool checkOnly()
{
    QCoreApplication::setApplicationName(kInstanceName);
    const QString name = instanceSocketName();
    if (SystemPaths::isHostMode())
        QDir().mkpath(QFileInfo(name).absolutePath());
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (socket.waitForConnected(kAnswerWaitMs))
        return false;
    // Lives as long as the process (held here, so it is never taken for a
    // leak); the name stays taken while it listens.
    static QLocalServer* server = nullptr;
    if (!server)
        server = new QLocalServer;
    if (!server->listen(name) && server->serverError() == QAbstractSocket::AddressInUseError) {
        // The socket file of an earlier instance that ended without removing it.
        QLocalServer::removeServer(name);
        server->listen(name);
    }
    return true;
}
