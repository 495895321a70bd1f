#pragma once

#include "immune/ui/twochoicedialog.h"

// The next quick test for the same patient or another one: sets
// GlobalVariable::immsamepatient.
class SelectPatienttypeDialog : public TwoChoiceDialog
{
    Q_OBJECT

public:
    explicit SelectPatienttypeDialog(QWidget* parent);

protected:
    void choose(int choice) override;
};
