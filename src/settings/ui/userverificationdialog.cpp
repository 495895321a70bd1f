#include "userverificationdialog.h"

#include "shell/globalvariable.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/mymessagebox.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>

namespace {

void addCaption(QWidget* parent, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(20, y, 130, 34);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(Fonts::languageFont(UserVerificationDialog::FONT_SIZE_FIELD));
}

} // namespace

UserVerificationDialog::UserVerificationDialog(QWidget* parent)
    : TitledDialog(tr("用户登录"), parent)
{
    // Names may be Chinese; a password takes letters and digits only.
    m_name = makeField(QStringLiteral("lineEdit_User"), 130, new QuenorIM(true));
    m_password = makeField(QStringLiteral("lineEdit_Password"), 180, new QuenorIM(false));
    m_password->setEchoMode(QLineEdit::Password);
    addCaption(this, tr("用户名："), 130);
    addCaption(this, tr("密码："), 180);

    m_login = new VXLPushButton(this);
    m_login->setObjectName(QStringLiteral("pushButton_Login"));
    m_login->setPicName(QStringLiteral(":/images_43/menu"));
    m_login->setText(tr("登 录"));
    m_login->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
    m_login->move(361, 4);
    connect(m_login, &VXLPushButton::clicked, this, &UserVerificationDialog::login);
}

QLineEdit* UserVerificationDialog::makeField(const QString& name, int y, QuenorIM* context)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setGeometry(160, y, 240, 34);
    field->setFont(Fonts::languageFont(FONT_SIZE_FIELD));
    InputPanelRouter::setInputContext(field, context);
    connect(context, &QuenorIM::setCommitString, this, &UserVerificationDialog::commit);
    connect(context, &QuenorIM::gettextIm, this, &UserVerificationDialog::sendtext);
    connect(this, &UserVerificationDialog::linetext, context, &QuenorIM::Imlinetext);
    return field;
}

void UserVerificationDialog::sendtext()
{
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget()))
        emit linetext(field->text());
}

void UserVerificationDialog::commit(QString text)
{
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget()))
        field->setText(text);
}

void UserVerificationDialog::login()
{
    const QString name = m_name->text().trimmed();
    Struct_UserInfo user;
    SqliteInterface* store = SqliteInterface::Instance();
    if (name.isEmpty() || !store->VerifyUserPassword(name, m_password->text()) ||
        !store->GetUserInfoByUserName(name, user)) {
        qDebug() << "login refused for" << name;
        m_password->clear();
        myMessageBox box(tr("用户名或密码错误"), 1, QString());
        box.exec();
        return;
    }
    qDebug() << "login:" << name;
    GlobalVariable::g_LoginUser = user;
    emit switchUser();
    accept();
}
