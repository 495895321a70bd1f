#pragma once

#include "widgets/titleddialog.h"

// The date and time screen; mode 1 is the start-up mode used when the clock
// was never set. Until the settings screens are built it is a titled screen
// with a back button.
class DateTimeSetDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit DateTimeSetDialog(int mode, QWidget* parent = nullptr);

    int mode() const { return m_mode; }

private:
    int m_mode;
};
