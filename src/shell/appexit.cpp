/*
 * Acts on the event loop's exit code: the reboot code runs the reboot command first, and every
 * code is returned unchanged.
 */
#include "appexit.h"

#include "platform/systemcommand.h"

#include <QDebug>

namespace AppExit {

int afterEventLoop(int exitCode)
{
    if (exitCode == Reboot) {
        qDebug() << "reboot after the touch calibration";
        SystemCommand::execute(QStringLiteral("reboot"));
    }
    return exitCode;
}

} // namespace AppExit
