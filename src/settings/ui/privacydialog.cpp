/*
 * Shows the privacy statement as a scrollable picture in the interface language, with a consent
 * box below it. The constructor sets up the widgets and reads the stored consent once; after that
 * each click is handed straight to Consent::store(). Back merely closes the page, with nothing
 * left to save.
 */
#include "privacydialog.h"

#include "config/interfacelanguage.h"
#include "settings/consent.h"
#include "widgets/fonts.h"
#include "widgets/longpicture.h"
#include "widgets/showlongpicturedialog.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTextBrowser>

PrivacyDialog::PrivacyDialog(QWidget* parent)
    : BaseStyleDialog(parent), textBrowser(new QTextBrowser(this)),
      checkBox_AgreePrivacy(new QCheckBox(tr("我已阅读并同意《隐私政策》"), this))
{
    setWindowTitle(tr("Dialog"));
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    pushButton_back = VXLPushButton::captioned(this, QStringLiteral(":/images_43/menu"),
                                               tr("返 回"), QPoint(7, 4), FONT_SIZE_MIDDLE);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);

    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setGeometry(20, 90, 440, 141);
    textBrowser->setStyleSheet(
        QStringLiteral("border: 0px;\nbackground-color: rgb(230, 230, 230);"));
    textBrowser->setFont(font);
    auto* bar = new QScrollBar(Qt::Vertical, textBrowser);
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar::vertical {width: 30px; height: 30px; border: 1px solid black;}"));
    // The browser takes ownership of the wide bar and uses it in place of its own, so
    // verticalScrollBar() returns this one from here on.
    textBrowser->setVerticalScrollBar(bar);
    LongPicture::show(textBrowser, statementPicture(InterfaceLanguage::current()));

    checkBox_AgreePrivacy->setObjectName(QStringLiteral("checkBox_AgreePrivacy"));
    // The width of 441 is used again in the font fitting below, which leaves 441 - 30 - 8 = 403
    // pixels for the words; change both together.
    checkBox_AgreePrivacy->setGeometry(20, 240, 441, 22);
    // Most languages say the consent at length: the line is set smaller
    // until it fits beside the box's 30-pixel indicator rather than being cut.
    checkBox_AgreePrivacy->setFont(
        Fonts::fitted(font, checkBox_AgreePrivacy->text(), 441 - 30 - 8));
    checkBox_AgreePrivacy->setStyleSheet(Consent::checkBoxStyle());
    // Setting the box from code does not emit clicked, so opening the page stores nothing.
    checkBox_AgreePrivacy->setChecked(Consent::agreed());
    connect(checkBox_AgreePrivacy, &QCheckBox::clicked, this, &PrivacyDialog::Slot_btnClickAction);
}

QString PrivacyDialog::statementPicture(int language)
{
    return ShowLongPictureDialog::languagePicture(QStringLiteral("privacy_statement"), language);
}

void PrivacyDialog::showEvent(QShowEvent* event)
{
    BaseStyleDialog::showEvent(event);
    // A page shown again starts at the top of the statement, not where it was last left.
    textBrowser->verticalScrollBar()->setValue(0);
}

void PrivacyDialog::Slot_btnClickAction()
{
    // clicked arrives after the box has changed, so isChecked() is already the new state.
    Consent::store(checkBox_AgreePrivacy->isChecked() ? 1 : 0);
}
