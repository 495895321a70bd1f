#pragma once

#include "widgets/titleddialog.h"

// The immunoassay device information page. Until its own screen is built it is a titled screen with
// a back button.
class ImmDeviceInfoDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit ImmDeviceInfoDialog(QWidget* parent = nullptr);
};
