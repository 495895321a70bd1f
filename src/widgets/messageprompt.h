#pragma once

#include <QString>

#include <functional>

// How the keyboards and the touch screens ask the operator: the system's
// message box with a text, an empty title and its type (1 one answer
// button, 2 yes and no), run modally; the result is the box's exec() result
// (1 for yes). Tests answer in the box's place.
namespace MessagePrompt {

using Handler = std::function<int(const QString& text, int type)>;

int show(const QString& text, int type);
// Replaces the box; a null handler restores it.
void setHandler(Handler handler);

} // namespace MessagePrompt
