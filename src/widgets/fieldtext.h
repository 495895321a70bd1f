#pragma once

#include <QLineEdit>
#include <QString>

class QWidget;

// What the keyboards and the number panel read from the field they serve.
namespace FieldText {

// A line edit's text; a spin box's shown text (prefix and suffix
// included); empty for any other widget.
QString text(QWidget* field);
// The echo mode a keyboard's own line takes for the field: a password
// field's text stays masked there too.
QLineEdit::EchoMode echoMode(QWidget* field);

} // namespace FieldText
