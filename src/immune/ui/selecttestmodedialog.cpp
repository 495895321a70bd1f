#include "selecttestmodedialog.h"

#include "shell/globalvariable.h"

SelectTestModeDialog::SelectTestModeDialog(QWidget* parent)
    : TwoChoiceDialog(tr("标准检测"), tr("快速检测"), parent)
{
}

void SelectTestModeDialog::choose(int choice)
{
    GlobalVariable::immtestmode = choice;
}
