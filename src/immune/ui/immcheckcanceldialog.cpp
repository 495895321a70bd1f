#include "immcheckcanceldialog.h"

#include "immune/immprojectthread.h"
#include "run/testactivity.h"

ImmCheckCancelDialog::ImmCheckCancelDialog(ImmProjectThread& thread, QWidget* parent)
    : CancelWaitDialog(thread, "ImmCheckCancelDialog", parent)
{
    setWindowTitle(tr("Dialog"));
    if (thread.isRunning())
        thread.Stop();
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
