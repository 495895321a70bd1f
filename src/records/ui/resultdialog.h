#pragma once

#include "widgets/titleddialog.h"

// The records menu. Until result browsing is built it is a titled screen
// with a back button.
class ResultDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit ResultDialog(QWidget* parent = nullptr);
};
