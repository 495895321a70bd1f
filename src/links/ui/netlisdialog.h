#pragma once

#include "widgets/titleddialog.h"

// The LIS settings page. Until its own screen is built it is a titled screen with a back
// button.
class netlisDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit netlisDialog(QWidget* parent = nullptr);
};
