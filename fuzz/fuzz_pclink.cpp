// The serial PC link: what the PC software sends on the cable (HL7 blocks,
// text commands, patient edits) in reads of any size. The pending bytes
// stay under the link's cap after every pass.
#include "fuzzsupport.h"
#include "linkinput.h"
#include "links/pcconnect.h"

FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LinkInput::freshState();
    pcconnect* link = pcconnect::Instance();
    for (const QByteArray& chunk : LinkInput::reads(data, size)) {
        link->handleBytes(chunk);
        FUZZ_CHECK(link->pending() <= pcconnect::kMaxPending);
    }
    pcconnect::resetInstanceForTest();
    return 0;
}
