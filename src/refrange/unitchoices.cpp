/*
 * Stores a unit choice and then has the reference ranges converted to match, always in that order
 * and with the factory ranges ahead of the user ranges. Settings and ranges are process-wide
 * instances fetched at each use, so no state is held here.
 */
#include "refrange/unitchoices.h"

#include "config/devicesettingini.h"
#include "refrange/referencerangeinterface.h"
#include "refrange/unitconversion.h"

#include <QDebug>

namespace UnitChoices {

namespace {

DeviceSettingIni* settings()
{
    return DeviceSettingIni::Instance();
}

ReferenceRangeInterface* store()
{
    return ReferenceRangeInterface::Instance();
}

bool stored(bool written, const char* key)
{
    if (!written)
        qWarning() << key << "not stored: the ranges stay in their units";
    return written;
}

} // namespace

// A choice of the system already in force (SI chosen over a stored 2, say)
// writes nothing: converting would apply the SI factors to SI ranges.
void storeUnitSystem(int chosen)
{
    // The order of the two tests matters: the setter runs only when the system really changes, and
    // a failed write returns before a range is touched.
    if (UnitConversion::isSI(settings()->getUnittype()) == UnitConversion::isSI(chosen) ||
        !stored(settings()->setUnittype(chosen), "unit/unittype"))
        return;
    store()->updatefactoryResultLimit(chosen);
    store()->updateResultLimit(chosen);
}

void storeEnzymeUnit(int chosen)
{
    if (settings()->getEnzymes() == chosen ||
        !stored(settings()->setEnzymes(chosen), "unit/enzymes"))
        return;
    store()->updatefactoryLimit(1, 0);
    store()->updateLimit(1, 0);
}

int uricAcidInForce()
{
    return UnitConversion::uricAcidTarget(settings()->getUnittype(), settings()->getUA());
}

void storeUricAcidUnit(int chosen, int inForceAtOpening)
{
    if (settings()->getUA() != chosen && !stored(settings()->setUA(chosen), "unit/ua"))
        return;
    // With unit/ua at 0 under conventional units the unit in force is 2: choosing 2 writes the
    // setting but converts nothing, as the unit stays the same.
    if (inForceAtOpening == chosen)
        return;
    // The old unit has to come from the caller, because the setting may already hold the new one
    // by now.
    store()->updatefactoryLimit(2, inForceAtOpening);
    store()->updateLimit(2, inForceAtOpening);
}

void storeUreaName(int chosen)
{
    stored(settings()->setBUN(chosen), "report/BUN");
}

} // namespace UnitChoices
