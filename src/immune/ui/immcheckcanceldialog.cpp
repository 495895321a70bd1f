#include "immcheckcanceldialog.h"

#include "run/testactivity.h"

ImmCheckCancelDialog::ImmCheckCancelDialog(QThread& thread, QWidget* parent)
    : CancelWaitDialog(thread, "ImmCheckCancelDialog", parent)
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
