#include "setdebugdialog.h"

SetDebugDialog::SetDebugDialog(QWidget* parent) : TitledDialog(tr("调  试"), parent) {}
