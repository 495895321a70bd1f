/*
 * Offers the A4 printer for languages 1 and 2 only, checking the device path at each call.
 */
#include "a4handover.h"

#include "platform/systempaths.h"

#include <QFile>

namespace A4HandOver {

bool printerPresent(int language)
{
    return (language == 1 || language == 2) &&
           QFile::exists(SystemPaths::map(QStringLiteral("/dev/lp0")));
}

} // namespace A4HandOver
