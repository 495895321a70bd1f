#pragma once

#include <QObject>
#include <QTimer>

// The time-out of a wait for a network peer's answer: the cloud's
// acknowledgement through the broker, its reply to a check. That answer
// crosses a network and a peer that keep their own time, so the instrument's
// time scale does not shorten the wait: it lasts its nominal length at every
// scale. A test of what a time-out does ends the wait through
// expireForTest() instead of waiting it out.
//
// Single-shot; start() again restarts it from the whole length.
class NetworkReplyTimer : public QObject
{
    Q_OBJECT

public:
    explicit NetworkReplyTimer(int ms, QObject* parent = nullptr);
    ~NetworkReplyTimer() override;

    void start();
    void stop();
    bool isActive() const;
    // The wait's length in milliseconds.
    int interval() const;

    // Makes every running wait of length `ms` that lives on the calling
    // thread fall due now, as a peer that never answers would at the end of
    // it; each fires on that thread's next pass of its event loop. How many.
    static int expireForTest(int ms);

signals:
    void timeout();

private:
    QTimer m_timer;
    int m_ms;
};
