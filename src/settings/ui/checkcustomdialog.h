#pragma once

#include "widgets/titleddialog.h"

// The report settings page. Until its own screen is built it is a titled screen with a back
// button.
class CheckCustomDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit CheckCustomDialog(QWidget* parent = nullptr);
};
