#pragma once

#include "disc/immcodeinfo.h"
#include "store/panellotindex.h"

#include <QDate>
#include <QHash>
#include <QString>

// What the card-code screens decide about a scanned immune card, without a
// screen: how long a card lasts, the card's identity, the table of the 22
// projects with their names, the incubation prompt each asks in standard
// and quick mode, and the species a quick test takes from the card.
namespace ImmCardCheck {

enum Mode
{
    Standard = 0,
    Quick = 1
};

// The last day a card produced on `yyMMdd` may be used: 18 calendar months
// on (a day missing in that month is its last day), less one day. Invalid
// for a date text that is no date.
QDate lastDayOfUse(const QString& yyMMdd);
// A card past its last day, or one whose date cannot be read.
bool expired(const QString& yyMMdd, const QDate& today);

// The card's identity: panel id = project, lot in decimal, index = the
// card's index, no mark.
PanelLotIndex identityOf(const ImmCodeInfo& card);

// The 22 projects by index with their names in the interface language.
QHash<int, QString> projectNames();
// The incubation prompt a project asks in a mode, empty when it asks none.
// Prompt F names the planned test time in whole minutes.
QString prompt(int projectIndex, int mode, int testSeconds);
// The species key a quick test of the project sets ("狗" or "猫"); empty
// when it keeps the species typed on the patient form.
QString quickSpecies(int projectIndex);

} // namespace ImmCardCheck
