/*
 * Tracks the pressed state of a list row's button and emits that button's own signals. press(),
 * release() and leave() set the look and schedule a repaint; the row then paints on the image from
 * rowPicture() and hands it to drawRow().
 */
#include "listbuttonpress.h"

#include <QFontMetrics>

#include "widgets/vxlpushbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

const char kRowPicture[] = ":/images_43/wifi_background";

} // namespace

QImage ListButtonPress::rowPicture() const
{
    const QString suffix = m_look == 1 ? QStringLiteral("_pressed.png") : QStringLiteral(".png");
    return VXLPushButton::picture(QLatin1String(kRowPicture) + suffix).toImage();
}

void ListButtonPress::drawRow(const QImage& row) const
{
    // Painting on a widget works only during its paint event, so call this from the button's
    // paintEvent().
    QPainter painter(m_button);
    painter.drawImage(m_button->rect(), row, row.rect());
}

QSize ListButtonPress::rowSize()
{
    return VXLPushButton::picture(QLatin1String(kRowPicture) + QStringLiteral(".png")).size();
}

void ListButtonPress::showLook(int look)
{
    m_look = look;
    m_button->update();
}

void ListButtonPress::press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressing = true;
    showLook(1);
    emit m_button->pressed();
}

void ListButtonPress::release(QMouseEvent* event)
{
    // A click needs both a press seen here and a release inside the button.
    const bool click = m_pressing && m_button->rect().contains(event->position().toPoint());
    m_pressing = false;
    showLook(0);
    emit m_button->released();
    if (click)
        emit m_button->clicked(false);
}

void ListButtonPress::leave()
{
    if (!m_pressing)
        return;
    showLook(0);
    emit m_button->released();
}

int ListButtonPress::textXBefore(int x, const QFont& font, const QString& text, int limit)
{
    // Less reads as touching the picture, whose first column is drawn.
    const int gap = 8;
    // With x 100 and limit 200, a text 60 wide stays at min(100, 132) = 100, while one 120 wide
    // moves to min(100, 72) = 72.
    return qMin(x, limit - gap - QFontMetrics(font).horizontalAdvance(text));
}
