/*
 * Writes the pressed choice into the caller's int, left untouched by back.
 */
#include "selecttestmodedialog.h"

SelectTestModeDialog::SelectTestModeDialog(int& mode, QWidget* parent)
    : TwoChoiceDialog(tr("标准检测"), tr("快速检测"), parent), m_mode(mode)
{
}

void SelectTestModeDialog::choose(int choice)
{
    m_mode = choice;
}
