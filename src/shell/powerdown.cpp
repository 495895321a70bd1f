/*
 * Halts the chamber's heating and, as a separate step, runs sync before sending the drawer in.
 */
#include "powerdown.h"

#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "platform/systemcommand.h"

#include <QString>

namespace PowerDown {

void stopHeating()
{
    TempCtl::Instance()->Halt();
}

void settle()
{
    SystemCommand::execute(QStringLiteral("sync"));
    McuCtl::Instance()->Chamber_In();
}

} // namespace PowerDown
