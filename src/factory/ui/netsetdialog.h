#pragma once

#include "widgets/titleddialog.h"

// The factory engineering screen. Until the factory tools are built it is
// a titled screen with a back button; it tells its opener when it closes.
class netsetDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit netsetDialog(QWidget* parent = nullptr);

    void done(int result) override;

signals:
    void exitnetdialog();
};
