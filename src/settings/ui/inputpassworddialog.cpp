#include "inputpassworddialog.h"

#include "settings/serviceactions.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QLineEdit>

InputPasswordDialog::InputPasswordDialog(QWidget* parent)
    : TitledDialog(tr("请输入密码"), parent), m_password(new QLineEdit(this))
{
    m_password->setObjectName(QStringLiteral("lineEdit_password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setGeometry(120, 140, 240, 34);
    m_password->setFont(Fonts::languageFont(16));
    auto* ok = VXLPushButton::captioned(this, QStringLiteral(":/images_43/menu"), tr("确 定"),
                                        QPoint(361, 4), FONT_SIZE_MIDDLE);
    ok->setObjectName(QStringLiteral("pushButton_ok"));
    connect(ok, &VXLPushButton::clicked, this, &InputPasswordDialog::confirm);
}

void InputPasswordDialog::confirm()
{
    const bool accepted = ServiceActions::acceptsServicePassword(m_password->text());
    if (!accepted)
        qDebug() << "service password refused";
    done(accepted ? 1 : 0);
}
