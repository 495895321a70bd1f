/*
 * Logs a user in and lets the administrator's password be changed. The account is picked from the
 * stored users and kept only as the text of m_user, which Slot_btnClickSave() reads back and
 * checks together with the password. A successful login sets the session and the remembered name,
 * emits switchUser() and closes the dialog; a failed one leaves it open for another try. Changing
 * the password first asks for the present one and then hands the stored record to
 * UserRegistrationDialog.
 */
#include "userverificationdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "screens/selectdialog.h"
#include "settings/ui/settingspage.h"
#include "settings/ui/userregistrationdialog.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"
#include "widgets/fonts.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Names the account whose password is asked for and whose record is then edited; both uses must
// match.
const QString kAdmin = QStringLiteral("admin");

} // namespace

UserVerificationDialog::UserVerificationDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setWindowTitle(tr("Dialog"));
    pushButton_ModifyAdmin =
        SettingsPage::menuButton(this, "pushButton_ModifyAdmin", tr("修改密码"), 7);
    pushButton_login = SettingsPage::menuButton(this, "pushButton_login", tr("登录"), 361);
    InitDialog();
}

void UserVerificationDialog::InitDialog()
{
    const QFont font =
        Fonts::languageFont(InterfaceLanguage::current() == 1 ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL);
    auto* account = new QLabel(tr("账户"), this);
    // Starts with the name remembered from the last login. It may be empty, which
    // Slot_btnClickSave() checks.
    m_user = new QPushButton(DeviceSettingIni::Instance()->getLoginUserName(), this);
    m_user->setObjectName(QStringLiteral("pushButton_user"));
    auto* passwordLabel = new QLabel(tr("密码"), this);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lineEdit_password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), this));
    m_password->setPlaceholderText(tr("请输入1~10位数字"));
    // The casts give the list one common element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(account), static_cast<QWidget*>(m_user),
                       static_cast<QWidget*>(passwordLabel), static_cast<QWidget*>(m_password)})
        w->setFont(font);
    m_password->setMinimumWidth(192);
    m_user->setMinimumWidth(192);
    m_user->resize(m_password->size());

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    grid->addWidget(account, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_user, 0, 1, 1, 2);
    grid->addWidget(passwordLabel, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_password, 1, 1, 1, 2);
    auto* column = new QVBoxLayout(this);
    // Three parts of the spare height go above the form and one below, placing it in the lower
    // half.
    column->addStretch(3);
    column->addLayout(grid, 2);
    column->addStretch(1);

    connect(m_user, &QPushButton::clicked, this, &UserVerificationDialog::Slot_btnClickChoiceUser);
    connect(pushButton_login, &VXLPushButton::clicked, this,
            &UserVerificationDialog::Slot_btnClickSave);
    connect(pushButton_ModifyAdmin, &VXLPushButton::clicked, this,
            &UserVerificationDialog::Slot_btnClickModifyAdmin);
}

void UserVerificationDialog::Slot_btnClickChoiceUser()
{
    QVector<Struct_SelectButtonInfo> items;
    // The name fills both fields of the item, so the caption shown is also the value chosen.
    for (const Struct_UserInfo& user : SqliteInterface::Instance()->GetAllUserInfo())
        items.append({user.name, user.name});
    auto* chooser = new SelectDialog(items, this);
    chooser->exec();
    // Read before the chooser is released.
    const QString chosen = chooser->getChoiceName().toString();
    chooser->deleteLater();
    // Leaving without a choice keeps the account shown so far.
    if (chosen.isEmpty()) {
        qDebug() << "strProject.isEmpty()";
        return;
    }
    m_user->setText(chosen);
}

void UserVerificationDialog::Slot_btnClickSave()
{
    const QString name = m_user->text();
    if (name.isEmpty()) {
        SettingsPage::tell(tr("账户不能为空，请确认后重试！"));
        return;
    }
    if (m_password->text().isEmpty()) {
        SettingsPage::tell(tr("密码不能为空，请确认后重试！"));
        return;
    }
    SqliteInterface* store = SqliteInterface::Instance();
    Struct_UserInfo row;
    // The password is checked first, and the record is fetched only if it matches. Both failures
    // give the same message, and past this point row is filled.
    if (!store->VerifyUserPassword(name, m_password->text()) ||
        !store->GetUserInfoByUserName(name, row)) {
        SettingsPage::tell(tr("账户和密码不匹配，请确认后重试！"));
        return;
    }
    // Session and remembered name are set before switchUser() goes out, so its receivers already
    // find the new user.
    UserSession::setUser(row);
    DeviceSettingIni::Instance()->setLoginUserName(row.name);
    qInfo().noquote()
        << QStringLiteral("Logon name = %1 eAuthority = %2").arg(row.name).arg(row.authority);
    emit switchUser();
    accept();
}

// Asks for the administrator's password, whoever is selected in the form. Only a wrong entry
// brings a message.
bool UserVerificationDialog::VerifAdminPassword()
{
    myMessageBoxtwo box(QString(), 2, tr("请输入管理员密码"), QString(), QString(), QString(),
                        this);
    box.setLineEditVisible(true);
    box.setpassword();
    // Leaving the box is a cancel, not an error, so it ends silently.
    if (box.exec() != 1)
        return false;
    // A missing administrator row refuses like a wrong password.
    if (SqliteInterface::Instance()->VerifyUserPassword(kAdmin, box.lineEdit->text()))
        return true;
    SettingsPage::tell(tr("密码输入错误"));
    return false;
}

void UserVerificationDialog::Slot_btnClickModifyAdmin()
{
    if (!VerifAdminPassword())
        return;
    // Fetched from the store at each use, so the editor starts from the current record. Without
    // such a row nothing opens.
    Struct_UserInfo row;
    if (!SqliteInterface::Instance()->GetUserInfoByUserName(kAdmin, row))
        return;
    // Set_ModifyUser makes Save update this record instead of adding one. The editor writes and
    // reports by itself, so its result is not needed here.
    UserRegistrationDialog editor(row, Set_ModifyUser, this);
    editor.exec();
}
