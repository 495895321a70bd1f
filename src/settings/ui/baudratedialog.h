#pragma once

#include "widgets/titleddialog.h"

// The baud-rate page of the serial PC link. Until its own screen is built it is a titled screen
// with a back button.
class BaudrateDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit BaudrateDialog(QWidget* parent = nullptr);
};
