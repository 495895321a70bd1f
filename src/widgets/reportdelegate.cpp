#include "reportdelegate.h"

#include "widgets/reportlinefigure.h"

void ReportDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    if (!index.isValid()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    static const int registered = qRegisterMetaType<ReportLineFigure>("ReportLineFigure");
    Q_UNUSED(registered);
    // Any other value gives the default figure: the cell's content never shows.
    const auto figure = qvariant_cast<ReportLineFigure>(index.data(Qt::DisplayRole));
    figure.paint(painter, option.rect, QPointF(0, 0));
}
