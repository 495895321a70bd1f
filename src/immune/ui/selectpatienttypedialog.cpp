#include "selectpatienttypedialog.h"

#include "shell/globalvariable.h"

SelectPatienttypeDialog::SelectPatienttypeDialog(QWidget* parent)
    : TwoChoiceDialog(tr("同一宠物"), tr("其他宠物"), parent)
{
}

void SelectPatienttypeDialog::choose(int choice)
{
    GlobalVariable::immsamepatient = choice == 0;
}
