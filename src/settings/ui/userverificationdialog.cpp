#include "userverificationdialog.h"

#include "shell/globalvariable.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kFontSize = 17;

QLabel* addLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(Fonts::languageFont(kFontSize));
    return label;
}

QLineEdit* addField(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(geometry);
    field->setFont(Fonts::languageFont(kFontSize));
    return field;
}

VXLPushButton* addButton(QWidget* parent, const QString& caption, int x)
{
    auto* button = new VXLPushButton(parent);
    button->setPicName(QStringLiteral(":/images_43/menu"));
    button->setText(caption);
    button->setFont(Fonts::languageFont(VXLPushButton::FONT_SIZE_CH), false);
    button->move(x, 4);
    return button;
}

} // namespace

UserVerificationDialog::UserVerificationDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    auto* title = new QLabel(tr("用户登录"), this);
    title->setGeometry(125, 20, 230, 30);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::languageFont(VXLPushButton::FONT_SIZE_CH));
    addLabel(this, tr("用户名："), QRect(10, 110, 150, 36));
    addLabel(this, tr("密码："), QRect(10, 170, 150, 36));
    m_name = addField(this, "lineEdit_name", QRect(170, 110, 230, 36));
    m_password = addField(this, "lineEdit_password", QRect(170, 170, 230, 36));
    m_password->setEchoMode(QLineEdit::Password);
    connect(addButton(this, tr("返 回"), 7), &VXLPushButton::clicked, this, &QDialog::reject);
    connect(addButton(this, tr("登 录"), 361), &VXLPushButton::clicked, this,
            &UserVerificationDialog::confirm);
}

bool UserVerificationDialog::login(const QString& name, const QString& password)
{
    SqliteInterface* store = SqliteInterface::Instance();
    Struct_UserInfo user;
    if (!store->VerifyUserPassword(name, password) || !store->GetUserInfoByUserName(name, user))
        return false;
    GlobalVariable::g_LoginUser = user;
    emit switchUser();
    return true;
}

void UserVerificationDialog::confirm()
{
    if (login(m_name->text(), m_password->text())) {
        accept();
        return;
    }
    m_password->clear();
    myMessageBox box(tr("用户名或密码错误"), 1, QString(), this);
    box.exec();
}
