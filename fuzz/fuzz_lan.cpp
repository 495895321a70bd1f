// The LAN hub's messages: its TCP stream cut into envelopes (in reads of
// any size; the first byte is the read size, 0 for one read) within the
// cutter's cap, and each envelope opened. An opened payload, wrapped again,
// opens to itself.
#include "fuzzsupport.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = FuzzSupport::bytes(data + 1, size - 1);
    checkEnvelope(bytes);
    const qsizetype step = data[0] == 0 ? qMax<qsizetype>(bytes.size(), 1) : data[0];
    LanEnvelope::StreamCutter cutter;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        for (const QByteArray& envelope : cutter.take(bytes.mid(at, step))) {
            FUZZ_CHECK(!envelope.contains(LanEnvelope::kFrameEnd));
            checkEnvelope(envelope);
        }
        FUZZ_CHECK(cutter.pending() <= LanEnvelope::StreamCutter::kMaxMessage);
    }
    return 0;
}
