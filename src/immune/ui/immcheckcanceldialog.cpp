/*
 * Supplies the notice text for the wait while an immune test stops, and clears the immune activity
 * flag in the ended hook.
 */
#include "immcheckcanceldialog.h"

#include "run/testactivity.h"

ImmCheckCancelDialog::ImmCheckCancelDialog(const RunEnd& run, QWidget* parent)
    : CancelWaitDialog(run, "ImmCheckCancelDialog", parent)
{
    setWindowTitle(tr("Dialog"));
}

ImmCheckCancelDialog::~ImmCheckCancelDialog() = default;

void ImmCheckCancelDialog::ended()
{
    TestActivity::setImmune(false);
}

QString ImmCheckCancelDialog::notice() const
{
    return tr("检测取消中,请等待");
}
