#include "checkcustomdialog.h"

CheckCustomDialog::CheckCustomDialog(QWidget* parent) : TitledDialog(tr("报告单"), parent) {}
