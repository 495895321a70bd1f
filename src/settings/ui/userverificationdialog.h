#pragma once

#include "widgets/basestyledialog.h"

class QLineEdit;

// The login screen: a user name and a password, checked against the user
// table's stored password. A good login becomes the logged-in user,
// emits switchUser() and accepts; "返 回" rejects.
class UserVerificationDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit UserVerificationDialog(QWidget* parent = nullptr);

    // Checks a name and password; true after a good login.
    bool login(const QString& name, const QString& password);

signals:
    void switchUser();

private:
    void confirm();

    QLineEdit* m_name;
    QLineEdit* m_password;
};
