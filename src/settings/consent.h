#pragma once

#include <QString>

// The upload consent (setting type 1) and the login switch (setting type 0)
// of the result database, and the look of the boxes that show them.
namespace Consent {

// True when the stored consent is 1; no row reads as not agreed.
bool agreed();
// Stores the consent (one row of type 1, value and both times rewritten)
// and logs it with the logged-in user.
bool store(int value);

// Stores the login switch: the row of type 0 is rewritten when there is
// one, else inserted.
bool storeLoginSwitch(bool on);

// The style sheet of the 30x30 check-box indicators.
QString checkBoxStyle();

} // namespace Consent
