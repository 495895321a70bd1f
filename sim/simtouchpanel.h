#pragma once

#include "platform/touchsource.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QPoint>
#include <QRandomGenerator>
#include <QVector>
#include <QWaitCondition>

#include <deque>
#include <memory>

class SimSocketServer;

// The instrument's resistive touch panel as the raw touch reader sees it:
// every request "sample" on <root>/sim/touch.sock is answered with the next
// raw sample, waiting until one is due. A press streams samples of one
// screen point for a given time, paced at the instrument's time scale and
// stamped in the instrument's own time, and ends with a release sample
// (pressure 0). The panel's raw axes are swapped and mirrored against the
// screen: raw x = 272 - screen y, raw y = 480 - screen x.
class SimTouchPanel
{
public:
    SimTouchPanel();
    ~SimTouchPanel();

    bool start();
    void stop();

    // A press at a screen point held `ms` milliseconds: `samples` samples
    // with pressure (0: one every 10 ms), each moved by up to `jitter` raw
    // units on both axes, then the release.
    void press(int screenX, int screenY, int ms, int jitter = 0, int samples = 0);
    // Raw samples as given; each sample's time is its offset in
    // microseconds from the first, and is stamped on from there.
    void stream(const QVector<TouchSample>& samples);
    // True once every queued sample has been read; waits up to `timeoutMs`.
    bool waitDrained(int timeoutMs);
    void setSeed(quint32 seed);

    // The control verb "touch X Y MS [JITTER]": queues that press.
    QByteArray control(const QByteArray& command);

    static QPoint rawPoint(int screenX, int screenY);

private:
    struct Pending
    {
        TouchSample sample; // time: offset from the stream's first sample
        bool first = false;
    };

    QByteArray nextSample();

    std::unique_ptr<SimSocketServer> m_server;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<Pending> m_queue;
    bool m_stopping = false;
    bool m_reading = false;
    QElapsedTimer m_clock;
    qint64 m_streamStartReal = 0; // ns of m_clock when the stream began
    qint64 m_streamStartTime = 0; // its instrument time in microseconds
    qint64 m_lastTime = 0;
    QRandomGenerator m_random{20240611};
};
