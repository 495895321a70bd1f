#pragma once

#include "widgets/titleddialog.h"

// The LAN hub settings page. Until its own screen is built it is a titled screen with a back
// button.
class InHubSettingDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit InHubSettingDialog(QWidget* parent = nullptr);
};
