/*
 * Shows a message through the installed handler or, when none is set, in a modal myMessageBox, and
 * returns the result of whichever ran.
 */
#include "messageprompt.h"

#include "widgets/mymessagebox.h"

namespace {

MessagePrompt::Handler& handler()
{
    static MessagePrompt::Handler h;
    return h;
}

int showMessageBox(const QString& text, int type)
{
    myMessageBox box(text, type, QString());
    return box.exec();
}

} // namespace

namespace MessagePrompt {

int show(const QString& text, int type)
{
    return handler() ? handler()(text, type) : showMessageBox(text, type);
}

void setHandler(Handler h)
{
    // An empty handler brings the message box back.
    handler() = std::move(h);
}

} // namespace MessagePrompt
