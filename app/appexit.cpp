#include "appexit.h"

#include "cloud/net3gconfigthread.h"
#include "cloud/qmqttinstance.h"
#include "cloud/wificonfig.h"
#include "common/eventloopexit.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QTimer>

namespace AppExit {

namespace {

constexpr int kQueueMs = 1;

// The restart's arguments; on a host the new copy runs in the same root.
QStringList restartArguments()
{
    QStringList arguments{QStringLiteral("-qws"), QStringLiteral("-version")};
    if (SystemPaths::isHostMode())
        arguments << QStringLiteral("--root") << SystemPaths::root();
    return arguments;
}

void restart()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (!SystemCommand::startDetached(program, restartArguments()))
        SystemCommand::startDetached(program + QStringLiteral("_old"), restartArguments());
}

} // namespace

void stopServices()
{
    if (StartMode::type() == 1)
        return;
    QMetaObject::invokeMethod(QMqttInstance::Instance(), "Slots_MQTT_Disconnect",
                              Qt::AutoConnection);
    if (InterfaceLanguage::current() == InterfaceLanguage::CH)
        QTimer::singleShot(kQueueMs, Net3GConfigThread::Instance(), SLOT(DisconnectTo3G()));
    QTimer::singleShot(kQueueMs, WiFiConfig::Instance(), SLOT(TerminateProcess()));
}

int afterEventLoop(int exitCode)
{
    if (exitCode == EventLoopExit::Restart) {
        qDebug() << "restart";
        restart();
        return Restarted;
    }
    if (exitCode == EventLoopExit::Reboot) {
        qDebug() << "reboot";
        SystemCommand::execute(QStringLiteral("reboot"));
    }
    return exitCode;
}

} // namespace AppExit
