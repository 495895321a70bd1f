#include "datetimeselectdialog.h"

DateTimeSelectDialog::DateTimeSelectDialog(QWidget* parent) : TitledDialog(tr("定标修改"), parent)
{
}
