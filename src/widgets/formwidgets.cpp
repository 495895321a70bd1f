/*
 * Builds the labels and line edits of hand-placed forms, giving each its object name, fixed
 * rectangle and alignment or style in one call; the parent passed in owns and deletes the widget.
 */
#include "formwidgets.h"

#include <QLabel>
#include <QLineEdit>

namespace FormWidgets {

QLabel* label(QWidget* parent, const char* name, const QRect& rect, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(align);
    return label;
}

QLineEdit* field(QWidget* parent, const char* name, const QRect& rect, const QString& styleSheet)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(rect);
    field->setStyleSheet(styleSheet);
    return field;
}

} // namespace FormWidgets
