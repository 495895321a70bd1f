/*
 * Opens the serial port of the immunoassay module and checks with an initialisation exchange that
 * the module is on it. StartComm creates the port, handshake sends a framed command and looks for
 * the known answer, and CloseComm drops the port again when none comes. The port pointer carries
 * the link state: while it is null, isOpen is false.
 */
#include "immunecomdata.h"

#include "platform/clock.h"
#include "platform/termiosport.h"

#include <QDebug>

namespace {

constexpr int kBaud = 115200;
constexpr int kHandshakeTries = 5;
constexpr int kAnswerWaitMs = 1000;
constexpr int kRetryPauseMs = 500;
// The initialisation command 0x2B with its two payload bytes, and the start
// of the module's answer to it.
const QByteArray kInitPayload = QByteArray::fromHex("12002b0000");
const QByteArray kInitAnswer = QByteArray::fromHex("fc12002c00025947");

// Works bit by bit with the reflected polynomial 0xA001. The cast to quint8 keeps a negative char
// from sign-extending into the high byte.
quint16 crc16Modbus(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

} // namespace

ImmuneComdata* ImmuneComdata::_instance = nullptr;

ImmuneComdata::ImmuneComdata() = default;
ImmuneComdata::~ImmuneComdata() = default;

ImmuneComdata* ImmuneComdata::Instance()
{
    if (!_instance)
        _instance = new ImmuneComdata;
    return _instance;
}

void ImmuneComdata::resetInstanceForTest()
{
    delete _instance;
    _instance = nullptr;
}

QByteArray ImmuneComdata::frame(const QByteArray& payload)
{
    QByteArray bytes(1, static_cast<char>(0xFC));
    bytes += payload.left(3);
    // The init payload 12 00 2b 00 00 gives rest = 2 and the line bytes fc 12 00 2b 00 02 00 00
    // plus the CRC; three bytes or fewer give 0.
    const qsizetype rest = qMax<qsizetype>(0, payload.size() - 3);
    bytes.append(static_cast<char>((rest >> 8) & 0xFF));
    bytes.append(static_cast<char>(rest & 0xFF));
    bytes += payload.mid(3);
    const quint16 crc = crc16Modbus(bytes);
    bytes.append(static_cast<char>(crc & 0xFF));
    bytes.append(static_cast<char>(crc >> 8));
    return bytes;
}

bool ImmuneComdata::StartComm(const QString& port)
{
    if (isOpen())
        return true;
    m_port = std::make_unique<TermiosPort>();
    if (!m_port->open(QStringLiteral("/dev/") + port, kBaud)) {
        qDebug() << "can't open ttySAC1";
        m_port.reset();
        return false;
    }
    if (handshake())
        return true;
    CloseComm();
    return false;
}

bool ImmuneComdata::handshake()
{
    for (int attempt = 0; attempt < kHandshakeTries; ++attempt) {
        m_port->write(frame(kInitPayload));
        Clock::sleepForReply(kAnswerWaitMs);
        QByteArray answer;
        // An answer may arrive in pieces, so reads are joined until one comes back empty.
        for (QByteArray part = m_port->read(); !part.isEmpty(); part = m_port->read())
            answer += part;
        if (answer.contains(kInitAnswer))
            return true;
        Clock::sleep(kRetryPauseMs);
    }
    return false;
}

bool ImmuneComdata::CloseComm()
{
    m_port.reset();
    emit closecom();
    return true;
}

bool ImmuneComdata::isOpen() const
{
    return m_port && m_port->isOpen();
}
