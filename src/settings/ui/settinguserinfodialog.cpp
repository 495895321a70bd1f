/*
 * Switches the login requirement on or off and leads to the user list. A press on the box runs
 * through confirmation, administrator check and storing, in that order, and a failure at any step
 * puts the tick back. The box is the only state the dialog keeps: showEditState derives the edit
 * button from it. Both the switch and the edit button go through VerifAdminPassword, except that a
 * newly created administrator is not asked again.
 */
#include "settinguserinfodialog.h"

#include "settings/consent.h"
#include "settings/ui/showuserinfodialog.h"
#include "settings/ui/userregistrationdialog.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Lookup, creation and password check all use this one name, so they refer to the same account.
const QString kAdmin = QStringLiteral("admin");
const QString kEditPicture = QStringLiteral(":/images_43/button");
const QString kUnavailablePicture = QStringLiteral(":/images_43/button_x");

bool ask(const QString& text, int type)
{
    myMessageBox box(text, type, QString());
    return box.exec() == 1;
}

// Only the found or not found result matters; the record filled in by the query is dropped.
bool adminExists()
{
    Struct_UserInfo admin;
    return SqliteInterface::Instance()->GetUserInfoByUserName(kAdmin, admin);
}

} // namespace

SettingUserInfoDialog::SettingUserInfoDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_switch(new QCheckBox(tr("开启权限管理"), this))
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = VXLPushButton::captioned(this, QStringLiteral(":/images_43/menu"),
                                               tr("返 回"), QPoint(7, 4), FONT_SIZE_MIDDLE);
    pushButton_Back->setObjectName(QStringLiteral("pushButton_Back"));
    pushButton_Back->resize(112, 63);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);

    m_switch->setObjectName(QStringLiteral("checkBox_switch"));
    m_switch->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    m_switch->setStyleSheet(Consent::checkBoxStyle());
    m_switch->setChecked(SqliteInterface::GetIsOpenInfo());
    // clicked comes only from a press by the user, not from setChecked, so the slot can put the
    // tick back without starting itself again. toggled, connected below, comes from both.
    connect(m_switch, &QCheckBox::clicked, this, &SettingUserInfoDialog::Slot_btnClickAction);

    m_edit = new VXLPushButton(this);
    m_edit->setObjectName(QStringLiteral("pushButton_edit"));
    m_edit->setPicName(kEditPicture);
    m_edit->setText(tr("编辑账户"));
    m_edit->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
    // The tick was set before toggled is connected, so the button's first state has to be set by
    // hand.
    showEditState();
    // The box changes by code too (a refused confirmation or password).
    connect(m_switch, &QCheckBox::toggled, this, &SettingUserInfoDialog::showEditState);
    connect(m_edit, &VXLPushButton::clicked, this, &SettingUserInfoDialog::Slot_btnClickModify);

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    grid->addWidget(m_switch, 0, 0, Qt::AlignCenter);
    grid->addWidget(m_edit, 1, 0, Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->addStretch(3);
    column->addLayout(grid, 2);
    column->addStretch(1);
}

void SettingUserInfoDialog::paintEvent(QPaintEvent* event)
{
    showEditState();
    BaseStyleDialog::paintEvent(event);
}

void SettingUserInfoDialog::showEditState()
{
    const bool on = m_switch->isChecked();
    m_edit->setEnabled(on);
    const QString picture = on ? kEditPicture : kUnavailablePicture;
    // This also runs in each paint, so the picture is replaced only when it differs.
    if (m_edit->getPicName() != picture)
        m_edit->setPicName(picture);
}

// The form's own result is not used: after it closes, the store is asked again, so a cancelled or
// failed registration gives false.
bool SettingUserInfoDialog::adminReady()
{
    if (adminExists())
        return VerifAdminPassword();
    Struct_UserInfo admin;
    admin.name = kAdmin;
    admin.authority = Authority_Administrator;
    UserRegistrationDialog form(admin, Set_AddUser, this);
    form.exec();
    return adminExists();
}

// Qt has already changed the tick when this runs, so `on` is the wanted state and !on the one to
// return to. Ticking an empty box gives on = true, and a wrong password sets it back to false.
// Only switching on asks for confirmation; the administrator check applies both ways.
void SettingUserInfoDialog::Slot_btnClickAction()
{
    const bool on = m_switch->isChecked();
    if (on && !ask(tr("开启“账户管理”将开启设备登录权限功能，确认开启？"), 2)) {
        m_switch->setChecked(false);
        return;
    }
    if (!adminReady()) {
        m_switch->setChecked(!on);
        return;
    }
    if (!Consent::storeLoginSwitch(on)) {
        // The start-up reads the stored switch: the box shows what it holds.
        m_switch->setChecked(!on);
        ask(tr("保存失败，请确认后重试！"), 1);
        return;
    }
    ask(on ? tr("开启成功，重启后生效") : tr("关闭成功，重启后生效"), 1);
    update();
}

// A cancelled box returns false without a message; a wrong password is reported first.
bool SettingUserInfoDialog::VerifAdminPassword()
{
    myMessageBoxtwo box(QString(), 2, tr("请输入管理员密码"), QString(), QString(), QString(),
                        this);
    box.setLineEditVisible(true);
    box.setpassword();
    box.lineEdit->setEchoMode(QLineEdit::Password);
    if (box.exec() != 1)
        return false;
    if (SqliteInterface::Instance()->VerifyUserPassword(kAdmin, box.lineEdit->text()))
        return true;
    ask(tr("密码输入错误"), 1);
    return false;
}

// The password is asked for on each press; an earlier correct entry is not remembered.
void SettingUserInfoDialog::Slot_btnClickModify()
{
    if (!VerifAdminPassword())
        return;
    ShowUserInfoDialog list(this);
    list.exec();
}
