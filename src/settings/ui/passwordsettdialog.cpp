/*
 * Collects the current password and the new one twice, and hands all three to
 * ServiceActions::changeServicePassword(), which decides the outcome. The three fields share one
 * QuenorIM keyboard: it requests the text through sendtext(), and its commits arrive in
 * setCommitString(), which also moves the focus down the form. Save() turns each result into a
 * message and closes the page on success alone.
 */
#include "passwordsettdialog.h"

#include "settings/serviceactions.h"
#include "settings/ui/settingspage.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QLineEdit>
#include <QPainter>

namespace {

// Takes just the y position, so that the three fields share their width, font and masking.
QLineEdit* passwordField(QWidget* parent, const char* name, int y)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(90, y, 300, 35);
    field->setStyleSheet(QStringLiteral("border-radius: 6px;  border: 1px solid gray;"));
    field->setFont(Fonts::languageFont(17));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

PassWordSettDialog::PassWordSettDialog(QWidget* parent)
    : BaseStyleDialog(parent), lineEdit_old(passwordField(this, "lineEdit_old", 110)),
      lineEdit_new(passwordField(this, "lineEdit_new", 170)),
      lineEdit_new1(passwordField(this, "lineEdit_new1", 230))
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = SettingsPage::menuButton(this, "pushButton_Back", tr("返 回"), 7);
    pushButton_Save = SettingsPage::menuButton(this, "pushButton_Save", tr("保 存"), 361);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(pushButton_Save, &VXLPushButton::clicked, this, &PassWordSettDialog::Save);
    InitDialog();
}

void PassWordSettDialog::InitDialog()
{
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the dialog goes to the current password, where the entry starts.
    setFocusProxy(lineEdit_old);
    auto* keyboard = new QuenorIM(false);
    // Service passwords are digits as a rule; letters stay a key away.
    keyboard->setDigitsFirst(true);
    for (QLineEdit* field : {lineEdit_old, lineEdit_new, lineEdit_new1})
        InputPanelRouter::setInputContext(field, keyboard);
    connect(keyboard, &QuenorIM::setCommitString, this, &PassWordSettDialog::setCommitString);
    connect(keyboard, &QuenorIM::gettextIm, this, &PassWordSettDialog::sendtext);
    connect(this, &PassWordSettDialog::linetext, keyboard, &QuenorIM::Imlinetext);
}

void PassWordSettDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that its drawing lies under the captions.
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    const int size = SettingsPage::kFontSize;
    // Each caption point is 6 pixels above the top of its field: 104 for the field at 110. The
    // fields are 60 apart and 35 high, which leaves 25 pixels between them for a caption.
    SettingsPage::drawCaption(painter, QPoint(90, 104), tr("现用密码:"), size);
    SettingsPage::drawCaption(painter, QPoint(90, 164), tr("新密码:"), size);
    SettingsPage::drawCaption(painter, QPoint(90, 224), tr("确认新密码:"), size);
}

QLineEdit* PassWordSettDialog::focusedField() const
{
    for (QLineEdit* field : {lineEdit_old, lineEdit_new, lineEdit_new1})
        if (field->hasFocus())
            return field;
    return nullptr;
}

void PassWordSettDialog::setCommitString(QString text)
{
    // The field is looked up once and kept, because the focus changes further down.
    QLineEdit* field = focusedField();
    if (!field)
        return;
    field->setText(text);
    // A commit leads from the current password to the new one and on to its repetition. The last
    // field keeps the focus, and saving stays a separate press.
    if (field == lineEdit_old)
        lineEdit_new->setFocus();
    else if (field == lineEdit_new)
        lineEdit_new1->setFocus();
}

void PassWordSettDialog::sendtext()
{
    if (QLineEdit* field = focusedField())
        emit linetext(field->text());
}

void PassWordSettDialog::Save()
{
    using ServiceActions::PasswordChange;
    // Every refusal returns, so the page stays open with its entries. A new result value needs a
    // returning case of its own, or it would run on to the success message.
    switch (ServiceActions::changeServicePassword(lineEdit_old->text(), lineEdit_new->text(),
                                                  lineEdit_new1->text())) {
    case PasswordChange::WrongCurrent:
        SettingsPage::tell(tr("旧密码验证失败"));
        return;
    case PasswordChange::Differing:
        SettingsPage::tell(tr("两次输入的新密码不一致，请确认"));
        return;
    case PasswordChange::Unchanged:
        SettingsPage::tell(tr("新旧密码不能相同"));
        return;
    case PasswordChange::Empty:
        SettingsPage::tell(tr("密码不能为空，请确认后重试！"));
        return;
    case PasswordChange::WriteFailed:
        SettingsPage::tell(tr("保存失败"));
        return;
    case PasswordChange::Saved:
        break;
    }
    SettingsPage::tell(tr("保存成功"));
    close();
}
