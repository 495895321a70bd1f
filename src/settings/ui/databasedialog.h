#pragma once

#include "widgets/titleddialog.h"

// The database export and deletion page. Until its own screen is built it is a titled screen with a
// back button.
class DatabaseDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit DatabaseDialog(QWidget* parent = nullptr);
};
