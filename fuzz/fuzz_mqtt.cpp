// MQTT packets from the broker, in reads of any size (the first byte is the
// read size, 0 for one read): the reader refuses a broken stream with a
// reason and keeps no packet above its cap; each packet it hands out encodes
// to bytes that read back as the same packet, and its body reads as the
// client reads a PUBLISH.
#include "cloud/qmqttframe.h"
#include "fuzzsupport.h"

FUZZ_SETUP

namespace {

void checkPacket(const QMQTT::FrameReader::Packet& packet)
{
    FUZZ_CHECK(packet.body.size() <= QMQTT::FrameReader::kMaxRemainingLength);
    QMQTT::FrameReader again;
    FUZZ_CHECK(again.feed(QMQTT::Frame(packet.header, packet.body).encode()));
    const QList<QMQTT::FrameReader::Packet> read = again.takePackets();
    FUZZ_CHECK(read.size() == 1);
    FUZZ_CHECK(read.first().header == packet.header && read.first().body == packet.body);

    QMQTT::Frame frame(packet.header, packet.body);
    const QString topic = frame.readString();
    if ((packet.header >> 1) & 0x03)
        frame.readInt();
    FUZZ_CHECK(frame.data().size() <= packet.body.size());
    Q_UNUSED(topic);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = FuzzSupport::bytes(data + 1, size - 1);
    const qsizetype step = data[0] == 0 ? qMax<qsizetype>(bytes.size(), 1) : data[0];
    QMQTT::FrameReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        if (!reader.feed(bytes.mid(at, step))) {
            FUZZ_CHECK(!reader.refusal().isEmpty());
            break;
        }
        for (const QMQTT::FrameReader::Packet& packet : reader.takePackets())
            checkPacket(packet);
    }
    return 0;
}
