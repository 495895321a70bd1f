#pragma once

#include "widgets/titleddialog.h"

// The staged-aging menu. Until the service tools are built it is a titled screen with a
// back button.
class DebugAgingDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit DebugAgingDialog(QWidget* parent = nullptr);
};
