/*
 * Writes the pressed choice into the caller's bool, which must outlive the dialog.
 */
#include "selectpatienttypedialog.h"

SelectPatienttypeDialog::SelectPatienttypeDialog(bool& samePatient, QWidget* parent)
    : TwoChoiceDialog(tr("同一宠物"), tr("其他宠物"), parent), m_samePatient(samePatient)
{
}

void SelectPatienttypeDialog::choose(int choice)
{
    m_samePatient = choice == 0;
}
