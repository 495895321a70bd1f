#include "debugagingdialog.h"

DebugAgingDialog::DebugAgingDialog(QWidget* parent) : TitledDialog(tr("生产老化"), parent) {}
