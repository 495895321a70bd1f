/*
 * Edits one account record, either a new one or an existing one that gets a new password. The
 * constructor fills the form from m_info and locks the account field where the name must not
 * change. Save goes through entryError(), then saveRecord(), which copies the fields into m_info
 * and writes it, and ends with one message. The on-screen keyboard for the account works on its
 * own copy of the text, exchanged through linetext() and commit().
 */
#include "userregistrationdialog.h"

#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/mymessagebox.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Language 1 gets size 19, the others 16.
int fieldFontSize()
{
    return InterfaceLanguage::current() == 1 ? UserRegistrationDialog::FONT_SIZE_MIDDLE
                                             : UserRegistrationDialog::FONT_SIZE_SMALL;
}

void tell(const QString& text)
{
    myMessageBox box(text, 1, QString());
    box.exec();
}

} // namespace

UserRegistrationDialog::UserRegistrationDialog(Struct_UserInfo info, Enum_Set_UserInfo mode,
                                               QWidget* parent)
    : BaseStyleDialog(parent), m_info(std::move(info)), m_mode(mode)
{
    setWindowTitle(tr("Dialog"));
    const QString menu = QStringLiteral(":/images_43/menu");
    auto* back = VXLPushButton::captioned(this, menu, tr("返 回"), QPoint(7, 4), FONT_SIZE_MIDDLE);
    back->setObjectName(QStringLiteral("pushButton_Back"));
    auto* save =
        VXLPushButton::captioned(this, menu, tr("保 存"), QPoint(361, 4), FONT_SIZE_MIDDLE);
    save->setObjectName(QStringLiteral("pushButton_save"));
    connect(back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(save, &VXLPushButton::clicked, this, &UserRegistrationDialog::Slot_btnClickSave);

    lineEdit_account = makeField("lineEdit_account", tr("请输入1~10位字符"));
    lineEdit_account->setMaxLength(10);
    lineEdit_account->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{1,10}")), this));
    auto* keyboard = new QuenorIM(true);
    InputPanelRouter::setInputContext(lineEdit_account, keyboard);
    // The keyboard trades whole texts with the field: gettextIm asks for the current one,
    // sendtext() answers through linetext(), and setCommitString brings the edited text back to
    // commit().
    connect(keyboard, &QuenorIM::setCommitString, this, &UserRegistrationDialog::commit);
    connect(keyboard, &QuenorIM::gettextIm, this, &UserRegistrationDialog::sendtext);
    connect(this, &UserRegistrationDialog::linetext, keyboard, &QuenorIM::Imlinetext);
    lineEdit_account->setText(m_info.name);
    // Either condition locks the field, so the administrator's name is fixed in both modes.
    lineEdit_account->setEnabled(m_info.authority != Authority_Administrator &&
                                 m_mode != Set_ModifyUser);

    // Shared by both password fields and owned by the dialog. It limits typing to ten digits; an
    // empty field is left to entryError().
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), this);
    lineEdit_password = makeField("lineEdit_password", tr("请输入1~10位数字"));
    lineEdit_confirm = makeField("lineEdit_confirm", tr("请输入1~10位数字"));
    for (QLineEdit* field : {lineEdit_password, lineEdit_confirm}) {
        field->setEchoMode(QLineEdit::Password);
        field->setValidator(digits);
    }

    auto* grid = new QGridLayout;
    grid->setSpacing(20);
    const QString accountText =
        m_info.authority == Authority_Administrator ? tr("管理员账户") : tr("账户");
    const QList<QPair<QString, QLineEdit*>> rows{{accountText, lineEdit_account},
                                                 {tr("密码"), lineEdit_password},
                                                 {tr("确认密码"), lineEdit_confirm}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(makeLabel(rows.at(row).first), row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(rows.at(row).second, row, 1, 1, 2);
    }
    auto* column = new QVBoxLayout(this);
    // The spare height is shared 2 to 1 above and below, which puts the form a little under the
    // middle.
    column->addStretch(2);
    column->addLayout(grid, 3);
    column->addStretch(1);
}

QLineEdit* UserRegistrationDialog::makeField(const char* name, const QString& placeholder)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(placeholder);
    field->setFont(Fonts::languageFont(fieldFontSize()));
    return field;
}

QLabel* UserRegistrationDialog::makeLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setFont(Fonts::languageFont(fieldFontSize()));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The empty body replaces the base's paintEvent(), so what the base would draw there does not
// appear on this form.
void UserRegistrationDialog::paintEvent(QPaintEvent*) {}

void UserRegistrationDialog::sendtext()
{
    emit linetext(lineEdit_account->text());
}

void UserRegistrationDialog::commit(QString text)
{
    // setText() bypasses the validator, so the limit is applied here: of 12 characters the last
    // two are dropped.
    lineEdit_account->setText(text.left(10));
}

// The order matters: two empty password fields are equal, so the empty check has to come before
// the comparison.
QString UserRegistrationDialog::entryError() const
{
    if (lineEdit_account->text().isEmpty())
        return tr("账户不能为空，请确认后重试！");
    if (lineEdit_password->text().isEmpty())
        return tr("密码不能为空，请确认后重试！");
    if (lineEdit_password->text() != lineEdit_confirm->text())
        return tr("两次输入的密码不一致，请确认后重试！");
    return QString();
}

// The result says whether a write was attempted, not whether it worked: a failed write also
// returns true, with the failure in outcome. False means the name is already taken.
bool UserRegistrationDialog::saveRecord(QString& outcome)
{
    SqliteInterface* store = SqliteInterface::Instance();
    bool saved = false;
    // Name, authority and creation time stay as they were passed in; only the password and the
    // modification time change.
    if (m_mode == Set_ModifyUser) {
        m_info.password = lineEdit_password->text();
        m_info.modifyTime = Clock::now();
        saved = store->ModifyUserInfo(m_info);
    } else {
        Struct_UserInfo existing;
        // Looked up first so that a taken name gets its own message instead of the general
        // failure.
        if (store->GetUserInfoByUserName(lineEdit_account->text(), existing)) {
            outcome = tr("该账户已存在，请确认后重试！");
            return false;
        }
        m_info.name = lineEdit_account->text();
        m_info.password = lineEdit_password->text();
        m_info.createTime = Clock::now();
        // Copied, not read from the clock again, so both times of a new account are equal.
        m_info.modifyTime = m_info.createTime;
        saved = store->AddUserInfo(m_info);
    }
    outcome = saved ? tr("保存成功") : tr("保存失败，请确认后重试！");
    return true;
}

void UserRegistrationDialog::Slot_btnClickSave()
{
    // Carries the one message for all paths: a failed check fills it and skips the saving,
    // otherwise saveRecord() fills it.
    QString outcome = entryError();
    if (outcome.isEmpty() && saveRecord(outcome))
        qDebug() << QStringLiteral("name = %1 eAuthority = %2 strTips = %3")
                        .arg(m_info.name)
                        .arg(m_info.authority)
                        .arg(outcome);
    // The clear password has no further use once stored.
    m_info.password.clear();
    tell(outcome);
}
