#include "netsetdialog.h"

#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>

netsetDialog::netsetDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    auto* title = new QLabel(tr("工厂设置"), this);
    title->setGeometry(0, 100, 480, 40);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::languageFont(VXLPushButton::FONT_SIZE_CH));
    auto* back = new VXLPushButton(this);
    back->setPicName(QStringLiteral(":/images_43/menu"));
    back->setText(tr("返回"));
    back->setFont(Fonts::languageFont(VXLPushButton::FONT_SIZE_CH), false);
    back->move(7, 4);
    connect(back, &VXLPushButton::clicked, this, &QDialog::close);
}

void netsetDialog::done(int result)
{
    BaseStyleDialog::done(result);
    emit exitnetdialog();
}
