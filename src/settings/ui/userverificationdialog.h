#pragma once

#include "widgets/titleddialog.h"

class QLineEdit;
class QuenorIM;
class VXLPushButton;

// The login screen: a user name, a password and the login button. A name
// and password that the results store accepts become the logged-in user
// (GlobalVariable::g_LoginUser), switchUser() is emitted and the screen is
// accepted; anything else is refused with a message and the screen stays.
class UserVerificationDialog : public TitledDialog
{
    Q_OBJECT

public:
    explicit UserVerificationDialog(QWidget* parent = nullptr);

    static const int FONT_SIZE_FIELD = 16;

signals:
    void switchUser();
    void linetext(QString text);

private slots:
    void login();
    void sendtext();
    void commit(QString text);

private:
    QLineEdit* makeField(const QString& name, int y, QuenorIM* context);

    QLineEdit* m_name;
    QLineEdit* m_password;
    VXLPushButton* m_login;
};
