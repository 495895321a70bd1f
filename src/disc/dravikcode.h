#pragma once

#include "disc/correctinfo.h"
#include "disc/immcodeinfo.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The decoder of disc and immune card codes, and the record of one decoded
// disc code and one card code. A code reaches it as plain bytes (new-format
// disc codes are decrypted by the code readers first); every byte carries the
// value of the byte minus 0x20.
//
// A DravikCode is a value. The process-wide one (Instance()) holds the last
// accepted codes; the code readers rewrite it from their own threads, so it
// changes only as a whole and is read only as a copy, both under its lock:
// a reader decodes into an object of its own and hands it over with
// setCurrentDisc() / setCurrentCard(), then signals; a screen or a run takes
// current(). A run keeps the copy it took when it was built for its whole
// length, whatever is scanned meanwhile.
class DravikCode
{
public:
    // Disc-code layouts.
    static constexpr int kOldCodeLength = 174;
    static constexpr int kNewCodeHeader = 19;
    static constexpr int kNewCodeGroup = 8;
    // Card-code layout.
    static constexpr int kCardCodeHeader = 58;
    static constexpr int kCardCodeGroup = 12;
    static constexpr int kCardCodeMinimum = 70;

    // Both records cleared.
    DravikCode();

    // The process-wide holder. Its fields are read in place only where no
    // code reader runs (tests); everything else goes through the calls below.
    static DravikCode* Instance();
    // Tests start from a fresh record.
    static void resetInstanceForTest();

    // A copy of the process-wide disc and card records, taken under the lock.
    static DravikCode current();
    // Replace the process-wide disc record (card record) with the decoded
    // one's, leaving the other record as it is.
    static void setCurrentDisc(const DravikCode& decoded);
    static void setCurrentCard(const DravikCode& decoded);
    // clearInfo() / clearImmInfo() of the process-wide record, under the lock.
    static void clearCurrentDisc();
    static void clearCurrentCard();

    // Old format: exactly 174 bytes, none below 0x20.
    bool checkCode_QR(QByteArray& code);
    // New format: no byte below 0x20 and at least 19 + 8 n bytes.
    bool checkNewCode_QR(QByteArray code);
    // Decode into the disc record; false leaves the record untouched.
    bool setCodes_QR(QByteArray& code);
    bool setNewCodes_QR(QByteArray code);
    // One correction group of eight values (bytes already reduced by 0x20).
    CorrectInfo getcinf_QR(QByteArray group);
    void clearInfo();

    // Decode an immune card code into the card record; false leaves the
    // record and immcode untouched.
    bool setCodes_ImmQR(QByteArray& code);
    void clearImmInfo();

    // Disc record
    QString date; // "yyMMdd", empty without a valid date
    int panelid = 0;
    int lot = 0;
    int serial = 0;
    bool valid = false;
    int paneltype = 0;
    int codeversion = 0;
    QVector<CorrectInfo> correctinfos;
    QString mark;
    int variant = 0;
    int extra = 0;
    int nofilmprompt = 0;

    // Card record and the raw text of the last accepted card code
    ImmCodeInfo imminfo;
    QByteArray immcode;
};
