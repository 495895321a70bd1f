/*
 * Asks a worker that is still running to stop, puts the last run's targets back into both target
 * globals and supplies the notice of the wait. ended() clears the global biocheck flag.
 */
#include "checkcanceldialog.h"

#include "run/projectthread.h"
#include "shell/globalvariable.h"

CheckCancelDialog::CheckCancelDialog(ProjectThread& worker, QWidget* parent)
    : CancelWaitDialog(worker, "CheckCancelDialog", parent)
{
    setWindowTitle(tr("Dialog"));
    // A cancelled run's targets give way to those of the last run.
    GlobalVariable::stargetC = GlobalVariable::slasttargetC;
    GlobalVariable::sbackuptargetC = GlobalVariable::slasttargetC;
    if (worker.isRunning())
        worker.Stop();
}

CheckCancelDialog::~CheckCancelDialog() = default;

void CheckCancelDialog::ended()
{
    GlobalVariable::biocheck = false;
}

QString CheckCancelDialog::notice() const
{
    return tr("检测取消中,请等待");
}
