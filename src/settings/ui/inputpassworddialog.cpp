/*
 * Asks for the service password and reports the outcome as the result of exec(). The entry lives
 * in the line edit, while the on-screen keyboard keeps a line of its own. The two are kept in step
 * by signals: the keyboard's text goes into the line edit, and on request sendtext() returns the
 * current entry to the keyboard.
 */
#include "inputpassworddialog.h"

#include "settings/serviceactions.h"
#include "settings/ui/passwordsettdialog.h"
#include "settings/ui/settingspage.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QLineEdit>
#include <QPainter>

InputPasswordDialog::InputPasswordDialog(QWidget* parent)
    : BaseStyleDialog(parent), lineEdit(new QLineEdit(this)), m_keyboard(new QuenorIM(false))
{
    setWindowTitle(tr("Dialog"));
    using SettingsPage::menuButton;
    pushButton_Back = menuButton(this, "pushButton_Back", tr("返 回"), 7);
    pushButton_modify = menuButton(this, "pushButton_modify", tr("修 改"), 243);
    pushButton_next = menuButton(this, "pushButton_next", tr("确 定"), 361);
    connect(pushButton_Back, &VXLPushButton::clicked, this, [this] { done(0); });
    connect(pushButton_modify, &VXLPushButton::clicked, this, &InputPasswordDialog::Changepassword);
    connect(pushButton_next, &VXLPushButton::clicked, this, &InputPasswordDialog::Setpassword);
    InitDialog();
}

void InputPasswordDialog::InitDialog()
{
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(90, 150, 300, 40);
    lineEdit->setStyleSheet(QStringLiteral("border-radius: 6px;  border: 1px solid gray;"));
    lineEdit->setFont(Fonts::font(QStringLiteral("Noto Sans"), SettingsPage::kFontSize));
    lineEdit->setEchoMode(QLineEdit::Password);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the dialog goes on to the entry line.
    setFocusProxy(lineEdit);
    // The service password is six digits; the fixed service code has letters.
    m_keyboard->setDigitsFirst(true);
    InputPanelRouter::setInputContext(lineEdit, m_keyboard);
    // setText() replaces the whole entry, so the keyboard must send the complete text and not
    // single characters.
    connect(m_keyboard, &QuenorIM::setCommitString, lineEdit, &QLineEdit::setText);
    // gettextIm asks for the current entry; sendtext() answers through linetext, which is
    // connected to the keyboard below.
    connect(m_keyboard, &QuenorIM::gettextIm, this, &InputPasswordDialog::sendtext);
    connect(this, &InputPasswordDialog::linetext, m_keyboard, &QuenorIM::Imlinetext);
}

void InputPasswordDialog::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    SettingsPage::drawCaption(painter, QPoint(90, 135), tr("请输入密码:"), SettingsPage::kFontSize);
}

void InputPasswordDialog::sendtext()
{
    emit linetext(lineEdit->text());
}

void InputPasswordDialog::Setpassword()
{
    // done(1) is the only way to the accepted result.
    if (ServiceActions::acceptsServicePassword(lineEdit->text())) {
        done(1);
        return;
    }
    qDebug() << "service password refused";
    // The entry is not cleared, so the user can correct it or leave with the back button.
    SettingsPage::tell(tr("密码错误"));
}

void InputPasswordDialog::Changepassword()
{
    // Runs on top of this page, which keeps its entry and waits until the change page closes.
    PassWordSettDialog page(this);
    page.exec();
}
