/*
 * Supplies the cancel wait for a biochemistry run with its text, and marks biochemistry as
 * inactive once the run has stopped.
 */
#include "checkcanceldialog.h"

#include "run/testactivity.h"

CheckCancelDialog::CheckCancelDialog(const RunEnd& run, QWidget* parent)
    : CancelWaitDialog(run, "CheckCancelDialog", parent)
{
    setWindowTitle(tr("Dialog"));
}

CheckCancelDialog::~CheckCancelDialog() = default;

void CheckCancelDialog::ended()
{
    TestActivity::setBiochemistry(false);
}

QString CheckCancelDialog::notice() const
{
    return tr("检测取消中,请等待");
}
