#pragma once

#include "widgets/titleddialog.h"

class QLineEdit;

// The service password entry. exec() gives 1 only for the stored service
// password or the current service code; a wrong entry or the back button
// gives 0. Until its own screen is built it is a titled screen with the
// password field and a confirm button.
class InputPasswordDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit InputPasswordDialog(QWidget* parent = nullptr);

private slots:
    void confirm();

private:
    QLineEdit* m_password;
};
