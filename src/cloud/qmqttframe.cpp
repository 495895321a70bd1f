/*
 * Converts between MQTT packets and bytes. A Frame is filled by its writers and turned into a
 * packet by encode, or built around a received body that its readers use up from the front.
 * FrameReader gathers the stream in m_pending, moves each complete packet to m_packets and leaves
 * an incomplete one for the next feed.
 */
#include "cloud/qmqttframe.h"

namespace QMQTT {

Frame::Frame(quint8 header, QObject* parent) : QObject(parent), m_header(header) {}

Frame::Frame(quint8 header, const QByteArray& data, QObject* parent)
    : QObject(parent), m_header(header), m_data(data)
{
}

// An empty body reads as 0, so a packet that is too short yields zeros; callers cannot tell these
// from real ones.
quint8 Frame::readChar()
{
    if (m_data.isEmpty())
        return 0;
    const quint8 c = static_cast<quint8>(m_data.at(0));
    m_data.remove(0, 1);
    return c;
}

// The bytes 0x01 0x2C give 300.
int Frame::readInt()
{
    const int high = readChar();
    const int low = readChar();
    return (high << 8) | low;
}

QString Frame::readString()
{
    const int length = readInt();
    // A count larger than the rest of the body takes only what is there. The bytes are removed
    // before the cut at a zero byte, so the next read starts after the whole field.
    QByteArray bytes = m_data.left(length);
    m_data.remove(0, bytes.size());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

void Frame::writeChar(char c)
{
    m_data.append(c);
}

// Keeps the low 16 bits only; larger values lose their upper part.
void Frame::writeInt(int n)
{
    m_data.append(static_cast<char>((n >> 8) & 0xFF));
    m_data.append(static_cast<char>(n & 0xFF));
}

void Frame::writeString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Counts UTF-8 bytes, not characters, and must fit in 16 bits.
    writeInt(bytes.size());
    m_data.append(bytes);
}

void Frame::writeRawData(const QByteArray& bytes)
{
    m_data.append(bytes);
}

// Seven bits per byte, lowest first, with 0x80 set while more follow: 321 is 2 * 128 + 65, which
// gives 0xC1 0x02.
void Frame::encodeLength(QByteArray& buffer, int length)
{
    do {
        char digit = static_cast<char>(length % 128);
        length /= 128;
        if (length > 0)
            digit = static_cast<char>(digit | 0x80);
        buffer.append(digit);
    } while (length > 0);
}

QByteArray Frame::encode() const
{
    QByteArray packet(1, static_cast<char>(m_header));
    if (m_data.isEmpty()) {
        packet.append('\0');
        return packet;
    }
    encodeLength(packet, m_data.size());
    packet.append(m_data);
    return packet;
}

} // namespace QMQTT

namespace QMQTT {

namespace {
constexpr int kMaxLengthBytes = 4;
}

bool FrameReader::feed(const QByteArray& bytes)
{
    m_pending.append(bytes);
    qsizetype start = 0;
    qint64 waited = 0;
    // A packet has at least a header and one length byte.
    while (m_pending.size() - start >= 2) {
        qsizetype pos = start + 1;
        qint64 length = 0;
        qint64 multiplier = 1;
        bool complete = false;
        for (int count = 0; pos < m_pending.size(); ++count) {
            // Checked before a fifth byte is read: four bytes that all announce another are
            // refused as soon as one follows them.
            if (count == kMaxLengthBytes)
                return refuse(QStringLiteral("a remaining length of more than four bytes"));
            const quint8 digit = static_cast<quint8>(m_pending.at(pos++));
            length += (digit & 0x7F) * multiplier;
            multiplier *= 128;
            if (!(digit & 0x80)) {
                complete = true;
                break;
            }
        }
        // Refused on the announced length, before any room is reserved for the body.
        if (complete && length > kMaxRemainingLength)
            return refuse(QStringLiteral("a remaining length of %1 bytes").arg(length));
        if (!complete)
            break;
        if (m_pending.size() - pos < length) {
            // The size of the whole packet, counted from its header, which is where the buffer
            // begins after the cut below. A body of 1000 bytes has two length bytes, so 1003.
            waited = pos + length - start;
            break;
        }
        m_packets.append({static_cast<quint8>(m_pending.at(start)), m_pending.mid(pos, length)});
        start = pos + length;
    }
    // A fresh buffer for what is left: the one that held a large packet is
    // not kept for the small ones after it. A packet still coming gets its
    // whole room at once, instead of growing by doubling to up to twice
    // its size.
    if (start > 0)
        m_pending = m_pending.mid(start);
    if (waited > 0)
        m_pending.reserve(waited);
    return true;
}

// Frees the unread bytes; packets completed before the bad one stay available in takePackets.
bool FrameReader::refuse(const QString& why)
{
    m_pending = QByteArray();
    m_refusal = why;
    return false;
}

QList<FrameReader::Packet> FrameReader::takePackets()
{
    QList<Packet> packets;
    packets.swap(m_packets);
    return packets;
}

// Needed before another stream is fed: leftover bytes of the old one would be taken for the start
// of its first packet.
void FrameReader::reset()
{
    m_pending.clear();
    m_packets.clear();
    m_refusal.clear();
}

} // namespace QMQTT
