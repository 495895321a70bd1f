// The HTTP control server's requests as the control PC's connection brings
// them: cut at the blank line and "Content-Length", within the header and
// body caps, each body read as JSON. A request still incomplete leaves the
// buffer as it was; a cut one leaves exactly its own bytes.
#include "common/json.h"
#include "factory/httpservermodule.h"
#include "fuzzsupport.h"

FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray buffer = FuzzSupport::bytes(data, size);
    while (!buffer.isEmpty()) {
        const QByteArray before = buffer;
        QByteArray body;
        qint64 length = -1;
        const HttpServerModule::Cut cut = HttpServerModule::cutRequest(buffer, &body, &length);
        if (cut != HttpServerModule::Cut::Request) {
            FUZZ_CHECK(buffer == before);
            FUZZ_CHECK(cut != HttpServerModule::Cut::HeadersTooLong ||
                       before.size() > HttpServerModule::kMaxHeaderBytes);
            FUZZ_CHECK(cut != HttpServerModule::Cut::BodyTooLong ||
                       length > HttpServerModule::kMaxBodyBytes);
            break;
        }
        FUZZ_CHECK(buffer.size() < before.size());
        FUZZ_CHECK(before.endsWith(buffer));
        FUZZ_CHECK(length < 0 ? buffer.isEmpty() : body.size() == length);
        FUZZ_CHECK(before.left(before.size() - buffer.size()).endsWith(body));
        bool ok = false;
        Json::parse(body, &ok);
    }
    return 0;
}
