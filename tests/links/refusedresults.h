#pragma once

// A PC that refuses a result, for each link that takes the PC software's
// refusals: a row's steps hand results to the link, begin the next test and
// refuse, and the row names the result messages the PC reads in turn.
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "platform/clock.h"

#include <QByteArrayList>
#include <QTest>

#include <functional>

namespace RefusedResults {

// What a case needs of the link and of the PC's end of it.
struct Link
{
    // The hand-over of a finished result (kind 1 biochemistry, 2 immune).
    std::function<void(AnalyzeResult*, int)> send;
    // Writes `bytes` as the PC, then asks for the handshake; returns the
    // HL7 messages read before its answer. The link answers in the order it
    // reads, so what it still had to send for `bytes` stands before it.
    std::function<QByteArrayList(const QByteArray& bytes)> answer;
};

inline const QByteArray kRefusal = MllpFrame::frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AE|1\r");

// Steps: 'A' hands over the first test's biochemistry result, 'I' an immune
// result, 'B' the next test's result; 'n' begins the next test (ten minutes
// later); 'r' the PC refuses.
// Expected: the results the PC reads, in order, each one sent again byte
// for byte as it came the first time ('a', 'i', 'b' where its bytes differ).
inline void addRows()
{
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("refused once the next test began") << QByteArray("Anr") << QByteArray("AA");
    QTest::newRow("two tests, the first refused") << QByteArray("AnrB") << QByteArray("AAB");
    QTest::newRow("immune result refused") << QByteArray("Inr") << QByteArray("II");
    QTest::newRow("nothing sent") << QByteArray("nr") << QByteArray("");
}

inline AnalyzeResult record(char name)
{
    AnalyzeResult r;
    r.setDateTime(QDateTime(QDate(2024, 4, 2), name == 'B' ? QTime(9, 10) : QTime(9, 0)));
    r.setPanelID("7");
    r.setPatientId(name == 'B' ? "NEXT" : "FIRST");
    r.setPatientSpecies("Dog");
    if (name == 'I') {
        r.setMachineid("IMM01");
        ImmTestDB test;
        test.name = "cCRP";
        test.value = 12;
        r.setImmTestDB({test});
    } else {
        r.setTestDB({{"GLU", 70, 140, "mg/dL", 10, 700, name == 'B' ? 80.0 : 95.0}});
    }
    return r;
}

inline QByteArray message(char name)
{
    const AnalyzeResult r = record(name);
    return name == 'I' ? HL7msg::Instance()->packimmmessage(r) : HL7msg::Instance()->packmessage(r);
}

// The record a message carries: all but its header, which holds the time
// of sending.
inline char named(const QByteArray& read)
{
    const auto body = [](const QByteArray& m) { return m.mid(m.indexOf('\r')); };
    for (char name : {'A', 'B', 'I'})
        if (body(read) == body(message(name)))
            return name;
    return '?';
}

// The HL7 messages of what the PC read before `reply` (the link's answer to
// the handshake), or the whole of it when the answer did not come.
inline QByteArrayList messagesBefore(QByteArray read, const QByteArray& reply, bool answered)
{
    if (!answered)
        return {"no answer; read " + read};
    read.truncate(read.indexOf(reply));
    QByteArrayList messages;
    for (QByteArray message; MllpFrame::takeFrame(read, &message);)
        messages += message;
    return messages;
}

// Runs the steps; the names of the result messages the PC read.
inline QByteArray play(const QByteArray& steps, const Link& link)
{
    QByteArrayList read;
    for (char step : steps) {
        if (step == 'n') {
            // The next test starts later, with a session of its own.
            Clock::setNow(Clock::now().addSecs(600));
        } else if (step == 'r') {
            read += link.answer(kRefusal);
        } else {
            AnalyzeResult r = record(step);
            link.send(&r, step == 'I' ? 2 : 1);
        }
    }
    read += link.answer(QByteArray());
    QByteArray names;
    QByteArrayList first;
    for (const QByteArray& m : read) {
        const char name = named(m);
        const int seen = int(names.indexOf(name));
        names += seen >= 0 && first.at(seen) != m ? char(name | 0x20) : name;
        first += seen >= 0 ? first.at(seen) : m;
    }
    return names;
}

} // namespace RefusedResults
