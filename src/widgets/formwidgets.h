#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The pieces of the hand-placed forms (settings, link and factory screens):
// each named for the tests and placed at its rectangle.
namespace FormWidgets {

QLabel* label(QWidget* parent, const char* name, const QRect& rect,
              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
QLineEdit* field(QWidget* parent, const char* name, const QRect& rect, const QString& styleSheet);

} // namespace FormWidgets
