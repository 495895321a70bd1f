/*
 * Talks directly to the shared temperature and motor controllers, and takes the three temperatures
 * of a line from a single GetTemp() result so that they belong together.
 */
#include "aginginstrument.h"

#include "common/numberformat.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"

namespace AgingInstrument {

QString temperatureLine()
{
    const TempValues temps = TempCtl::Instance()->GetTemp();
    const QString gap = QStringLiteral("   ");
    return NumberFormat::number(temps.temp1, 'g', 6) + gap +
           NumberFormat::number(temps.temp2, 'g', 6) + gap +
           NumberFormat::number(temps.temp3, 'g', 6);
}

void halt()
{
    TempCtl::Instance()->Halt();
    MotorCtl::Instance()->BLDC_Halt();
}

} // namespace AgingInstrument
