/*
 * Lays out a bare screen at fixed positions: a centred title across the 480-pixel width and a back
 * key at the top left that closes the dialog.
 */
#include "titleddialog.h"

#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>

TitledDialog::TitledDialog(const QString& title, QWidget* parent)
    : BaseStyleDialog(parent), m_title(new QLabel(title, this)), m_back(new VXLPushButton(this))
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setGeometry(0, 80, 480, 40);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(font);
    m_back->setObjectName(QStringLiteral("pushButton_Back"));
    m_back->setPicName(QStringLiteral(":/images_43/menu"));
    m_back->setText(tr("返回"));
    m_back->setFont(font, false);
    // Only a position is needed: setPicName() has already fixed the key's size to its picture's.
    m_back->move(7, 4);
    connect(m_back, &VXLPushButton::clicked, this, &QDialog::close);
}
