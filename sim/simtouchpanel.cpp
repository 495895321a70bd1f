/*
 * Turns presses into timed touch samples and hands them out one per socket request. A press
 * becomes a stroke of samples in a queue, and the socket server's thread takes them off, holding
 * each back until it is due. The first sample of a stroke is marked so that the reader can tie the
 * stroke's offsets to the clock. One mutex guards the queue, the flags and the random generator,
 * and one wait condition serves both the reader and whoever waits for the queue to drain.
 */
#include "simtouchpanel.h"

#include "simsocketserver.h"

#include "platform/clock.h"
#include "platform/systempaths.h"

#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>

namespace {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 272;
constexpr int kSampleIntervalMs = 10;
constexpr unsigned int kPressure = 200;
// Instrument time between the release of one press and the next stream.
constexpr qint64 kPauseUs = 100000;

} // namespace

SimTouchPanel::SimTouchPanel()
{
    m_clock.start();
}

SimTouchPanel::~SimTouchPanel()
{
    stop();
}

bool SimTouchPanel::start()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = false;
    }
    m_server = std::make_unique<SimSocketServer>(
        SystemPaths::simFile(QStringLiteral("touch.sock")), [this](const QByteArray& request) {
            return request == "sample" ? nextSample() : QByteArray("error: unknown request");
        });
    return m_server->listen();
}

void SimTouchPanel::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        // The server's thread may be waiting inside nextSample(), and stopping the server waits
        // for that thread, so the flag and the wake-up come first.
        m_stopping = true;
        m_changed.wakeAll();
    }
    if (m_server)
        m_server->stop();
    m_server.reset();
}

QPoint SimTouchPanel::rawPoint(int screenX, int screenY)
{
    // Screen point (100, 50) becomes raw (222, 380).
    return QPoint(kScreenHeight - screenY, kScreenWidth - screenX);
}

void SimTouchPanel::setSeed(quint32 seed)
{
    QMutexLocker lock(&m_mutex);
    m_random.seed(seed);
}

void SimTouchPanel::press(int screenX, int screenY, int ms, int jitter, int samples)
{
    const QPoint raw = rawPoint(screenX, screenY);
    // At least 1, so the division below holds: 55 ms gives 5 samples 11000 µs apart, and 0 ms
    // still gives one.
    const int count = samples > 0 ? samples : qMax(1, ms / kSampleIntervalMs);
    const qint64 intervalUs = qint64(ms) * 1000 / count;
    QVector<TouchSample> stroke;
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < count; ++i) {
            TouchSample s;
            // The upper bound of bounded() is exclusive, hence the + 1: jitter 3 gives offsets
            // from -3 to 3.
            s.x = raw.x() + (jitter > 0 ? int(m_random.bounded(-jitter, jitter + 1)) : 0);
            s.y = raw.y() + (jitter > 0 ? int(m_random.bounded(-jitter, jitter + 1)) : 0);
            s.pressure = kPressure;
            s.time = i * intervalUs;
            stroke.append(s);
        }
    }
    TouchSample release;
    release.x = raw.x();
    release.y = raw.y();
    release.time = qint64(ms) * 1000;
    stroke.append(release);
    stream(stroke);
}

void SimTouchPanel::stream(const QVector<TouchSample>& samples)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < samples.size(); ++i)
        m_queue.push_back({samples.at(i), i == 0});
    m_changed.wakeAll();
}

bool SimTouchPanel::waitDrained(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    QMutexLocker lock(&m_mutex);
    while (!m_queue.empty() || m_reading) {
        // Each sample taken wakes this waiter too, so the time left is worked out afresh every
        // round.
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            return false;
        m_changed.wait(&m_mutex, QDeadlineTimer(left));
    }
    return true;
}

// Runs on the socket's thread and blocks until the next sample is due, as a
// read of the real device does.
QByteArray SimTouchPanel::nextSample()
{
    QMutexLocker lock(&m_mutex);
    while (m_queue.empty() && !m_stopping)
        m_changed.wait(&m_mutex);
    if (m_stopping)
        return QByteArray();
    m_reading = true;
    // Copied but left at the front until it is due, so waitDrained() does not find the queue empty
    // too early.
    Pending next = m_queue.front();
    // At time scale 0 samples come at once, a microsecond of instrument time apart.
    const double scale = Clock::timeScale();
    if (next.first) {
        m_streamStartReal = m_clock.nsecsElapsed();
        // Real time divided by the scale is instrument time: 3 s at scale 0.5 makes 6000000 µs.
        // Scale 0 allows no division, so time goes on from the last stamp.
        const qint64 now =
            scale > 0 ? qint64(double(m_streamStartReal) / 1000.0 / scale) : m_lastTime;
        // Keeps stamps rising when streams are queued back to back.
        m_streamStartTime = qMax(now, m_lastTime + kPauseUs);
    }
    const qint64 dueNs = m_streamStartReal + qint64(double(next.sample.time) * 1000.0 * scale);
    // The + 1 rounds up to a whole millisecond; with 0.4 ms left, the division alone would give 0
    // and the loop would spin.
    while (!m_stopping && m_clock.nsecsElapsed() < dueNs)
        m_changed.wait(&m_mutex, QDeadlineTimer((dueNs - m_clock.nsecsElapsed()) / 1000000 + 1));
    m_queue.pop_front();
    m_reading = false;
    m_changed.wakeAll();
    if (m_stopping)
        return QByteArray();
    TouchSample s = next.sample;
    s.time += m_streamStartTime;
    m_lastTime = s.time;
    QByteArray reply;
    QDataStream out(&reply, QIODevice::WriteOnly);
    out << qint32(s.x) << qint32(s.y) << quint32(s.pressure) << qint64(s.time);
    return reply;
}

QByteArray SimTouchPanel::control(const QByteArray& command)
{
    // Two spaces in a row yield an empty word, which fails as a number and brings the usage reply.
    const QList<QByteArray> words = command.trimmed().split(' ');
    if (words.value(0) != "touch" || words.size() < 4 || words.size() > 5)
        return "error: usage touch X Y MS [JITTER]";
    bool ok = true;
    int values[4] = {0, 0, 0, 0};
    for (int i = 1; i < words.size(); ++i) {
        bool good = false;
        values[i - 1] = words.at(i).toInt(&good);
        ok = ok && good && values[i - 1] >= 0;
    }
    if (!ok || values[2] > 60000)
        return "error: usage touch X Y MS [JITTER]";
    press(values[0], values[1], values[2], values[3]);
    return "ok";
}
