#pragma once

#include <QMetaType>

class QPainter;
class QPointF;
class QRect;

// The horizontal rule of a report: a one-pixel black line along the top
// edge of a cell. It carries no data, so any cell value stands for it.
class ReportLineFigure
{
public:
    // Draws the rule across rect, shifted by offset; the painter's state is
    // left as it was.
    void paint(QPainter* painter, const QRect& rect, const QPointF& offset) const;
};

Q_DECLARE_METATYPE(ReportLineFigure)
