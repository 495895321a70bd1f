#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace QMQTT {

// MQTT 3.1 packet types (the high four bits of the header byte).
enum PacketType : quint8
{
    CONNECT = 0x10,
    CONNACK = 0x20,
    PUBLISH = 0x30,
    PUBACK = 0x40,
    PUBREC = 0x50,
    PUBREL = 0x60,
    PUBCOMP = 0x70,
    SUBSCRIBE = 0x80,
    SUBACK = 0x90,
    UNSUBSCRIBE = 0xA0,
    UNSUBACK = 0xB0,
    PINGREQ = 0xC0,
    PINGRESP = 0xD0,
    DISCONNECT = 0xE0
};

// One packet: its header byte and the body after the remaining length.
// The readers consume the body from the front.
class Frame : public QObject
{
    Q_OBJECT

public:
    explicit Frame(quint8 header, QObject* parent = nullptr);
    Frame(quint8 header, const QByteArray& data, QObject* parent = nullptr);

    quint8 header() const { return m_header; }
    QByteArray data() const { return m_data; }

    quint8 readChar();
    // 16 bits, high byte first.
    int readInt();
    // A 16-bit byte count and that many UTF-8 bytes, cut at a zero byte.
    QString readString();

    void writeChar(char c);
    void writeInt(int n);
    void writeString(const QString& text);
    void writeRawData(const QByteArray& bytes);

    // The remaining-length bytes of `length`, appended to `buffer`.
    static void encodeLength(QByteArray& buffer, int length);
    // The whole packet: header, remaining length (a zero byte for an empty
    // body) and body.
    QByteArray encode() const;

private:
    quint8 m_header;
    QByteArray m_data;
};

} // namespace QMQTT

namespace QMQTT {

// Cuts a received byte stream into packets, whatever the reads' borders:
// a header, a remaining length or a body may arrive in pieces.
class FrameReader
{
public:
    struct Packet
    {
        quint8 header = 0;
        QByteArray body;
    };

    // The largest remaining length taken. The biggest packet the service
    // sends this client is a remote file put (CMD_FILE_UPLOAD_TO_CLIENT):
    // path and contents of one file of the installation folder in one
    // packet. The files replaced that way (settings, panel scripts,
    // reference tables, and the largest, the pinyin dictionary of about
    // 135 KiB) stay well below 1 MiB; packages come over HTTP, and the big
    // messages (run archives, fetched files) only leave. 1 MiB keeps such a
    // put whole several times over, and a peer announcing more from having
    // the client buffer it.
    static constexpr qint64 kMaxRemainingLength = 1024 * 1024;

    // Takes the next bytes; the packets now complete are in takePackets().
    // False when the stream is broken (a remaining length of more than
    // four bytes, or above kMaxRemainingLength): the connection must be
    // closed, and refusal() says why.
    bool feed(const QByteArray& bytes);
    QString refusal() const { return m_refusal; }
    // Hands out the complete packets in arrival order and forgets them.
    QList<Packet> takePackets();
    void reset();
    // The bytes the reader holds allocated for a packet still coming.
    qsizetype heldBytes() const { return m_pending.capacity(); }

private:
    bool refuse(const QString& why);

    QByteArray m_pending;
    QList<Packet> m_packets;
    QString m_refusal;
};

} // namespace QMQTT
