/*
 * Paints one centred line of text over a background picture in a 480x272 window. The constructor
 * creates the button, picks the background, then styles the button and hides it when the cancel
 * argument is 0. Painting reads m_text through shownLine(), so a new text needs a repaint to show.
 * A click only travels through Cancel() to the cancel() signal; the window stays open.
 */
#include "pleasewaitwidget.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

PleaseWaitWidget::PleaseWaitWidget(QString text, int cancel, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)), m_cancel(cancel)
{
    setupForm();
    // The cancel button sits where the message boxes keep "否"; only the
    // plain background leaves room for it.
    m_background = VXLPushButton::picture(
        m_cancel != 0 ? QStringLiteral(":/images_43/background.png")
                      : QStringLiteral(":/images_43/mainwindow_background.png"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    // Closing deletes the object, so it must live on the heap and a caller's pointer is dead after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    move(0, 0);
    // Needs the button that setupForm() created.
    setupButton();
}

void PleaseWaitWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PleaseWaitWidget"));
    resize(480, 272);
    setStyleSheet(QString());
    pushButton_Cancel = new VXLPushButton(this);
    pushButton_Cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    pushButton_Cancel->setGeometry(7, 4, 112, 63);
    setWindowTitle(tr("Form"));
    connect(pushButton_Cancel, &VXLPushButton::clicked, this, &PleaseWaitWidget::Cancel);
    QMetaObject::connectSlotsByName(this);
}

void PleaseWaitWidget::setupButton()
{
    m_cancelCaption = tr("取 消");
    pushButton_Cancel->setText(m_cancelCaption);
    pushButton_Cancel->setPicName(QStringLiteral(":/images_43/menu"));
    pushButton_Cancel->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
    if (m_cancel == 0)
        pushButton_Cancel->hide();
}

void PleaseWaitWidget::Setshow(QString text)
{
    m_text = std::move(text);
    // Paints before returning; update() would wait for the event loop, which a busy caller does
    // not reach.
    repaint();
}

QString PleaseWaitWidget::shownLine() const
{
    return m_text + QStringLiteral("...");
}

void PleaseWaitWidget::Cancel()
{
    emit cancel();
}

void PleaseWaitWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(Fonts::languageFont(
        InterfaceLanguage::current() == InterfaceLanguage::CH ? FONT_SIZE_CH : FONT_SIZE_EN));
    painter.drawText(QRect(TEXT_SHOWMSG_GEOMETRY_X, TEXT_SHOWMSG_GEOMETRY_Y,
                           TEXT_SHOWMSG_GEOMETRY_W, TEXT_SHOWMSG_GEOMETRY_H),
                     Qt::AlignCenter, shownLine());
}
