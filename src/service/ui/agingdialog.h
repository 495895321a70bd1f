#pragma once

#include "widgets/titleddialog.h"

#include <QPointer>

// The aging dialog. Until the service tools are built it is a titled screen
// with a back button.
class AgingDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit AgingDialog(QWidget* parent = nullptr);
};

// The open aging dialog, null when there is none (it clears itself when the
// dialog is deleted).
extern QPointer<AgingDialog> gs_dlg_aging;
