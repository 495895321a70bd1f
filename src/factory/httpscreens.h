#pragma once

#include <QString>

#include <functional>

class QObject;

// What the HTTP control server needs of the factory engineering screen
// that carries the engineering link to a PC.
class HttpEngineeringScreen
{
public:
    virtual ~HttpEngineeringScreen() = default;
    virtual void setServIp(QString address) = 0;
    // Connects to the PC's broker; true when the link is up within `seconds`.
    virtual bool startConnect(int seconds) = 0;
    // Closes the link; the screen then reports that it disconnected.
    virtual void stopConnect() = 0;
    // Calls `then` in `context`'s thread, queued, each time the link closes.
    virtual void whenDisconnected(QObject* context, std::function<void()> then) = 0;
    virtual QObject* screenObject() = 0;
};

// The maker of the screen, without parent and not shown; a maker that is
// not registered (or returns null) means the screen cannot be made.
namespace HttpScreens {

using EngineeringMaker = std::function<HttpEngineeringScreen*()>;

void setMakers(EngineeringMaker engineering);
HttpEngineeringScreen* makeEngineering();

} // namespace HttpScreens
