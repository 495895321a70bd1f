// The LAN hub's messages: its TCP stream cut into envelopes (in reads of
// any size; the first byte is the read size, 0 for one read) within the
// cutter's cap, and each envelope opened. An opened payload, wrapped again,
// opens to itself. The older hub client reads the same stream, the binary
// frames of its generation among the envelopes, and holds no more of it
// than one message of each kind.
#include "fuzzsupport.h"
#include "links/cls_inhubmange.h"
#include "links/lanenvelope.h"

FUZZ_SETUP

namespace {

void checkEnvelope(const QByteArray& envelope)
{
    QVariantMap payload;
    if (!LanEnvelope::open(envelope, &payload, false))
        return;
    QVariantMap again;
    FUZZ_CHECK(LanEnvelope::open(LanEnvelope::build(payload), &again, false));
    FUZZ_CHECK(LanEnvelope::build(again) == LanEnvelope::build(payload));
}

// Nothing of what the hub sends makes the client connect anywhere: no hub
// address is stored, and no interface has one.
void checkOlderClient(const QList<QByteArray>& reads)
{
    CLS_InhubMange::Config config;
    config.bindAddress = QHostAddress::LocalHost;
    config.discoveryPort = 0;
    config.interfaceAddress = [](const QString&) { return QNetworkAddressEntry(); };
    CLS_InhubMange client(config);
    for (const QByteArray& read : reads) {
        client.receiveStream(read);
        FUZZ_CHECK(client.bufferedBytes() <= 2 * LanEnvelope::StreamCutter::kMaxMessage);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = FuzzSupport::bytes(data + 1, size - 1);
    checkEnvelope(bytes);
    const qsizetype step = data[0] == 0 ? qMax<qsizetype>(bytes.size(), 1) : data[0];
    LanEnvelope::StreamCutter cutter;
    QList<QByteArray> reads;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reads << bytes.mid(at, step);
        for (const QByteArray& envelope : cutter.take(reads.last())) {
            FUZZ_CHECK(!envelope.contains(LanEnvelope::kFrameEnd));
            checkEnvelope(envelope);
        }
        FUZZ_CHECK(cutter.pending() <= LanEnvelope::StreamCutter::kMaxMessage);
    }
    checkOlderClient(reads);
    return 0;
}
