#include "runreports.h"

#include "immune/ui/immcheckresultdialog.h"
#include "report/ui/checkresultdialog.h"
#include "testflow/runend.h"

namespace RunReports {

void follow(BiochemistryEnd& end)
{
    QObject::connect(&end, &RunEnd::reportWanted, &end, [&end] { show(end); });
}

void follow(ImmuneEnd& end)
{
    QObject::connect(&end, &RunEnd::reportWanted, &end, [&end] { show(end); });
}

void show(BiochemistryEnd& end)
{
    auto* report = new CheckResultDialog(end.finished(), end.outcome(), end.type());
    QObject::connect(report, &CheckResultDialog::finished, &end, &RunEnd::reportClosed);
    report->exec();
    delete report;
}

// The immune report deletes itself once closed.
void show(ImmuneEnd& end)
{
    auto* report =
        new ImmCheckResultDialog(end.finished(), end.session(), end.outcome(), end.type(), nullptr);
    QObject::connect(report, &ImmCheckResultDialog::finished, &end,
                     [&end, report] { end.reportClosed(report->nextTestAsked()); });
    report->exec();
}

} // namespace RunReports
