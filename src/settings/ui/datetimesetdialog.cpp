#include "datetimesetdialog.h"

DateTimeSetDialog::DateTimeSetDialog(int mode, QWidget* parent)
    : TitledDialog(tr("日期时间设置"), parent), m_mode(mode)
{
}
