/*
 * Runs a modal report dialog for an ended run and hands the run back to the flow when it closes.
 * follow() joins the flow's requests to show(), and the dialog's finished signal calls
 * reportClosed().
 */
#include "runreports.h"

#include "immune/ui/immcheckresultdialog.h"
#include "report/ui/checkresultdialog.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"

namespace RunReports {

void follow(TestFlow& flow)
{
    QObject::connect(&flow, &TestFlow::biochemistryReportWanted, &flow,
                     [&flow](BiochemistryEnd* end) { show(flow, *end); });
    QObject::connect(&flow, &TestFlow::immuneReportWanted, &flow,
                     [&flow](ImmuneEnd* end) { show(flow, *end); });
}

void show(TestFlow& flow, BiochemistryEnd& end)
{
    auto* report = new CheckResultDialog(end.finished(), end.outcome(), end.type());
    QObject::connect(report, &CheckResultDialog::finished, &end,
                     [&flow, &end] { flow.reportClosed(end); });
    // The finished signal, and so reportClosed(), comes before exec() returns; the report is
    // deleted after that.
    report->exec();
    delete report;
}

// The immune report deletes itself once closed.
void show(TestFlow& flow, ImmuneEnd& end)
{
    auto* report =
        new ImmCheckResultDialog(end.finished(), end.session(), end.outcome(), end.type(), nullptr);
    // nextTestAsked() is read while the report still exists; after exec() the pointer must not be
    // used.
    QObject::connect(report, &ImmCheckResultDialog::finished, &end,
                     [&flow, &end, report] { flow.reportClosed(end, report->nextTestAsked()); });
    report->exec();
}

} // namespace RunReports
