// Disc and immune card codes as the code readers deliver them. The first
// byte picks the reading: 0 an old-format disc code, 1 a new-format one in
// plain text, 2 a new-format one as the readers receive it (Base64 of the
// encrypted code), 3 a card code, 4 a reader's stream of readings. A code
// the decoder refuses leaves the record as it was.
#include "disc/dravikcode.h"
#include "fuzzsupport.h"
#include "instrument/scannedcode.h"

#include <QDataStream>
#include <QIODevice>

FUZZ_SETUP

namespace {

QByteArray fingerprint(const DravikCode& code)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << code.date << code.panelid << code.lot << code.serial << code.valid << code.paneltype
        << code.codeversion << code.mark << code.variant << code.extra << code.nofilmprompt;
    for (const CorrectInfo& c : code.correctinfos)
        out << c.name << c.method << c.hole << c.conthole << c.wl1 << c.wl2 << c.k << c.b;
    const ImmCodeInfo& card = code.imminfo;
    out << code.immcode << card.calcmode << card.projectindex << card.lot << card.serial
        << card.testtime << card.date << card.decimals << card.dbint << card.cardflag
        << card.linecount << card.itemcount << card.method << card.unit << card.dbvalue1
        << card.dbvalue2 << card.factor << card.curvea << card.curveb << card.curvec << card.curved
        << card.cutoffs << card.extra1 << card.extra2;
    for (const ImmCorrectInfo& c : card.correctinfos)
        out << c.a << c.b << c.c << c.d;
    return bytes;
}

// Decodes into a record; a refusal must leave it untouched.
template <typename Decode> void checkDecode(Decode decode)
{
    DravikCode record;
    const QByteArray before = fingerprint(record);
    if (!decode(record))
        FUZZ_CHECK(fingerprint(record) == before);
}

void checkReadings(const QByteArray& stream)
{
    QByteArray buffer = stream;
    const QList<QByteArray> readings = ScannedCode::takeReadings(&buffer);
    FUZZ_CHECK(!buffer.contains('\n'));
    FUZZ_CHECK(readings.join() + buffer == stream);
    for (const QByteArray& reading : readings) {
        QByteArray body;
        if (ScannedCode::hasOldDiscCode(reading, &body))
            ScannedCode::acceptOldDiscCode(body);
        if (ScannedCode::hasNewDiscCode(reading, &body))
            ScannedCode::acceptNewDiscCode(body);
        if (ScannedCode::hasCardCode(reading, &body))
            ScannedCode::acceptCardCode(body);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray code = FuzzSupport::bytes(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0:
        checkDecode([&](DravikCode& r) {
            QByteArray copy = code;
            return r.checkCode_QR(copy) && r.setCodes_QR(copy);
        });
        break;
    case 1:
        checkDecode(
            [&](DravikCode& r) { return r.checkNewCode_QR(code) && r.setNewCodes_QR(code); });
        checkDecode([&](DravikCode& r) { return r.setNewCodes_QR(code); });
        break;
    case 2:
        ScannedCode::acceptNewDiscCode(code);
        break;
    case 3:
        checkDecode([&](DravikCode& r) {
            QByteArray copy = code;
            return r.setCodes_ImmQR(copy);
        });
        break;
    case 4:
        checkReadings(code);
        break;
    }
    return 0;
}
