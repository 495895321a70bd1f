/*
 * Reads raw touch samples on a thread of its own, turns them into press and release signals, and
 * computes the touch calibration from them. While a finger is down, handleSample() stores the
 * samples in the table of the current target; getpost() later checks that table's median against
 * the target's window, and performCalibration() fits all five medians and writes the result.
 * Start() and run() share the stop and looping flags under m_loopMutex, so at most one loop runs.
 * The idle timer is driven through setIdleTimer(), since the loop runs on another thread than the
 * timer.
 */
#include "tsreadrawthread.h"

#include "common/processinstance.h"
#include "platform/clock.h"
#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

#include <sys/select.h>

namespace {

ProcessInstance<TsReadRawThread> g_instance{&TsReadRawThread::resetInstanceForTest};

constexpr int kIdleMs = 10000;
constexpr qint64 kLongPressMs = 1500;
constexpr qint64 kStartupLongPressMs = 10000;
// Last slot after which the count still moves on. The count therefore ends at 127, and the tables
// need at least 128 slots.
constexpr int kLastCountedSlot = 126;
const char* const kPointercal = "/etc/pointercal";

// One calibration point: where it is shown and which raw values count as a hit. getpost() uses the
// position as the index into the table below, so the rows must keep the order of the enum values.
struct Target
{
    TsReadRawThread::CalibrationPosition position;
    int screenX;
    int screenY;
    int xMin, xMax, yMin, yMax;
};

// The five targets in calibration order, with the raw window each press
// must land in (the expected raw point +-20).
const Target kTargets[5] = {
    {TsReadRawThread::TopLeft, 50, 50, TsReadRawThread::X1_MIN, TsReadRawThread::X1_MAX,
     TsReadRawThread::Y1_MIN, TsReadRawThread::Y1_MAX},
    {TsReadRawThread::TopRight, 430, 50, TsReadRawThread::X2_MIN, TsReadRawThread::X2_MAX,
     TsReadRawThread::Y2_MIN, TsReadRawThread::Y2_MAX},
    {TsReadRawThread::BottomRight, 430, 222, TsReadRawThread::X3_MIN, TsReadRawThread::X3_MAX,
     TsReadRawThread::Y3_MIN, TsReadRawThread::Y3_MAX},
    {TsReadRawThread::BottomLeft, 50, 222, TsReadRawThread::X4_MIN, TsReadRawThread::X4_MAX,
     TsReadRawThread::Y4_MIN, TsReadRawThread::Y4_MAX},
    {TsReadRawThread::Center, 240, 136, TsReadRawThread::X5_MIN, TsReadRawThread::X5_MAX,
     TsReadRawThread::Y5_MIN, TsReadRawThread::Y5_MAX},
};

// A float coefficient times the scaling, truncated as a C cast does; false
// when it does not fit an int.
bool toCoefficient(float value, int* out)
{
    // The upper bound is 2^31 and is itself excluded, because a float cannot hold 2^31 - 1
    // exactly; -2^31 still fits an int. Converting a value outside the range, or one that is not
    // finite, would be undefined behaviour.
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f)
        return false;
    *out = static_cast<int>(value);
    return true;
}

} // namespace

TsReadRawThread* TsReadRawThread::Instance()
{
    return g_instance.get([] { return new TsReadRawThread; });
}

void TsReadRawThread::resetInstanceForTest()
{
    TsReadRawThread* reader = g_instance.take();
    if (!reader)
        return;
    reader->Stop();
    // Destroying a QThread that still runs aborts the program, so a loop that has not ended within
    // 5 seconds is left alone and its object is not deleted.
    if (!reader->wait(5000)) {
        qWarning() << "touch reader still reading; left running";
        return;
    }
    delete reader;
}

TsReadRawThread::TsReadRawThread() : m_cal{}, m_current{}, m_previous{}, m_tables{}
{
    // The screen points go to two places: the map that the calibration screen asks for its target,
    // and the screen side of the fit. The raw side is filled in by performCalibration().
    for (int j = 0; j < 5; ++j) {
        m_targets.insert(kTargets[j].position, qMakePair(kTargets[j].screenX, kTargets[j].screenY));
        m_cal.xfb[j] = kTargets[j].screenX;
        m_cal.yfb[j] = kTargets[j].screenY;
    }
    m_idleTimer.setParent(this);
    m_idleTimer.setObjectName(QStringLiteral("idleTimer"));
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &TsReadRawThread::Slots_timerOut);
    m_source = TouchSource::open();
    if (!m_source)
        qWarning() << "cannot open the touch device";
}

TsReadRawThread::~TsReadRawThread()
{
    // The timer is a member, not a heap object, so it leaves the parent's list of children before
    // it is destroyed.
    m_idleTimer.setParent(nullptr);
}

void TsReadRawThread::Start(bool startupMode)
{
    m_pause = false;
    m_startupLongPress = false;
    m_startupMode = startupMode;
    {
        QMutexLocker lock(&m_loopMutex);
        m_stop = false;
        // A loop that has not yet noticed an earlier Stop() simply carries on, as m_stop is false
        // again. If it has already given up, wait() lets the old thread finish first, because
        // start() does nothing on a running thread. The loop no longer needs the mutex by then, so
        // waiting under the lock cannot block it.
        if (!m_looping) {
            wait();
            m_looping = true;
            start(QThread::InheritPriority);
        }
    }
    setIdleTimer(true);
}

void TsReadRawThread::Pause()
{
    // The thread stays alive and looks at this flag every 10 ms; a sample already being read is
    // still handled. Start() lifts the pause.
    m_pause = true;
}

void TsReadRawThread::Stop()
{
    m_idleTimer.stop();
    // Only a request: the loop ends when it next gets to its check, so a caller that needs it
    // finished must wait() as well.
    m_stop = true;
}

// Throws away the samples already waiting. The result is 0 when nothing was waiting or no device
// is open, 1 when samples were dropped and -1 when a read failed.
int TsReadRawThread::clearbuf()
{
    const int fd = m_source ? m_source->descriptor() : -1;
    int result = 0;
    while (fd >= 0) {
        // The set and the timeout are built anew on each pass because select() may change both;
        // the zero timeout makes it a poll that does not block.
        fd_set pending;
        FD_ZERO(&pending);
        FD_SET(fd, &pending);
        timeval none{0, 0};
        if (select(fd + 1, &pending, nullptr, nullptr, &none) <= 0)
            break;
        TouchSample scratch;
        result = m_source->readRaw(&scratch) ? 1 : -1;
        if (result < 0)
            break;
    }
    return result;
}

void TsReadRawThread::Slots_timerOut()
{
    m_idleTimer.stop();
    emit Signals_touchScreenLongNoPressed();
}

// The idle timer belongs to the GUI thread; the loop hands it over.
void TsReadRawThread::setIdleTimer(bool running)
{
    // A QTimer may be started and stopped only from its own thread. With AutoConnection the call
    // runs at once when made on that thread and is queued to it when made from the loop.
    QMetaObject::invokeMethod(
        this,
        [this, running] {
            if (running)
                m_idleTimer.start(Clock::scaled(kIdleMs));
            else
                m_idleTimer.stop();
        },
        Qt::AutoConnection);
}

void TsReadRawThread::run()
{
    if (!m_source) {
        QMutexLocker lock(&m_loopMutex);
        m_looping = false;
        return;
    }
    // Touches queued up before the start are dropped, and the state left by an earlier run is
    // cleared, so neither is taken for a new press.
    clearbuf();
    m_current = TouchSample();
    m_previous = TouchSample();
    m_startupLongPress = false;
    m_recording = false;
    m_count = 0;
    for (;;) {
        {
            // m_looping is cleared under the same lock that read m_stop. Start() thus finds either
            // a loop that will still see its change or one that has ended, never something in
            // between.
            QMutexLocker lock(&m_loopMutex);
            if (m_stop) {
                m_looping = false;
                return;
            }
        }
        if (m_pause) {
            msleep(10);
            continue;
        }
        // A device that keeps failing is not polled flat out.
        if (!m_source->readRaw(&m_current)) {
            msleep(100);
            continue;
        }
        handleSample();
    }
}

// Compares the pressure with that of the previous sample: from zero to non-zero is a press, back
// to zero a release, anything else a continued touch or none. The press sample is recorded as slot
// 0; the release sample is not, as recording is already off by then.
void TsReadRawThread::handleSample()
{
    if (m_current.pressure != 0 && m_previous.pressure == 0) {
        emit Signals_touchScreenPressed();
        m_count = 0;
        m_recording = true;
        m_pressTime = m_current.time;
        setIdleTimer(false);
    } else if (m_current.pressure == 0 && m_previous.pressure != 0) {
        m_recording = false;
        // Sample times are in microseconds here, so the difference is divided by 1000. Held for
        // 1600000, a press counts as 1600 ms and emits Clicked; exactly 1500 ms still emits
        // Released.
        const qint64 heldMs = (m_current.time - m_pressTime) / 1000;
        if (m_startupMode && heldMs > kStartupLongPressMs)
            m_startupLongPress = true;
        if (heldMs > kLongPressMs)
            emit Signals_touchScreenClicked();
        else
            emit Signals_touchScreenReleased();
        setIdleTimer(true);
    }
    m_previous = m_current;
    // Read once, so the range check and the index below use the same value even if the position is
    // changed meanwhile.
    const int position = m_position;
    if (m_recording && position >= TopLeft && position <= Center) {
        m_tables[position][m_count] = m_current;
        // Once the count is 127 it stays there, and a longer press keeps overwriting that slot
        // with its newest sample.
        if (m_count <= kLastCountedSlot)
            ++m_count;
    }
}

TouchSample TsReadRawThread::recordedSample(CalibrationPosition position, int slot) const
{
    if (position < TopLeft || position > Center || slot < 0 || slot >= SAMPLE_SLOTS)
        return TouchSample();
    return m_tables[position][slot];
}

// Takes the median of x and of y separately, each as the mean of the two middle values, cut to a
// whole number: 501 and 504 give 502. The two halves may come from different samples. The table is
// sorted in place, so its slots are no longer in time order afterwards, and all slots count, not
// just those the last press filled.
QPair<int, int> TsReadRawThread::medianPoint(TouchSample* table)
{
    const int lower = SAMPLE_SLOTS / 2 - 1;
    const int upper = SAMPLE_SLOTS / 2;
    std::sort(table, table + SAMPLE_SLOTS,
              [](const TouchSample& a, const TouchSample& b) { return a.x < b.x; });
    const int x = (table[lower].x + table[upper].x) / 2;
    std::sort(table, table + SAMPLE_SLOTS,
              [](const TouchSample& a, const TouchSample& b) { return a.y < b.y; });
    const int y = (table[lower].y + table[upper].y) / 2;
    return qMakePair(x, y);
}

bool TsReadRawThread::getpost(CalibrationPosition position)
{
    if (position < TopLeft || position > Center)
        return false;
    const Target& t = kTargets[position];
    const QPair<int, int> median = medianPoint(m_tables[position]);
    // The window's edges count as hits.
    return median.first >= t.xMin && median.first <= t.xMax && median.second >= t.yMin &&
           median.second <= t.yMax;
}

// Written as tslib's ts_calibrate evaluates it, in float and left to right;
// this file is built without floating-point contraction so that every host
// and the device round alike.
bool TsReadRawThread::fitCalibration(Calibration* cal)
{
    // Sums for a least-squares fit of screen = constant + p * x + q * y over the five raw points.
    float n = 0, x = 0, y = 0, x2 = 0, y2 = 0, xy = 0;
    for (int j = 0; j < 5; ++j) {
        n += 1.0f;
        x += float(cal->x[j]);
        y += float(cal->y[j]);
        x2 += float(cal->x[j] * cal->x[j]);
        y2 += float(cal->y[j] * cal->y[j]);
        xy += float(cal->x[j] * cal->y[j]);
    }
    const float det = n * (x2 * y2 - xy * xy) + x * (xy * y - x * y2) + y * (x * xy - y * x2);
    // A determinant near zero means the raw points lie about on one line or coincide, which leaves
    // the plane undetermined; dividing by it would give useless coefficients.
    if (double(det) < 0.1 && double(det) > -0.1)
        return false;
    // The matrix of sums is symmetric, so these six values are its whole inverse.
    const float a = (x2 * y2 - xy * xy) / det;
    const float b = (xy * y - x * y2) / det;
    const float c = (x * xy - y * x2) / det;
    const float e = (n * y2 - y * y) / det;
    const float f = (x * y - n * xy) / det;
    const float i = (n * x2 - x * x) / det;
    const float scaling = 65536.0f;
    const int* screens[2] = {cal->xfb, cal->yfb};
    for (int axis = 0; axis < 2; ++axis) {
        const int* fb = screens[axis];
        float z = 0, zx = 0, zy = 0;
        for (int j = 0; j < 5; ++j) {
            z += float(fb[j]);
            zx += float(fb[j] * cal->x[j]);
            zy += float(fb[j] * cal->y[j]);
        }
        // The x axis fills a[0] to a[2] and the y axis a[3] to a[5], each as constant, x factor, y
        // factor. After a false return some of them may already be overwritten.
        int* out = cal->a + 3 * axis;
        if (!toCoefficient((a * z + b * zx + c * zy) * scaling, &out[0]) ||
            !toCoefficient((b * z + e * zx + f * zy) * scaling, &out[1]) ||
            !toCoefficient((c * z + f * zx + i * zy) * scaling, &out[2]))
            return false;
    }
    // The common divisor of the six whole-number coefficients: a factor of 0.5 is held as 32768.
    cal->a[6] = int(scaling);
    return true;
}

QByteArray TsReadRawThread::pointercalText(const Calibration& cal)
{
    // The file wants the constant of each axis after its two factors, so the order differs from
    // the array's: {10, 1, 2, 20, 3, 4, 65536} becomes "1 2 10 3 4 20 65536".
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(cal.a[1])
        .arg(cal.a[2])
        .arg(cal.a[0])
        .arg(cal.a[4])
        .arg(cal.a[5])
        .arg(cal.a[3])
        .arg(cal.a[6])
        .toLatin1();
}

// Takes the medians of all five tables anew, whatever getpost() said about them. True means that
// the fit worked and the file was written; without a fit the old file stays as it is.
bool TsReadRawThread::performCalibration()
{
    for (int j = 0; j < 5; ++j) {
        const QPair<int, int> median = medianPoint(m_tables[j]);
        m_cal.x[j] = median.first;
        m_cal.y[j] = median.second;
    }
    if (!fitCalibration(&m_cal)) {
        qWarning() << "touch calibration: the five points give no fit";
        return false;
    }
    // Written whole or not at all: tslib reads this file at every start.
    const QString path = SystemPaths::map(QString::fromLatin1(kPointercal));
    QString error;
    const bool ok = SaveFile::writeWhole(path, pointercalText(m_cal), &error,
                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                                             QFileDevice::ReadOther);
    if (!ok)
        qWarning() << "touch calibration: cannot write" << path << error;
    return ok;
}
