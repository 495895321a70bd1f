#pragma once

// The language the screens, printouts, reports and link messages are in: a
// stored language index (the values of `Language`). Printers, links and
// report builders read it on their own threads while the settings screen or
// start-up sets it, so it is held as one atomic value.
namespace InterfaceLanguage {

enum Language
{
    NoLanguage = 0,
    CH = 1,
    EN,
    FR,
    IT,
    SP,
    RU,
    DE,
    PO,
    TU,
    POR,
    VI,
    CZ,
    KO
};

// The index in force; Chinese until start-up reads the stored one.
int current();
void set(int language);
// Back to Chinese (tests start from a clean state).
void resetForTest();

} // namespace InterfaceLanguage
