// The project's JSON codec and the range files built on it: whatever a peer
// sends parses or is refused with a place inside the text, and what parses
// serialises to a canonical text that reads back to itself.
#include "common/json.h"
#include "fuzzsupport.h"
#include "refrange/rangefiles.h"

FUZZ_SETUP

namespace {

void checkCanonical(const QVariant& value)
{
    const QByteArray once = Json::serialize(value);
    bool ok = false;
    const QVariant again = Json::parse(once, &ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(Json::serialize(again) == once);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = FuzzSupport::bytes(data, size);
    bool ok = false;
    Json::ParseError error;
    const QVariant value = Json::parse(text, &ok, &error);
    if (!ok) {
        FUZZ_CHECK(!value.isValid());
        FUZZ_CHECK(!error.message.isEmpty());
        FUZZ_CHECK(error.offset >= 0 && error.offset <= text.size());
    } else if (value.isValid()) {
        checkCanonical(value);
    }
    bool treeOk = false;
    const QVariantMap tree = RangeFiles::parse(text, &treeOk);
    if (treeOk)
        checkCanonical(tree);
    else
        FUZZ_CHECK(tree.isEmpty());
    return 0;
}
