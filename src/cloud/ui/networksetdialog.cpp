#include "networksetdialog.h"

NetworkSetDialog::NetworkSetDialog(QWidget* parent) : TitledDialog(tr("通  讯"), parent) {}
