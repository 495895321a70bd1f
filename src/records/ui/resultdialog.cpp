#include "resultdialog.h"

ResultDialog::ResultDialog(QWidget* parent) : TitledDialog(tr("记录查询"), parent) {}
