#pragma once

#include "widgets/titleddialog.h"

// The engineering dialog. Until the service tools are built it is a titled screen with a
// back button.
class DebugDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit DebugDialog(QWidget* parent = nullptr);
};
