#include "netlisdialog.h"

netlisDialog::netlisDialog(QWidget* parent) : TitledDialog(tr("LIS设置"), parent) {}
