/*
 * Draws one line of text directly on a widget, so it has to be called from within that widget's
 * paint event.
 */
#include "emptymessage.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"

#include <QPainter>
#include <QWidget>

void paintEmptyMessage(QWidget* screen, const QString& text)
{
    QPainter painter(screen);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.setFont(Fonts::languageFont(InterfaceLanguage::current() == 1 ? 19 : 17));
    painter.drawText(QRect(0, 140, 480, 25), Qt::AlignCenter, text);
}
