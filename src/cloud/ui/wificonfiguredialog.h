#pragma once

#include "widgets/titleddialog.h"

// The Wi-Fi list. Until its own screen is built it is a titled screen with a back
// button.
class WiFiConfigureDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit WiFiConfigureDialog(QWidget* parent = nullptr);
};
