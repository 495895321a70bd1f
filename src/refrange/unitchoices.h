#pragma once

// What the unit settings screens store when they close, and the range
// conversions that follow, on the settings of "./Setting.ini" and the
// process-wide reference ranges. A setting that cannot be stored starts no
// conversion: ranges converted under a setting that still names the old
// unit would be flagged in the wrong unit after the next start.
namespace UnitChoices {

// unit/unittype: 1 SI, 0 conventional units. A change converts the factory
// ranges, then the user ranges.
void storeUnitSystem(int chosen);

// unit/enzymes: 0 U/L, 1 ukat/L.
void storeEnzymeUnit(int chosen);

// The uric-acid unit in force now: unit/ua, or the unit system's own unit
// (1 umol/L under SI, 2 mg/dL under conventional units) while it is 0.
int uricAcidInForce();
// unit/ua: stores the choice when it changed; converts from the unit in
// force at opening whenever that differs from the choice.
void storeUricAcidUnit(int chosen, int inForceAtOpening);

// report/BUN: 0 "BUN", 1 "UREA"; stored on every close.
void storeUreaName(int chosen);

} // namespace UnitChoices
