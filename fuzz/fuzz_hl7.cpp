// HL7 as the LIS and the PC software send it: the MLLP block around it, the
// worklist reply and the date-range command between blocks.
#include "fuzzsupport.h"
#include "links/mllpframe.h"
#include "links/rangecommand.h"
#include "links/worklistreply.h"

FUZZ_SETUP

namespace {

void checkTakeFrame(const QByteArray& input)
{
    QByteArray buffer = input;
    QByteArray message;
    if (!MllpFrame::takeFrame(buffer, &message)) {
        FUZZ_CHECK(buffer == input);
        return;
    }
    const QByteArray block = MllpFrame::frame(message);
    FUZZ_CHECK(buffer.size() == input.size() - block.size());
    const qsizetype at = input.indexOf(block);
    FUZZ_CHECK(at >= 0);
    FUZZ_CHECK(input.left(at) + input.mid(at + block.size()) == buffer);
}

// A message framed for the stream comes back whole from the block.
void checkRoundTrip(const QByteArray& message)
{
    if (message.contains(QByteArray().append(MllpFrame::kEnd).append(MllpFrame::kReturn)))
        return;
    QByteArray buffer = MllpFrame::frame(message);
    QByteArray taken;
    FUZZ_CHECK(MllpFrame::takeFrame(buffer, &taken));
    FUZZ_CHECK(taken == message);
    FUZZ_CHECK(buffer.isEmpty());
}

void checkTrailingBlock(const QByteArray& input)
{
    int first = -1;
    int count = -1;
    if (!MllpFrame::trailingBlock(input, &first, &count))
        return;
    // The span ends with the block's end pair.
    FUZZ_CHECK(first >= 0 && count >= 3 && first + count <= input.size());
    FUZZ_CHECK(input.at(first) == MllpFrame::kStart);
    FUZZ_CHECK(input.at(first + count - 2) == MllpFrame::kEnd);
    FUZZ_CHECK(input.at(first + count - 1) == MllpFrame::kReturn);
}

// The reply reads the same in its frame and out of it.
void checkWorklist(const QByteArray& input)
{
    PatientGet bare;
    PatientGet framed;
    const bool parsed = WorklistReply::parse(input, &bare);
    FUZZ_CHECK(WorklistReply::parse(MllpFrame::frame(input), &framed) == parsed);
    FUZZ_CHECK(!parsed || bare == framed);
}

void checkRangeCommand(const QByteArray& input)
{
    const QByteArray name = QByteArrayLiteral("MSG_V_TIMESTAMP_");
    QByteArray buffer = input;
    QDate from;
    QDate to;
    switch (RangeCommand::take(buffer, name, &from, &to)) {
    case RangeCommand::Taken::None:
    case RangeCommand::Taken::Incomplete:
        FUZZ_CHECK(buffer == input);
        break;
    case RangeCommand::Taken::Range:
        FUZZ_CHECK(from.isValid() && to.isValid());
        Q_FALLTHROUGH();
    case RangeCommand::Taken::Invalid:
        FUZZ_CHECK(buffer.size() == input.size() - RangeCommand::length(name));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    checkTakeFrame(input);
    checkRoundTrip(input);
    checkTrailingBlock(input);
    checkWorklist(input);
    checkRangeCommand(input);
    return 0;
}
