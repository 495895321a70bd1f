#pragma once

#include <QTableWidget>

// The table of the on-screen reports. It ignores mouse movement, so a
// pressed finger moving over a report neither extends a selection nor
// scrolls.
class ReportTableWidget : public QTableWidget
{
public:
    explicit ReportTableWidget(QWidget* parent = nullptr);
    ReportTableWidget(int rows, int columns, QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
