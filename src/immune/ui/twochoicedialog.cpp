/*
 * Lays out a back button and two choice buttons and wires their clicks. Left and right share one
 * handler, which runs the subclass's choose() before accept(), so the result is stored by the time
 * the dialog reports that it was accepted.
 */
#include "twochoicedialog.h"

#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

TwoChoiceDialog::TwoChoiceDialog(const QString& left, const QString& right, QWidget* parent)
    : BaseStyleDialog(parent)
{
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", QRect(7, 4, 112, 63));
    pushButton_back->setPicName(QStringLiteral(":/images_43/menu"));
    pushButton_back->setText(tr("返 回"));
    pushButton_back->setFont(font, false);
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::reject);
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", QRect(7, 128, 230, 44));
    pushButton_right =
        VXLPushButton::formButton(this, "pushButton_right", QRect(243, 128, 230, 44));
    for (auto [button, caption, choice] :
         {std::make_tuple(pushButton_left, left, 0), std::make_tuple(pushButton_right, right, 1)}) {
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setText(caption);
        button->setFont(font, false);
        // The init-capture copies the value, since C++17 lambdas cannot capture a structured
        // binding by name.
        connect(button, &VXLPushButton::clicked, this, [this, choice = choice] {
            choose(choice);
            accept();
        });
    }
    // Closing frees the dialog, so create it with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

TwoChoiceDialog::~TwoChoiceDialog() = default;
