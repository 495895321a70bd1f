#include "simmainboard.h"

#include "platform/clock.h"
#include "platform/systempaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr quint8 kStart = 0xFC;
constexpr int kFrameSize = 5;

constexpr double kAmbient = 25.0;
constexpr double kHeatTauS = 30.0;
constexpr double kCoolTauS = 120.0;
constexpr double kRampRpmPerS = 2000.0;
constexpr double kSlowdownRpmPerS = 500.0;
constexpr int kSpeedReportMs = 200;
// The due time of an answer held until the next command.
constexpr qint64 kHeld = std::numeric_limits<qint64>::max();
constexpr int kTempReportMs = 1000;
constexpr int kDrawerReportMs = 1000;
constexpr int kDrawerMoveMs = 1500;
constexpr int kReaderPollMs = 50;
// Real milliseconds: the longest the board sleeps with nothing due.
constexpr int kQuietLookMs = 50;
// Real milliseconds: the shortest time from one report of a kind to the
// next. At the fastest time scale a 200 ms period is 20 real microseconds,
// less than a turn of the loop that writes the reports: every report was
// then overdue, and the board did nothing but write reports and the
// program's reader nothing but read them, on the cores the program shares
// with it. A tenth of a millisecond still has reports ready wherever the
// program's own command wakes the board (its first temperature comes with
// the version it asks for first), as at any slower scale.
constexpr double kShortestReportGapMs = 0.1;

// The firmware loader: start and handshake frames, and its block replies.
constexpr quint8 kLoaderStart = 0xF0;
constexpr quint8 kLoaderHandshake = 0xF1;
constexpr quint8 kLoaderBlockReply = 0xF2;
constexpr quint8 kBlockNext = 0x01;
constexpr quint8 kBlockError = 0x04;
constexpr quint8 kBlockFinished = 0x05;

enum DrawerState
{
    DrawerIn = 0,
    DrawerOut = 1,
    DrawerInFault = 2,
    DrawerOutFault = 3
};

// The commands the board answers with the identical frame.
constexpr std::array<quint8, 9> kEchoed = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x17, 0x1D, 0x31};

quint8 checksum(const QByteArray& bytes)
{
    quint8 sum = 0;
    for (char b : bytes)
        sum = static_cast<quint8>(sum + static_cast<quint8>(b));
    return sum;
}

quint16 word(quint8 d1, quint8 d2)
{
    return static_cast<quint16>((d1 << 8) | d2);
}

void makeRaw(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return;
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
}

} // namespace

SimMainBoard::SimMainBoard() = default;

SimMainBoard::~SimMainBoard()
{
    stop();
}

QByteArray SimMainBoard::frameOf(quint8 command, quint8 d1, quint8 d2)
{
    QByteArray bytes;
    for (quint8 b : {kStart, command, d1, d2})
        bytes.append(static_cast<char>(b));
    bytes.append(static_cast<char>(checksum(bytes)));
    return bytes;
}

bool SimMainBoard::start()
{
    if (m_master >= 0)
        return true;
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    char name[128] = {};
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
        ptsname_r(m_master, name, sizeof name) != 0) {
        stop();
        return false;
    }
    // Held open so that the line stays up while the program reopens it.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        stop();
        return false;
    }
    makeRaw(m_slave);
    m_linkPath = SystemPaths::map(QStringLiteral("/dev/ttymxc1"));
    QDir().mkpath(QFileInfo(m_linkPath).absolutePath());
    QFile::remove(m_linkPath);
    if (!QFile::link(QString::fromLocal8Bit(name), m_linkPath)) {
        stop();
        return false;
    }
    m_stop = false;
    m_elapsed.start();
    m_thread = std::thread([this] { loop(); });
    return true;
}

void SimMainBoard::stop()
{
    m_stop = true;
    m_wake.wake();
    if (m_thread.joinable())
        m_thread.join();
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink())
        QFile::remove(m_linkPath);
    for (int* fd : {&m_slave, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

QList<QByteArray> SimMainBoard::receivedFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_frames;
}

QByteArray SimMainBoard::receivedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_bytes;
}

int SimMainBoard::countReceived(const QByteArray& frame) const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_frames.count(frame));
}

void SimMainBoard::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_frames.clear();
    m_bytes.clear();
}

void SimMainBoard::setFirmwareVersion(quint8 major, quint8 minor)
{
    m_versionWord = word(major, minor);
}

void SimMainBoard::setOpticalState(int sensor, quint8 state)
{
    if (sensor >= 1 && sensor <= 4)
        m_opticalStates[sensor - 1] = state;
}

void SimMainBoard::setTempItemState(int item, quint8 state)
{
    if (item >= 1 && item <= 5)
        m_tempItemStates[item - 1] = state;
}

quint8 SimMainBoard::tempItemState(int item) const
{
    return item >= 1 && item <= 5 ? m_tempItemStates[item - 1].load() : 0;
}

qint64 SimMainBoard::boardMs() const
{
    return static_cast<qint64>(m_elapsed.nsecsElapsed() / 1e6 / Clock::timeScale());
}

// The board sleeps until its next answer or report is due or the program
// writes, as a board's firmware does, rather than looking every millisecond:
// at the tests' time scale its reports come every few milliseconds anyway,
// and with them off it would wake a thousand times a second for nothing. A
// setting changed from another thread is seen within a quiet look.
void SimMainBoard::loop()
{
    pthread_setname_np(pthread_self(), "SimMainBoard");
    m_wake.clear();
    while (!m_stop) {
        pollfd pfd[2] = {{m_master, POLLIN, 0}, {m_wake.fd(), POLLIN, 0}};
        const int ready = ::poll(pfd, m_wake.fd() >= 0 ? 2 : 1, msToNextDue(boardMs()));
        // The heater and rotor move on up to now before a query is answered.
        advance(boardMs());
        if (ready > 0 && (pfd[0].revents & POLLIN)) {
            char buffer[1024];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                receive(QByteArray(buffer, static_cast<int>(n)));
        }
        const qint64 now = boardMs();
        advance(now);
        flushAnswers(now);
        sendReports(now);
    }
}

// Real milliseconds to the next answer, drawer arrival, restart end or
// report, at most a quiet look.
int SimMainBoard::msToNextDue(qint64 now) const
{
    qint64 due = std::numeric_limits<qint64>::max();
    {
        QMutexLocker lock(&m_mutex);
        // They leave in their order, as flushAnswers() takes them.
        if (!m_answers.isEmpty())
            due = m_answers.first().due;
    }
    if (m_drawerDone >= 0)
        due = std::min(due, m_drawerDone);
    if (restarting())
        due = std::min(due, m_restartUntil.load());
    else if (m_reportsEnabled && !m_loader)
        due = std::min({due, m_nextSpeedReport, m_nextTempReport, m_nextDrawerReport});
    if (due == std::numeric_limits<qint64>::max())
        return kQuietLookMs;
    const double realMs = std::ceil(static_cast<double>(due - now) * Clock::timeScale());
    return static_cast<int>(std::clamp(realMs, 0.0, static_cast<double>(kQuietLookMs)));
}

// Frames are cut like the board's firmware does: hunt for 0xFC, take five
// bytes, drop the start byte when the checksum is wrong. The loader takes
// its length-prefixed firmware blocks besides its two command frames.
void SimMainBoard::receive(const QByteArray& bytes)
{
    QList<QByteArray> units;
    {
        QMutexLocker lock(&m_mutex);
        m_bytes.append(bytes);
        m_rx.append(bytes);
        QByteArray unit;
        while (takeUnit(&unit)) {
            if (unit.size() == kFrameSize)
                m_frames.append(unit);
            units.append(unit);
        }
    }
    for (const QByteArray& unit : units) {
        if (m_answersOneLate)
            releaseHeldAnswers();
        if (unit.size() == kFrameSize)
            handle(unit);
        else
            handleBlock(unit);
    }
}

bool SimMainBoard::takeUnit(QByteArray* unit)
{
    for (;;) {
        const int start = static_cast<int>(m_rx.indexOf(static_cast<char>(kStart)));
        if (start < 0) {
            m_rx.clear();
            return false;
        }
        m_rx.remove(0, start);
        if (m_rx.size() < 3)
            return false;
        const auto second = static_cast<quint8>(m_rx.at(1));
        if (m_loader && second != kLoaderStart && second != kLoaderHandshake) {
            const int size =
                3 + word(static_cast<quint8>(m_rx.at(1)), static_cast<quint8>(m_rx.at(2)));
            if (m_rx.size() < size)
                return false;
            *unit = m_rx.left(size);
            m_rx.remove(0, size);
            return true;
        }
        if (m_rx.size() < kFrameSize)
            return false;
        if (checksum(m_rx.left(4)) == static_cast<quint8>(m_rx.at(4))) {
            *unit = m_rx.left(kFrameSize);
            m_rx.remove(0, kFrameSize);
            return true;
        }
        m_rx.remove(0, 1);
    }
}

// A firmware block: 0xFC, length, 0x01, address, data, and the 16-bit sum
// of the bytes from 0x01 to the last data byte. The block without data at
// the configuration address ends the update.
void SimMainBoard::handleBlock(const QByteArray& block)
{
    if (m_silent)
        return;
    const QByteArray body = block.mid(3, block.size() - 5);
    quint16 sum = 0;
    for (char b : body)
        sum = static_cast<quint16>(sum + static_cast<quint8>(b));
    const quint16 check = word(static_cast<quint8>(block.at(block.size() - 2)),
                               static_cast<quint8>(block.at(block.size() - 1)));
    if (body.size() < 5 || sum != check) {
        answer(frameOf(kLoaderBlockReply, 0, kBlockError));
        return;
    }
    const QByteArray address = body.mid(1, 4);
    if (body.size() == 5 && address == QByteArray::fromHex("00f80000")) {
        m_loader = false;
        if (m_flashedVersion >= 0)
            m_versionWord = static_cast<quint16>(m_flashedVersion.load());
        answer(frameOf(kLoaderBlockReply, 0, kBlockFinished));
        return;
    }
    int status = kBlockNext;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_loaderReplies.isEmpty())
            status = m_loaderReplies.takeFirst();
        if (status == kBlockNext)
            m_flashedRows.insert(qFromBigEndian<quint32>(address.constData()), body.mid(5));
    }
    if (status == 0)
        return;
    if (status == kBlockNext)
        ++m_flashedBlocks;
    answer(frameOf(kLoaderBlockReply, 0, static_cast<quint8>(status)));
}

QMap<quint32, QByteArray> SimMainBoard::flashedRows() const
{
    QMutexLocker lock(&m_mutex);
    return m_flashedRows;
}

void SimMainBoard::queueLoaderReplies(const QList<int>& statuses)
{
    QMutexLocker lock(&m_mutex);
    m_loaderReplies = statuses;
}

void SimMainBoard::setFlashedVersion(int major, int minor)
{
    m_flashedVersion = (major << 8) | minor;
}

bool SimMainBoard::isEchoed(quint8 command) const
{
    return std::find(kEchoed.begin(), kEchoed.end(), command) != kEchoed.end();
}

void SimMainBoard::handle(const QByteArray& frame)
{
    const auto command = static_cast<quint8>(frame.at(1));
    const auto d1 = static_cast<quint8>(frame.at(2));
    const auto d2 = static_cast<quint8>(frame.at(3));
    if (m_silent || restarting())
        return;
    if (handleRestart(command, d1, d2))
        return;
    if (m_dropCommands > 0) {
        --m_dropCommands;
        return;
    }
    handleMotor(command, d1, d2);
    handleHeater(command, d1, d2);
    handleDrawer(command, d1, d2);
    handleQuery(command, d1, d2);
    if (isEchoed(command))
        answer(frame);
}

bool SimMainBoard::restarting() const
{
    return m_restartUntil != -1;
}

bool SimMainBoard::handleRestart(quint8 command, quint8 d1, quint8 d2)
{
    if (command != 0xB1 || d1 != 0x1B || d2 != 0xB1)
        return false;
    ++m_restarts;
    m_running = false;
    m_heaterOn = false;
    m_speed = 0.0;
    {
        QMutexLocker lock(&m_mutex);
        m_answers.clear();
    }
    const int ms = m_restartMs;
    m_restartUntil = ms < 0 ? -2 : boardMs() + ms;
    return true;
}

// Back from a restart: the firmware announces its version, then reports as before.
void SimMainBoard::endRestart(qint64 now)
{
    const qint64 until = m_restartUntil;
    if (until < 0 || now < until)
        return;
    m_restartUntil = -1;
    answer(frameOf(0xA1, m_versionWord >> 8, m_versionWord & 0xFF));
}

void SimMainBoard::handleMotor(quint8 command, quint8 d1, quint8 d2)
{
    const int value = word(d1, d2);
    switch (command) {
    case 0x10:
    case 0x16:
        m_running = false;
        break;
    case 0x11:
        runRotor();
        break;
    case 0x12:
        m_direction = 1;
        break;
    case 0x13:
        m_direction = 0;
        break;
    case 0x14:
        m_setSpeed = value;
        break;
    case 0x15:
        m_setSpeed = std::max(0, m_setSpeed - value);
        break;
    case 0x17:
        m_setSpeed = m_setSpeed + value;
        break;
    case 0x1D:
        m_direction = d1;
        m_setSpeed = d2 * 25;
        runRotor();
        break;
    case 0x20:
        m_angleOffset = d2;
        break;
    default:
        break;
    }
}

void SimMainBoard::runRotor()
{
    if (m_standingRuns > 0)
        --m_standingRuns;
    else
        m_running = true;
}

void SimMainBoard::handleHeater(quint8 command, quint8 d1, quint8 d2)
{
    switch (command) {
    case 0x30:
        m_heaterOn = false;
        break;
    case 0x31:
        m_targetTemperature = word(d1, d2) / 100.0;
        m_heaterOn = true;
        break;
    case 0x3B:
        m_fanOn = d2 != 0;
        break;
    case 0x3D:
        m_tempAdjust = static_cast<qint16>(word(d1, d2));
        answer(frameOf(0x3E, 0xFF, 0xFF));
        break;
    default:
        break;
    }
}

void SimMainBoard::handleDrawer(quint8 command, quint8, quint8)
{
    if (command != 0x40 && command != 0x41)
        return;
    m_drawerTarget = command == 0x40 ? DrawerIn : DrawerOut;
    m_drawerDone = boardMs() + kDrawerMoveMs;
}

void SimMainBoard::handleQuery(quint8 command, quint8 d1, quint8 d2)
{
    switch (command) {
    case 0x21:
        answer(frameOf(0x22, 0, m_angleOffset));
        break;
    case 0x32:
        if (d1 >= 1 && d1 <= 5)
            answer(frameOf(0x33, d1, m_tempItemStates[d1 - 1]));
        break;
    case 0x3C:
        answer(frameOf(0x3E, static_cast<quint8>(static_cast<quint16>(m_tempAdjust) >> 8),
                       static_cast<quint8>(m_tempAdjust & 0xFF)));
        break;
    case 0x42:
        if (d1 >= 1 && d1 <= 4)
            answer(frameOf(0x43, d1, m_opticalStates[d1 - 1]));
        break;
    case 0xA0:
        answer(frameOf(0xA1, m_versionWord >> 8, m_versionWord & 0xFF));
        break;
    case 0xE2: {
        const int duty = speed() / 4;
        answer(frameOf(0xE3, static_cast<quint8>(duty >> 8), static_cast<quint8>(duty)));
        break;
    }
    case 0xE8:
        answer(frameOf(0xE9, m_motorTypeValue >> 8, m_motorTypeValue & 0xFF));
        break;
    case kLoaderStart:
        if (d1 == 0x3C && d2 == 0xC3) {
            m_loader = true;
            answer(frameOf(kLoaderHandshake, 0xC3, 0x3C));
        }
        break;
    case kLoaderHandshake:
        if (d1 == 0xC3 && d2 == 0x3C)
            answer(frameOf(kLoaderHandshake, 0xC3, 0x3C));
        break;
    default:
        break;
    }
}

void SimMainBoard::answer(const QByteArray& frame)
{
    QByteArray bytes = frame;
    if (m_corruptAnswers > 0) {
        --m_corruptAnswers;
        bytes[4] = static_cast<char>(bytes.at(4) + 1);
    }
    QMutexLocker lock(&m_mutex);
    m_answers.append({m_answersOneLate ? kHeld : boardMs() + m_answerDelayMs, bytes});
}

void SimMainBoard::releaseHeldAnswers()
{
    const qint64 now = boardMs();
    QMutexLocker lock(&m_mutex);
    for (Outgoing& outgoing : m_answers) {
        if (outgoing.due == kHeld)
            outgoing.due = now;
    }
}

void SimMainBoard::flushAnswers(qint64 now)
{
    QList<QByteArray> due;
    {
        QMutexLocker lock(&m_mutex);
        while (!m_answers.isEmpty() && m_answers.first().due <= now)
            due.append(m_answers.takeFirst().bytes);
    }
    for (const QByteArray& bytes : due)
        sendFrame(bytes);
}

void SimMainBoard::report(quint8 command, quint16 value)
{
    sendFrame(frameOf(command, static_cast<quint8>(value >> 8), static_cast<quint8>(value)));
}

void SimMainBoard::sendFrame(const QByteArray& frame)
{
    if (!m_splitFrames) {
        if (::write(m_master, frame.constData(), frame.size()) != frame.size())
            ++m_unsentFrames;
        return;
    }
    // The gap spans several polls of the program's reader.
    const int gapMs = 3 * Clock::scaled(kReaderPollMs) + 1;
    [[maybe_unused]] ssize_t n = ::write(m_master, frame.constData(), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    n = ::write(m_master, frame.constData() + 2, frame.size() - 2);
}

// Heater: a first-order approach to the set point (or to the room when
// off). Rotor: a linear ramp to the set speed (or to a stop).
void SimMainBoard::advance(qint64 now)
{
    const double dt = (now - m_lastAdvance) / 1000.0;
    m_lastAdvance = now;
    if (dt <= 0)
        return;
    const double goal = m_heaterOn ? m_targetTemperature.load() : kAmbient;
    const double tau = m_heaterOn ? kHeatTauS : kCoolTauS;
    const double t = m_temperature;
    m_temperature = t + (goal - t) * (1.0 - std::exp(-dt / tau));

    const int driven = m_drivenSpeed;
    const double target = !m_running ? 0.0 : driven >= 0 ? driven : m_setSpeed.load();
    const double rate = m_running ? kRampRpmPerS : kSlowdownRpmPerS;
    const double s = m_speed;
    const double step = rate * dt;
    m_speed = s < target ? std::min(target, s + step) : std::max(target, s - step);

    if (m_drawerDone >= 0 && now >= m_drawerDone) {
        m_drawerDone = -1;
        const bool in = m_drawerTarget == DrawerIn;
        m_drawerState = m_drawerFault ? (in ? DrawerInFault : DrawerOutFault) : m_drawerTarget;
        m_nextDrawerReport = now;
    }
}

// The loader sends no reports: the board's firmware is not running.
// A report period in board time, at least the shortest real gap.
qint64 SimMainBoard::reportPeriod(int ms)
{
    return std::max<qint64>(ms, std::llround(kShortestReportGapMs / Clock::timeScale()));
}

void SimMainBoard::sendReports(qint64 now)
{
    endRestart(now);
    if (!m_reportsEnabled || m_loader || restarting())
        return;
    if (now >= m_nextSpeedReport) {
        m_nextSpeedReport = now + reportPeriod(kSpeedReportMs);
        const int stuck = m_stuckSpeed;
        report(0x1A, static_cast<quint16>(stuck >= 0 ? stuck : speed()));
    }
    if (now >= m_nextTempReport) {
        m_nextTempReport = now + reportPeriod(kTempReportMs);
        const double override = m_temperatureOverride;
        const double t1 = std::isnan(override) ? m_temperature.load() : override;
        report(0x34, static_cast<quint16>(std::lround(t1 * 100)));
        report(0x35, static_cast<quint16>(std::lround((m_temperature + 0.4) * 100)));
        report(0x36, static_cast<quint16>(std::lround(kAmbient * 100)));
    }
    if (now >= m_nextDrawerReport) {
        m_nextDrawerReport = now + reportPeriod(kDrawerReportMs);
        report(0x45, static_cast<quint16>(m_drawerState));
    }
}
