#include "immdeviceinfodialog.h"

ImmDeviceInfoDialog::ImmDeviceInfoDialog(QWidget* parent) : TitledDialog(tr("免疫设备信息"), parent)
{
}
