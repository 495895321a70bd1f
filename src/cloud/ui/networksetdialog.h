#pragma once

#include "widgets/titleddialog.h"

// The network chooser: wireless LAN or the cellular link. Until its own screen is built it is a
// titled screen with a back button.
class NetworkSetDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit NetworkSetDialog(QWidget* parent = nullptr);
};
