#pragma once

#include "widgets/titleddialog.h"

// The technician adjustment page. Until its own screen is built it is a titled screen with a back
// button.
class SetDebugDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit SetDebugDialog(QWidget* parent = nullptr);
};
