#pragma once

#include "immune/ui/twochoicedialog.h"

// Standard or quick immune test: sets GlobalVariable::immtestmode (0, 1).
class SelectTestModeDialog : public TwoChoiceDialog
{
    Q_OBJECT

public:
    explicit SelectTestModeDialog(QWidget* parent);

protected:
    void choose(int choice) override;
};
