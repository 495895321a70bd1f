#pragma once

#include "widgets/basestyledialog.h"

class QLineEdit;
class QPushButton;
class VXLPushButton;

// The login page: the account, chosen from the user table, and its
// password (1 to 10 digits). An account and password that the results store
// accepts become the logged-in user (UserSession, without the password),
// the name is remembered for the next login, switchUser() is emitted and the
// page is accepted; anything else is refused with a message and the page
// stays. There is no way back: a login is the way out.
// "修改密码" changes the administrator password after proving it.
class UserVerificationDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit UserVerificationDialog(QWidget* parent = nullptr);

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 16;

signals:
    void switchUser();

private slots:
    void Slot_btnClickSave();
    void Slot_btnClickModifyAdmin();
    void Slot_btnClickChoiceUser();

private:
    void InitDialog();
    // Asks the administrator password; true when the store accepts it.
    bool VerifAdminPassword();

    VXLPushButton* pushButton_ModifyAdmin;
    VXLPushButton* pushButton_login;
    QPushButton* m_user;
    QLineEdit* m_password;
};
