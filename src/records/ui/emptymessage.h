#pragma once

#include <QString>

class QWidget;

// The centred line a QC chooser paints when it has nothing to offer:
// band (0, 140, 480, 25), 19 pt in Chinese, else 17 pt.
void paintEmptyMessage(QWidget* screen, const QString& text);
