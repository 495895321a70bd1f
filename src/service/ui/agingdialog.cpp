#include "agingdialog.h"

QPointer<AgingDialog> gs_dlg_aging;

AgingDialog::AgingDialog(QWidget* parent) : TitledDialog(tr("老化"), parent) {}
