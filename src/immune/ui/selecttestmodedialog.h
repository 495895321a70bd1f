#pragma once

#include "immune/ui/twochoicedialog.h"

// Standard or quick immune test: the choice (0, 1) goes to `mode`.
class SelectTestModeDialog : public TwoChoiceDialog
{
    Q_OBJECT

public:
    SelectTestModeDialog(int& mode, QWidget* parent);

protected:
    void choose(int choice) override;

private:
    int& m_mode;
};
