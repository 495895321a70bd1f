#include "netsetdialog.h"

netsetDialog::netsetDialog(QWidget* parent) : TitledDialog(tr("工厂设置"), parent) {}

void netsetDialog::done(int result)
{
    TitledDialog::done(result);
    emit exitnetdialog();
}
