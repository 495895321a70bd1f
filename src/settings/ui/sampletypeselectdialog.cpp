#include "sampletypeselectdialog.h"

SampleTypeSelectDialog::SampleTypeSelectDialog(QWidget* parent)
    : TitledDialog(tr("样本类型"), parent)
{
}
