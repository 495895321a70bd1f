#include "baudratedialog.h"

BaudrateDialog::BaudrateDialog(QWidget* parent) : TitledDialog(tr("波特率设置"), parent) {}
