/*
 * Ends the event loop through a replaceable function, held in one static that setEnder fills and
 * end consults at each call.
 */
#include "eventloopexit.h"

#include <QCoreApplication>

namespace EventLoopExit {

namespace {

std::function<void(int)>& ender()
{
    static std::function<void(int)> current;
    return current;
}

} // namespace

void end(int code)
{
    if (ender())
        ender()(code);
    else
        QCoreApplication::exit(code);
}

void setEnder(std::function<void(int)> value)
{
    ender() = std::move(value);
}

} // namespace EventLoopExit
