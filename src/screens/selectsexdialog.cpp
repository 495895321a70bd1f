/*
 * Builds a full-screen dialog with four choice buttons and reports the choice through a signal.
 * Each button has its own slot, which only supplies the key; send() then emits it and closes the
 * dialog.
 */
#include "selectsexdialog.h"

#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

SelectSexDialog::SelectSexDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectSexDialog"));
    resize(480, 272);
    // The selector matches the object name set above, so the two must change together. It also
    // keeps the background off the child widgets.
    setStyleSheet(QStringLiteral(
        "QDialog#SelectSexDialog{background-image: url(:/images_43/background.png);}"));
    // Two columns of width 230 start at 7 and 243, leaving a gap of 6; two rows of height 44 start
    // at 129 and 176, leaving a gap of 3.
    pushButton_Male = VXLPushButton::formButton(this, "pushButton_Male", QRect(7, 129, 230, 44));
    pushButton_Female =
        VXLPushButton::formButton(this, "pushButton_Female", QRect(243, 129, 230, 44));
    pushButton_Neuter =
        VXLPushButton::formButton(this, "pushButton_Neuter", QRect(7, 176, 230, 44));
    pushButton_Unknown =
        VXLPushButton::formButton(this, "pushButton_Unknown", QRect(243, 176, 230, 44));
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const std::pair<VXLPushButton*, QString> buttons[] = {{pushButton_Male, tr("雄  性")},
                                                          {pushButton_Female, tr("雌  性")},
                                                          {pushButton_Neuter, tr("中  性")},
                                                          {pushButton_Unknown, tr("未  知")}};
    for (const auto& [button, caption] : buttons) {
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setText(caption);
        button->setFont(font, false);
    }
    connect(pushButton_Male, &VXLPushButton::clicked, this, &SelectSexDialog::selectmale);
    connect(pushButton_Female, &VXLPushButton::clicked, this, &SelectSexDialog::selectfemale);
    connect(pushButton_Neuter, &VXLPushButton::clicked, this, &SelectSexDialog::selectneuter);
    connect(pushButton_Unknown, &VXLPushButton::clicked, this, &SelectSexDialog::selectunknown);
    // This replaces the whole set of flags, including the dialog type that QDialog gives itself.
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
}

SelectSexDialog::~SelectSexDialog() = default;

void SelectSexDialog::send(const QString& key)
{
    // Emitted before closing, so directly connected receivers have the key by the time the dialog
    // goes away.
    emit sendsex(key);
    close();
}

void SelectSexDialog::selectmale()
{
    send(QStringLiteral("male"));
}

void SelectSexDialog::selectfemale()
{
    send(QStringLiteral("female"));
}

void SelectSexDialog::selectneuter()
{
    send(QStringLiteral("neuter"));
}

void SelectSexDialog::selectunknown()
{
    send(QString());
}
