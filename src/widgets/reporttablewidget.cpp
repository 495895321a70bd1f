/*
 * A table widget whose empty move handler keeps QTableWidget from acting on mouse moves.
 */
#include "reporttablewidget.h"

ReportTableWidget::ReportTableWidget(QWidget* parent) : QTableWidget(parent) {}

ReportTableWidget::ReportTableWidget(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
}

void ReportTableWidget::mouseMoveEvent(QMouseEvent*) {}
