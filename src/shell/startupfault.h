#pragma once

#include "selfcheck/selfchkcode.h"

#include <QString>

// What the start-up self-check keeps about its faults: whether it still
// passes, the stored machine error, and the content of the fault box.
namespace StartupFault {

// The self-check is still passing (the gated checks run); the fault box clears it.
bool selfChkPass();
void setSelfChkPass(bool pass);

// Stores selfchk_code and selfchk_summary as a machine error.
void storeMachineError();

// The fault box: the title with the code's four digits and two information
// lines, chosen by the interface language and the branding variant.
struct BoxTexts
{
    QString title;
    QString info1;
    QString info2;
};
BoxTexts boxTexts(SELFCHK_ERROR code, int language, int branding, const QString& serviceEmail);

// The operator declined to power off: the start goes on in restricted mode.
void enterRestrictedStart();

} // namespace StartupFault
