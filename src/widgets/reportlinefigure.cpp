/*
 * Draws a report's rule by mapping a line of length one onto the cell's top edge.
 */
#include "reportlinefigure.h"

#include <QPainter>

void ReportLineFigure::paint(QPainter* painter, const QRect& rect, const QPointF& offset) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen;
    pen.setWidth(0); // cosmetic: one pixel whatever the scale below
    painter->setPen(pen);
    painter->translate(rect.x() + offset.x(), rect.y() + offset.y());
    // In a cell 120 wide, x from 0 to 1 spans 120 pixels.
    painter->scale(rect.width(), rect.height());
    painter->drawLine(QLineF(0.0, 0.0, 1.0, 0.0));
    painter->restore();
}
