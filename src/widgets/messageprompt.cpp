#include "messageprompt.h"

#include <QDebug>

namespace {

MessagePrompt::Handler& handler()
{
    static MessagePrompt::Handler h;
    return h;
}

// Stands for myMessageBox until the message boxes are in this tree: the
// question is logged and answered "no".
int showMessageBox(const QString& text, int type)
{
    qWarning() << "message box" << type << text;
    return 0;
}

} // namespace

namespace MessagePrompt {

int show(const QString& text, int type)
{
    return handler() ? handler()(text, type) : showMessageBox(text, type);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MessagePrompt
