#pragma once

#include "store/dbrecords.h"
#include "widgets/basestyledialog.h"

class QLabel;
class QLineEdit;
class VXLPushButton;

enum Enum_Set_UserInfo
{
    Set_AddUser = 1,
    Set_ModifyUser = 2
};

// The one form that adds an account or changes its password. The account
// field is locked for the administrator and when modifying. Save checks the
// entries in order, writes through the store and tells the outcome; the
// form stays open until Back.
class UserRegistrationDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    UserRegistrationDialog(Struct_UserInfo info, Enum_Set_UserInfo mode, QWidget* parent = nullptr);

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 16;

signals:
    void linetext(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Slot_btnClickSave();
    void sendtext();
    void commit(QString text);

private:
    QLineEdit* makeField(const char* name, const QString& placeholder);
    QLabel* makeLabel(const QString& text);
    // The text of the first failed check, empty when all pass.
    QString entryError() const;
    bool saveRecord(QString& outcome);

    Struct_UserInfo m_info;
    Enum_Set_UserInfo m_mode;
    QLineEdit* lineEdit_account;
    QLineEdit* lineEdit_password;
    QLineEdit* lineEdit_confirm;
};
