#include "systemsettingdialog.h"

SystemSettingDialog::SystemSettingDialog(QTranslator* translator, QWidget* parent)
    : TitledDialog(tr("系统设置"), parent)
{
    Q_UNUSED(translator)
}
