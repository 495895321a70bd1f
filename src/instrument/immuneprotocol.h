#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The immunoassay module's serial protocol, shared by the program's link and
// the simulated module. Line: 115200 baud, 8N1. A frame is 0xFC, the
// address, 0x00, the command, the 16-bit big-endian length of the data, the
// data, and the CRC-16/MODBUS of everything before it, low byte first.
// A query is answered by the command + 1; every other command by an
// acknowledgement (command 0x0A, data 0x00 and a status).
namespace ImmuneProtocol {

constexpr int kBaud = 115200;
constexpr quint8 kStart = 0xFC;
constexpr quint8 kTestAddress = 0x12;   // the test functions
constexpr quint8 kLoaderAddress = 0x04; // the firmware loader
constexpr int kHeaderSize = 6;
constexpr int kCrcSize = 2;
constexpr int kMaxDataLength = 1024;

enum Command : quint8
{
    LoaderData = 0x01, // loader: a block of the image, or its end
    Ack = 0x0A,
    LoaderFinish = 0x0B,
    HardwareVersion = 0x12,
    MachineId = 0x14,
    FaultCode = 0x16, // the module's start-up fault code
    State = 0x18,
    TrayState = 0x1C,
    TrayIn = 0x1E,
    TrayOut = 0x1F,
    StartTest = 0x20, // 16-bit seconds, project index
    StopTest = 0x21,
    ScanBlock = 0x22, // block number 0..7
    Init = 0x2B,
    Volume = 0x30
};

enum ModuleState
{
    StateIdle = 0,
    StateCardIn = 3,
    StateTesting = 4,
    StateResultWaiting = 5
};

enum AckStatus : quint8
{
    AckDone = 1,
    AckAgain = 2,
    AckAgainToo = 3,
    AckEnd = 4
};

enum TrayPosition : quint8
{
    TrayIsIn = 0,
    TrayIsOut = 1,
    TrayUndetermined = 0xFF
};

// The strip scan: 1,024 16-bit readings, read in eight blocks of 128.
constexpr int kScanBlocks = 8;
constexpr int kBlockReadings = 128;
constexpr int kScanPoints = kScanBlocks * kBlockReadings;
constexpr int kBlockReplyLength = 1 + 2 * kBlockReadings;

// The data of the answer to the initialisation command.
constexpr char kInitAnswer[] = "YG";

inline bool isQuery(quint8 command)
{
    switch (command) {
    case Init:
    case HardwareVersion:
    case MachineId:
    case FaultCode:
    case State:
    case TrayState:
    case ScanBlock:
        return true;
    default:
        return false;
    }
}

// The command that answers a command sent to an address.
inline quint8 answerTo(quint8 address, quint8 command)
{
    return static_cast<quint8>(address == kTestAddress && isQuery(command) ? command + 1 : Ack);
}

inline quint16 crc16(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

inline QByteArray word(quint16 value)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value & 0xFF));
    return bytes;
}

// The byte at pos, 0 past the end.
inline quint8 byteAt(const QByteArray& bytes, int pos)
{
    return pos >= 0 && pos < bytes.size() ? static_cast<quint8>(bytes.at(pos)) : 0;
}

inline quint16 wordAt(const QByteArray& bytes, int pos)
{
    return static_cast<quint16>((static_cast<quint8>(bytes.at(pos)) << 8) |
                                static_cast<quint8>(bytes.at(pos + 1)));
}

// A payload as the link's writer takes it: address, 0x00, command, data.
inline QByteArray payload(quint8 address, quint8 command, const QByteArray& data = word(0))
{
    QByteArray bytes;
    bytes.append(static_cast<char>(address));
    bytes.append('\0');
    bytes.append(static_cast<char>(command));
    return bytes + data;
}

// Frames a payload for the line: 0xFC, its first three bytes, the count of
// the rest, the rest and the CRC, low byte first.
inline QByteArray framed(const QByteArray& payloadBytes)
{
    QByteArray bytes(1, static_cast<char>(kStart));
    bytes += payloadBytes.left(3);
    const qsizetype rest = qMax<qsizetype>(0, payloadBytes.size() - 3);
    bytes += word(static_cast<quint16>(rest));
    bytes += payloadBytes.mid(3);
    const quint16 crc = crc16(bytes);
    bytes.append(static_cast<char>(crc & 0xFF));
    bytes.append(static_cast<char>(crc >> 8));
    return bytes;
}

inline QByteArray frame(quint8 address, quint8 command, const QByteArray& data = word(0))
{
    return framed(payload(address, command, data));
}

// The printable ASCII of a text reply; anything else the line carried is dropped.
inline QString text(const QByteArray& data)
{
    QString out;
    for (char c : data) {
        if (c >= 0x20 && c <= 0x7E)
            out.append(QLatin1Char(c));
    }
    return out;
}

struct Frame
{
    quint8 address = 0;
    quint8 command = 0;
    QByteArray data;
};

// Cuts frames out of the bytes a line delivers, however they were split.
// Noise before a start byte, an unknown address, a length above the limit
// and a wrong CRC each cost the start byte they began with; the search then
// goes on from the next byte, so a good frame behind them is still found.
class FrameParser
{
public:
    void feed(const QByteArray& bytes) { m_buffer += bytes; }
    void clear() { m_buffer.clear(); }
    // Bytes of a frame that has begun but not ended.
    bool hasPartial() const { return !m_buffer.isEmpty(); }
    // Gives up the frame that has begun (its sender went quiet half way).
    void dropPartial()
    {
        if (!m_buffer.isEmpty())
            m_buffer.remove(0, 1);
    }

    bool next(Frame* out)
    {
        for (;;) {
            const qsizetype start = m_buffer.indexOf(static_cast<char>(kStart));
            if (start < 0) {
                m_buffer.clear();
                return false;
            }
            m_buffer.remove(0, start);
            switch (check()) {
            case Incomplete:
                return false;
            case Bad:
                m_buffer.remove(0, 1);
                continue;
            case Good:
                break;
            }
            const int length = wordAt(m_buffer, 4);
            out->address = static_cast<quint8>(m_buffer.at(1));
            out->command = static_cast<quint8>(m_buffer.at(3));
            out->data = m_buffer.mid(kHeaderSize, length);
            m_buffer.remove(0, kHeaderSize + length + kCrcSize);
            return true;
        }
    }

private:
    enum Verdict
    {
        Incomplete,
        Bad,
        Good
    };

    // The buffer begins with the start byte.
    Verdict check() const
    {
        const qsizetype size = m_buffer.size();
        if (size >= 2) {
            const auto address = static_cast<quint8>(m_buffer.at(1));
            if (address != kTestAddress && address != kLoaderAddress)
                return Bad;
        }
        if (size >= 3 && m_buffer.at(2) != '\0')
            return Bad;
        if (size < kHeaderSize)
            return Incomplete;
        const int length = wordAt(m_buffer, 4);
        if (length > kMaxDataLength)
            return Bad;
        if (size < kHeaderSize + length + kCrcSize)
            return Incomplete;
        const quint16 crc = crc16(m_buffer.left(kHeaderSize + length));
        const auto low = static_cast<quint8>(m_buffer.at(kHeaderSize + length));
        const auto high = static_cast<quint8>(m_buffer.at(kHeaderSize + length + 1));
        return crc == static_cast<quint16>(low | (high << 8)) ? Good : Bad;
    }

    QByteArray m_buffer;
};

} // namespace ImmuneProtocol
