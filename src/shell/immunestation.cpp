/*
 * Stands between the screens and the immunoassay module's link: start-up reports and state answers
 * are relayed as signals, while the static queries read the link directly.
 */
#include "immunestation.h"

#include "config/resultsetini.h"
#include "instrument/immunecomdata.h"
#include "selfcheck/selfchkcode.h"
#include "shell/homerules.h"
#include "store/sqliteinterface.h"

#include <QDebug>

ImmuneStation::ImmuneStation(QObject* parent) : QObject(parent)
{
    connect(ImmuneComdata::Instance(), &ImmuneComdata::geterrcode, this, &ImmuneStation::reported);
}

bool ImmuneStation::present()
{
    return ImmuneComdata::Instance()->isOpen();
}

QString ImmuneStation::keptReport()
{
    return ImmuneComdata::Instance()->errCode.get();
}

bool ImmuneStation::holdsTest(const ResultInfo& running)
{
    // A check date of 0 counts as no recorded test, whatever the machine id says.
    return running.chkdate != 0 && running.machineid == ImmuneComdata::Instance()->machineId.get();
}

// The answers before the first question are not the home screen's: the
// run screens ask the module too.
void ImmuneStation::askState()
{
    ImmuneComdata* immune = ImmuneComdata::Instance();
    // Connected before the question is sent, so that its answer is not missed. UniqueConnection
    // keeps repeated questions from adding connections that would relay one answer several times.
    connect(immune, &ImmuneComdata::getstate, this, &ImmuneStation::stateAnswered,
            Qt::UniqueConnection);
    immune->GetState();
}

void ImmuneStation::recordFault(const QString& err)
{
    const int known = HomeRules::immuneCodeOf(err);
    if (known != 0) {
        immselfchk_code = known;
        immselfchk_summary = err;
    }
    bool hex = false;
    const int received = err.toInt(&hex, 16);
    qWarning() << "immune module start-up fault" << err;
    // Each report is stored, known or not: "0503" goes in as 0x0503 (1283), and a text that is not
    // hexadecimal as 0 beside the text itself.
    SqliteInterface::Instance()->insertImmMachineErrData({hex ? received : 0, err});
}
