#include "debugdialog.h"

DebugDialog::DebugDialog(QWidget* parent) : TitledDialog(tr("调试"), parent) {}
