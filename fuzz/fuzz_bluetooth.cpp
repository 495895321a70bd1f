// The Bluetooth link: a connected client's bytes (text commands, HL7 blocks,
// code frames with their JSON) in reads of any size. The pending bytes stay
// under the link's cap after every read.
#include "fuzzsupport.h"
#include "linkinput.h"
#include "links/bluetoothconnect.h"

FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LinkInput::freshState();
    BluetoothConnect* link = BluetoothConnect::Instance();
    link->connected();
    for (const QByteArray& chunk : LinkInput::reads(data, size)) {
        link->readBT(chunk);
        FUZZ_CHECK(link->pending() <= BluetoothConnect::kMaxPending);
    }
    link->disconnected();
    FUZZ_CHECK(link->pending() == 0);
    return 0;
}
