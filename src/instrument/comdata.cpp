/*
 * Runs the serial link to the main board. Writers send under m_linkMutex, while the object's own
 * thread reads in run() and unpack() rebuilds frames of a start byte, a command, two data bytes
 * and a checksum. A frame with a good checksum goes first to receiveFrame, which serves echo
 * matching, and then to dispatch(), which stores its values and emits signals. The getters return
 * the last stored value, or a fixed default before the first answer.
 */
#include "comdata.h"

#include "common/processinstance.h"
#include "instrument/motorctl.h"
#include "platform/clock.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace MainBoard {

namespace {

// Every byte the board sends: echoes, replies and unsolicited reports.
constexpr std::array<quint8, 26> kReplyCommands = {
    BldcHalt,         BldcRun,          BldcClockwise,   BldcAnticlockwise, BldcSetSpeed,
    BldcSpeedDown,    BldcSpeedUp,      BldcRunDirected, SetTemperature,    RotateStateReport,
    SpeedReport,      AngleOffsetReply, StatusReport,    TempStateReply,    Temp1Report,
    Temp2Report,      Temp3Report,      TempAdjustReply, OpticalReply,      DrawerStateReport,
    StatusReport2,    VersionReply,     DutyReply,       MotorTypeReply,    UpdateHandshake,
    UpdateBlockReply,
};

} // namespace

QByteArray payload(quint8 command, quint16 value)
{
    // High byte first: 0x1234 is sent as 0x12, 0x34, the order in which word() joins them again.
    return payload(command, static_cast<quint8>(value >> 8), static_cast<quint8>(value & 0xFF));
}

QByteArray payload(quint8 command, quint8 d1, quint8 d2)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(command));
    bytes.append(static_cast<char>(d1));
    bytes.append(static_cast<char>(d2));
    return bytes;
}

QByteArray frame(const QByteArray& payload)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(kFrameStart));
    bytes.append(payload);
    // The checksum covers the start byte too, as bytes already holds it; unpack() sums the same
    // range.
    bytes.append(Comdata::GetCK(bytes));
    return bytes;
}

bool isReplyCommand(quint8 command)
{
    // unpack() drops a start byte not followed by one of these, so a new command from the board
    // has to be added to the table or its frames never arrive.
    return std::find(kReplyCommands.begin(), kReplyCommands.end(), command) != kReplyCommands.end();
}

} // namespace MainBoard

using namespace MainBoard;

namespace {

constexpr int kLinkPauseMs = 50;
constexpr int kPollMs = 50;
constexpr int kReadMax = 1024;
constexpr int kHistory = 3;
constexpr double kNotReported = 255.0;
const QString kStatusIdle = QStringLiteral(" ");

quint16 word(quint8 d1, quint8 d2)
{
    return static_cast<quint16>((d1 << 8) | d2);
}

QByteArray record(std::initializer_list<quint8> bytes)
{
    QByteArray out;
    for (quint8 b : bytes)
        out.append(static_cast<char>(b));
    return out;
}

template <typename T> void appendKeepingLast(Shared<QVector<T>>& list, T value)
{
    list.update([value](QVector<T>& values) {
        // Drops the oldest before adding: 5, 6, 7 and a new 8 become 6, 7, 8.
        if (values.size() >= kHistory)
            values.removeFirst();
        values.append(value);
    });
}

} // namespace

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<Comdata> s_instance{&Comdata::resetInstanceForTest};

} // namespace

Comdata* Comdata::Instance()
{
    return s_instance.get([] { return new Comdata; });
}

void Comdata::resetInstanceForTest()
{
    delete s_instance.take();
}

Comdata::Comdata() : m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // These defaults match what the getters return for a number out of range, so "not reported
    // yet" and "no such item" look alike.
    for (auto& state : m_tempStates)
        state = 2;
    for (auto& t : m_temperatures)
        t = kNotReported;
    for (auto& state : m_opticalStates)
        state = 0xFF;
    // Comes last because it starts the reader thread, which may write to the fields set above.
    startCom();
}

Comdata::~Comdata()
{
    // The flag is set before the wake, so the woken reader sees it and leaves its loop. The port
    // and the descriptor are closed only after wait(), when the thread no longer uses them.
    m_stop = true;
    // An eventfd takes an eight-byte integer, hence the quint64.
    const quint64 one = 1;
    if (m_wakeFd >= 0 && ::write(m_wakeFd, &one, sizeof one) < 0)
        qWarning() << "main board link: cannot wake the reader:" << strerror(errno);
    wait();
    m_port.close();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool Comdata::startCom()
{
    if (m_port.isOpen()) {
        qDebug() << "is aready opened!";
        return false;
    }
    if (!m_port.open(QStringLiteral("/dev/ttymxc1"), 19200, true)) {
        qDebug() << "serial port  open erro!";
        return false;
    }
    // Cleared before start(), or run() would end at once after an earlier stop.
    m_stop = false;
    start(QThread::InheritPriority);
    return true;
}

bool Comdata::isOpen() const
{
    return m_port.isOpen();
}

void Comdata::writeLocked(const QByteArray& bytes, bool pause)
{
    QMutexLocker lock(&m_linkMutex);
    if (m_port.isOpen())
        m_port.write(bytes);
    // Slept with the lock held, so that no other writer can send within the pause.
    if (pause)
        Clock::sleep(kLinkPauseMs);
}

void Comdata::writeMyCom(QByteArray& payload)
{
    writeLocked(frame(payload), true);
}

void Comdata::writeRawData(QByteArray& bytes)
{
    // The bytes are already framed and no pause follows; CLS_ComCycleThread waits for the echo
    // instead.
    writeLocked(bytes, false);
}

void Comdata::writeMyCom_updateHardware(QByteArray& bytes)
{
    writeLocked(bytes, true);
}

QString Comdata::command_back()
{
    QMutexLocker lock(&m_statusMutex);
    const QString status = m_updateStatus;
    // Reading uses the status up: a second call returns a single space until the board reports
    // again.
    m_updateStatus = kStatusIdle;
    return status;
}

char Comdata::GetCK(QByteArray bytes)
{
    quint8 sum = 0;
    // The sum wraps at 256: 0xF0 and 0x20 add up to 0x110 and give 0x10.
    for (char b : bytes)
        sum = static_cast<quint8>(sum + static_cast<quint8>(b));
    return static_cast<char>(sum);
}

bool Comdata::close()
{
    QMutexLocker lock(&m_linkMutex);
    m_port.close();
    return true;
}

quint32 Comdata::tempStateAnswers(int item) const
{
    // Items count from 1, the array from 0. An item outside 1 to 5 has 0 answers.
    return item >= 1 && item <= 5 ? m_tempStateAnswers[item - 1].load() : 0;
}

uchar Comdata::tempState(int item) const
{
    return item >= 1 && item <= 5 ? m_tempStates[item - 1].load() : 2;
}

double Comdata::temperature(int number) const
{
    return number >= 1 && number <= 3 ? m_temperatures[number - 1].load() : kNotReported;
}

uchar Comdata::opticalState(int sensor) const
{
    return sensor >= 1 && sensor <= 4 ? m_opticalStates[sensor - 1].load() : 0xFF;
}

QByteArray Comdata::readMyCom()
{
    return m_port.read(kReadMax);
}

void Comdata::run()
{
    // The board's bytes are taken as they come, with a look every 50 ms at
    // the latest. The look is not scaled to the instrument's time: the wait
    // ends with the line's first byte, so its length changes nothing the
    // board sees, and a scaled look lasts a millisecond at small time scales,
    // which woke the reader a thousand times a second on a quiet line. The
    // destructor's wake ends a look at once.
    while (!m_stop) {
        const QDeadlineTimer look(kPollMs);
        QByteArray bytes;
        if (m_port.waitReadable(kPollMs, m_wakeFd))
            bytes = readMyCom();
        if (!bytes.isEmpty()) {
            unpack(bytes);
        } else if (!m_stop) {
            // A hung-up line is ready with nothing to read: the rest of the
            // look, so that the reader does not spin on it.
            pollfd wake{m_wakeFd, POLLIN, 0};
            ::poll(&wake, m_wakeFd >= 0 ? 1 : 0, static_cast<int>(look.remainingTime()));
        }
    }
}

// Only the new bytes and the unfinished frame of the last read are parsed,
// so no byte is dispatched twice.
void Comdata::unpack(QByteArray& bytes)
{
    QMutexLocker lock(&m_parseMutex);
    // If a read ends three bytes into a frame, those three are put in front of the next read here.
    const QByteArray working = m_carryOver + bytes;
    QByteArray assembling;
    for (char c : working) {
        const auto byte = static_cast<quint8>(c);
        if (assembling.isEmpty()) {
            // Bytes outside a frame are skipped until a start byte comes.
            if (byte == kFrameStart)
                assembling.append(c);
        } else if (assembling.size() == 1) {
            if (isReplyCommand(byte))
                assembling.append(c);
            else
                assembling.clear();
        } else if (assembling.size() < kFrameSize - 1) {
            // Data bytes may have any value, the start byte's included, so they are taken
            // unchecked and left to the checksum.
            assembling.append(c);
        } else {
            // On a wrong checksum the whole frame is dropped, and the search for a start goes on
            // with the next byte.
            if (GetCK(assembling) == c) {
                assembling.append(c);
                // Directly connected slots run on the parsing thread with m_parseMutex held, so a
                // slow one holds up reading.
                emit receiveFrame(assembling);
                dispatch(assembling);
            }
            assembling.clear();
        }
    }
    m_carryOver = assembling;
}

void Comdata::dispatch(const QByteArray& frame)
{
    // unpack() passes complete frames only, so indexes 1 to 3 exist.
    const auto command = static_cast<quint8>(frame.at(1));
    const auto d1 = static_cast<quint8>(frame.at(2));
    const auto d2 = static_cast<quint8>(frame.at(3));
    switch (command) {
    case RotateStateReport:
        m_rotateState = d2;
        emit Signal_Get_Rotate(d2);
        break;
    case SpeedReport:
        onSpeed(word(d1, d2));
        break;
    case AngleOffsetReply:
        m_angle = d2;
        emit Signal_Get_Angle(d2);
        break;
    case TempStateReply:
        if (d1 >= 1 && d1 <= 5) {
            // The value is stored before its counter moves, so whoever sees a new count also finds
            // the new value.
            m_tempStates[d1 - 1] = d2;
            ++m_tempStateAnswers[d1 - 1];
        }
        break;
    case Temp1Report:
        onTemperature(1, d1, d2);
        break;
    case Temp2Report:
        onTemperature(2, d1, d2);
        break;
    case Temp3Report:
        onTemperature(3, d1, d2);
        break;
    case TempAdjustReply:
        // The adjustment is signed: 0xFF, 0x9C is 0xFF9C and becomes -100.
        m_tempAdjust = static_cast<qint16>(word(d1, d2));
        ++m_tempAdjustAnswers;
        break;
    case OpticalReply:
        // The board's number is checked before it is used as an index; others are ignored.
        if (d1 >= 1 && d1 <= 4)
            m_opticalStates[d1 - 1] = d2;
        break;
    case DrawerStateReport:
        onChamberState(d1, d2);
        break;
    case VersionReply:
        m_version = record({d1, d2});
        break;
    case DutyReply:
        m_duty = word(d1, d2);
        ++m_dutyAnswers;
        break;
    case MotorTypeReply: {
        const int v = word(d1, d2);
        // A reply of 100 to 350 inclusive selects type 2, so 350 gives 2 while 351 and 0 give 1.
        MotorCtl::setMotorType((v >= 100 && v <= 350) ? 2 : 1);
        break;
    }
    case UpdateHandshake:
        if (d1 == 0xC3 && d2 == 0x3C) {
            QMutexLocker lock(&m_statusMutex);
            m_updateStatus = QStringLiteral("hand");
        }
        break;
    case UpdateBlockReply:
        onUpdateBlock(d1, d2);
        break;
    default: // echoes and status reports: receiveFrame is all
        break;
    }
}

void Comdata::onSpeed(quint16 speed)
{
    // The signals mark only changes between standing and turning: speeds 0, 300, 320, 0 emit true
    // at 300, nothing at 320 and false at the last 0.
    const quint16 kept = m_speed;
    if (speed != 0 && kept == 0) {
        emit Signal_MotorRotate(true);
        emit Signal_Qmqtt(record({0x38, 0x01}));
    } else if (speed == 0 && kept != 0) {
        emit Signal_MotorRotate(false);
        emit Signal_Qmqtt(record({0x38, 0x00}));
    }
    // Stored after the signals, so m_speed still holds the previous value while they go out.
    m_speed = speed;
    appendKeepingLast(m_lastSpeeds, static_cast<int>(speed));
}

void Comdata::onTemperature(int number, quint8 d1, quint8 d2)
{
    // The board sends hundredths: 0x0E, 0x74 is 3700 and becomes 37.0.
    const double value = word(d1, d2) / 100.0;
    m_temperatures[number - 1] = value;
    // The engineering records number the temperatures 0x32 to 0x34.
    emit Signal_Qmqtt(record({static_cast<quint8>(0x31 + number), d1, d2}));
    if (number == 1)
        appendKeepingLast(m_lastTemps, value);
}

void Comdata::onChamberState(quint8 d1, quint8 d2)
{
    emit Signal_Get_ChamberState();
    // Sent only when the state differs from the stored one, so the comparison has to come before
    // the assignment; the other two signals go out for each report.
    if (d2 != m_chamberState)
        emit Signal_ChamberChanged(d2);
    m_chamberState = d2;
    emit Signal_Qmqtt(record({0x36, d1, d2}));
}

void Comdata::onUpdateBlock(quint8 d1, quint8 d2)
{
    // A non-zero first byte leaves both the status and the retry flag as they were.
    if (d1 != 0)
        return;
    QMutexLocker lock(&m_statusMutex);
    switch (d2) {
    case 1:
    case 2:
        m_updateStatus = QStringLiteral("next");
        m_updateRetry = false;
        break;
    case 3:
        m_updateStatus = QStringLiteral("again");
        m_updateRetry = false;
        break;
    case 4:
        // The first 4 asks for the block again and sets the flag; a second 4 in a row reports
        // "failed" and clears it. The other known codes clear it too, so only consecutive 4s lead
        // to failure.
        m_updateStatus = m_updateRetry ? QStringLiteral("failed") : QStringLiteral("again");
        m_updateRetry = !m_updateRetry;
        break;
    case 5:
        // The spelling is part of the value command_back() hands out, so it can only change
        // together with the code that compares it.
        m_updateStatus = QStringLiteral("finshed");
        m_updateRetry = false;
        break;
    default:
        break;
    }
}
