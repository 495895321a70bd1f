#pragma once

#include <QItemDelegate>

// Installed on the rule rows of a report: every cell of such a row is drawn
// as a rule along its top edge instead of its content.
class ReportDelegate : public QItemDelegate
{
public:
    ReportDelegate() = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
