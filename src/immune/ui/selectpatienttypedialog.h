#pragma once

#include "immune/ui/twochoicedialog.h"

// The next quick test for the same patient or another one: the choice goes
// to `samePatient`.
class SelectPatienttypeDialog : public TwoChoiceDialog
{
    Q_OBJECT

public:
    SelectPatienttypeDialog(bool& samePatient, QWidget* parent);

protected:
    void choose(int choice) override;

private:
    bool& m_samePatient;
};
