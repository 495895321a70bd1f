/*
 * Reads a field by testing its actual widget type, so a null or unsupported field gives empty text
 * and normal echo.
 */
#include "fieldtext.h"

#include <QAbstractSpinBox>

namespace FieldText {

QString text(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    if (field && (field->inherits("QDoubleSpinBox") || field->inherits("QSpinBox")))
        return static_cast<QAbstractSpinBox*>(field)->text();
    return QString();
}

QLineEdit::EchoMode echoMode(QWidget* field)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit || edit->echoMode() == QLineEdit::Normal)
        return QLineEdit::Normal;
    // PasswordEchoOnEdit becomes Password too, so characters are masked even while being typed.
    return edit->echoMode() == QLineEdit::NoEcho ? QLineEdit::NoEcho : QLineEdit::Password;
}

} // namespace FieldText
