#include "inhubsettingdialog.h"

InHubSettingDialog::InHubSettingDialog(QWidget* parent) : TitledDialog(tr("局域网设置"), parent) {}
