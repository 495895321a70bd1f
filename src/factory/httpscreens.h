#pragma once

#include <QString>

#include <functional>

class QObject;

// What the HTTP control server needs of the burn-in screen it opens for a
// PC: the screen lives in the user interface, the server in the core, so
// the application (or a test) registers how to make one.
class HttpAgingScreen
{
public:
    virtual ~HttpAgingScreen() = default;
    // One press of the start button.
    virtual void StartAgingHttp() = 0;
    // Stops the burn-in and closes the screen; it is idle afterwards.
    virtual void StopAgingHttp() = 0;
    // The stage as the PC reads it: 0 idle, 1 to 5 the stages, -1 other.
    virtual int GetAgingStatusHttp() const = 0;
    // The screen itself, which the server deletes.
    virtual QObject* screenObject() = 0;
};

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

// The makers of the two screens, without parent and not shown; a maker
// that is not registered (or returns null) means the screen cannot be made.
namespace HttpScreens {

using AgingMaker = std::function<HttpAgingScreen*()>;
using EngineeringMaker = std::function<HttpEngineeringScreen*()>;

void setMakers(AgingMaker aging, EngineeringMaker engineering);
HttpAgingScreen* makeAging();
HttpEngineeringScreen* makeEngineering();

} // namespace HttpScreens
