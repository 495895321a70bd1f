#pragma once

#include <QByteArray>

#include <cstddef>

struct wpa_ctrl;

// A client of wpa_supplicant's control interface through libwpa_client:
// one connection for requests and one attached for the supplicant's
// events, to the first control socket in a folder. Requests and events
// only; what to join is the caller's. On a host the client sockets go into
// the root's own /tmp.
class WpaControl
{
public:
    WpaControl() = default;
    WpaControl(const WpaControl&) = delete;
    WpaControl& operator=(const WpaControl&) = delete;
    ~WpaControl();

    // Connects to the first socket in `folder` (closing any connection
    // before); false when there is none or it takes no event listener.
    bool open(const QByteArray& folder);
    void close();
    bool isOpen() const { return m_requests != nullptr; }

    // As wpa_ctrl_request: 0 answered, -1 failed, -2 timed out; -3 while
    // not open.
    int request(const char* command, char* reply, size_t* length);
    // Takes the next event waiting on the listener into `event` (at most
    // `length` bytes, which then holds its size); false when none waits.
    bool nextEvent(char* event, size_t* length);

private:
    wpa_ctrl* m_requests = nullptr;
    wpa_ctrl* m_events = nullptr;
    // The socket of the last open that succeeded; empty after a failure.
    QByteArray m_reached;
};
