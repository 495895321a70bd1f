/*
 * Lets the operator type an error code and opens a tip box for it. The constructor builds the
 * controls, then gives them captions, fonts and pictures, and connects the two buttons.
 */
#include "errinfodialog.h"

#include "report/ui/tipdialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>

// Places the controls by hand on a 480 by 272 dialog. Each has the dialog as parent, so Qt deletes
// it along with the dialog and Form needs no clean-up of its own.
void ErrInfoDialog::Form::setupUi(ErrInfoDialog* dialog)
{
    // The dialog keeps the base's object name: the background rule selects on it.
    dialog->resize(480, 272);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 90, 81, 31);
    label->setAlignment(Qt::AlignCenter);
    lineEdit_Code = new QLineEdit(dialog);
    lineEdit_Code->setObjectName(QStringLiteral("lineEdit_Code"));
    lineEdit_Code->setGeometry(100, 90, 371, 31);
    pushButton_tip = new VXLPushButton(dialog);
    pushButton_tip->setObjectName(QStringLiteral("pushButton_tip"));
    pushButton_tip->setGeometry(50, 190, 101, 31);
    pushButton_Back = new VXLPushButton(dialog);
    pushButton_Back->setObjectName(QStringLiteral("pushButton_Back"));
    pushButton_Back->setGeometry(290, 190, 101, 31);
}

ErrInfoDialog::ErrInfoDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    // Must come first: the pointers in Form are null until setupUi has run, and both InitDialog
    // and the connections use them.
    ui.setupUi(this);
    InitDialog();
    connect(ui.pushButton_tip, &VXLPushButton::clicked, this, &ErrInfoDialog::showErrtips);
    connect(ui.pushButton_Back, &VXLPushButton::clicked, this, &ErrInfoDialog::reject);
}

ErrInfoDialog::~ErrInfoDialog() = default;

void ErrInfoDialog::InitDialog()
{
    const QFont font = Fonts::font(QStringLiteral("方正兰亭"), FONT_SIZE);
    ui.label->setText(tr("错误码:"));
    ui.label->setFont(font);
    ui.lineEdit_Code->setFont(font);
    const std::pair<VXLPushButton*, QString> buttons[] = {{ui.pushButton_tip, tr("错误提示")},
                                                          {ui.pushButton_Back, tr("返回")}};
    for (const auto& [button, caption] : buttons) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
}

void ErrInfoDialog::showErrtips()
{
    // The text is read at each press and passed on as typed, even when empty. The call blocks
    // until the tip closes.
    TipDialog tip(ui.lineEdit_Code->text(), 0);
    tip.exec();
}
