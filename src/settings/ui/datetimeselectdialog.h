#pragma once

#include "widgets/titleddialog.h"

// The first page of the calibration-records chain (date range, then test type and lot). Until its
// own screen is built it is a titled screen with a back button.
class DateTimeSelectDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit DateTimeSelectDialog(QWidget* parent = nullptr);
};
