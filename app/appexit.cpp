/*
 * Ends the program once the event loop has returned: main() first calls stopServices(), then
 * passes the loop's code to afterEventLoop(), whose result becomes the process's exit code.
 */
#include "appexit.h"

#include "cloud/networkmanager.h"
#include "cloud/qmqttinstance.h"
#include "common/eventloopexit.h"
#include "config/startmode.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>

namespace AppExit {

namespace {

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
    // The slot is found by its name at run time, so renaming it breaks this call without a compile
    // error. It runs at once if the object lives in this thread; otherwise it is queued to the
    // object's own thread.
    QMetaObject::invokeMethod(QMqttInstance::Instance(), "Slots_MQTT_Disconnect",
                              Qt::AutoConnection);
    NetworkManager::stop();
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
