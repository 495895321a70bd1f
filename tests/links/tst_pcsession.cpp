// The PC-software protocol every line shares, on a line that records what
// it is given and takes or refuses writes as a case needs: the result a
// refusal sends again, how a transfer's lists end, what the peer's HL7
// messages ask and the handshake's reply.
#include "config/devicesettingini.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/pcsession.h"
#include "testroot.h"

#include <QTest>

#include <memory>

namespace {

// What the session wrote, and how the line took each write: writes from
// the `refuseFrom`-th on (counted from 1) are not taken, and a `partial`
// line takes a write without all of it going out.
struct RecordingLine
{
    QList<QPair<QByteArray, PcSession::Sent>> written;
    QList<PatientGet> patients;
    int refuseFrom = 0;
    bool partial = false;

    PcSession::Line line()
    {
        return {[this](const QByteArray& bytes, PcSession::Sent kind) {
                    written << qMakePair(bytes, kind);
                    const bool taken = refuseFrom == 0 || written.size() < refuseFrom;
                    return PcSession::Written{taken, taken && !partial};
                },
                [this](const PatientGet& patient) { patients << patient; }};
    }
    QByteArrayList blocks() const
    {
        QByteArrayList out;
        for (const auto& w : written)
            out << w.first;
        return out;
    }
};

AnalyzeResult record(const QString& patientId)
{
    AnalyzeResult r;
    r.setDateTime(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
    r.setPanelID("7");
    r.setPatientId(patientId);
    r.setTestDB({{"GLU", 70, 140, "mg/dL", 10, 700, 95.0}});
    return r;
}

const QByteArray kWorklist = "MSH|^~\\&|PC||||1||DSR^Q03|2|P|2.3.1\r"
                             "DSP|1||R-17|||\rDSP|3||Cat|||\rDSP|4||Momo|||\rDSP|5||Li|||\r"
                             "DSP|6||20200101|||\rDSP|7||F|||\rDSP|28||serum|||\r";

} // namespace

class TestPcSession : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }

    // A refusal resends the last result the line took, byte for byte, as
    // a message of its own; a result the line did not take is not the one
    // refused.
    void refusalResendsTheLastResultTaken_data()
    {
        QTest::addColumn<QByteArray>("steps"); // 'a'/'b' results, 'x' the line goes, 'r' refusal
        QTest::addColumn<QByteArrayList>("resent");
        QTest::newRow("nothing sent") << QByteArray("r") << QByteArrayList{};
        QTest::newRow("the last of two") << QByteArray("abr") << QByteArrayList{"B"};
        QTest::newRow("twice refused") << QByteArray("arr") << QByteArrayList{"A", "A"};
        QTest::newRow("one the line did not take") << QByteArray("axbr") << QByteArrayList{"A"};
    }
    void refusalResendsTheLastResultTaken()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArrayList, resent);
        RecordingLine line;
        PcSession session(line.line(), {});
        const QByteArray a = HL7msg::Instance()->packmessage(record("A"));
        const QByteArray b = HL7msg::Instance()->packmessage(record("B"));
        QByteArrayList expected;
        for (char step : steps) {
            if (step == 'x')
                line.refuseFrom = line.written.size() + 1;
            if (step == 'a' || step == 'b')
                session.sendResult(step == 'a' ? a : b);
            if (step == 'r') {
                const int before = line.written.size();
                QCOMPARE(session.answer("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AE|1\r"),
                         PcSession::Answer::Refusal);
                session.resendRefused();
                for (int i = before; i < line.written.size(); ++i) {
                    QCOMPARE(line.written.at(i).second, PcSession::Sent::Message);
                    expected << (line.written.at(i).first == MllpFrame::frame(a) ? "A" : "B");
                }
            }
        }
        QCOMPARE(expected, resent);
    }

    // A result a line took only in part is still the one the peer refuses.
    void aPartWrittenResultIsKept()
    {
        RecordingLine line;
        line.partial = true;
        PcSession session(line.line(), {});
        const QByteArray a = HL7msg::Instance()->packmessage(record("A"));
        QVERIFY(!session.sendResult(a));
        session.resendRefused();
        QCOMPARE(line.blocks(), (QByteArrayList{MllpFrame::frame(a), MllpFrame::frame(a)}));
    }

    // The lines' two ways of sending a list: with its last entry once more
    // and ending at the first write that fails, or neither.
    void listsEndByTheLinesRule_data()
    {
        QTest::addColumn<bool>("bluetoothRules");
        QTest::addColumn<int>("refuseFrom");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("sent");
        QTest::newRow("cable: each once") << false << 0 << 3 << true;
        QTest::newRow("cable: a failure changes nothing") << false << 2 << 3 << true;
        QTest::newRow("bluetooth: the last twice") << true << 0 << 4 << true;
        QTest::newRow("bluetooth: ends at the failure") << true << 2 << 2 << false;
        QTest::newRow("bluetooth: the repeat fails") << true << 4 << 4 << false;
    }
    void listsEndByTheLinesRule()
    {
        QFETCH(bool, bluetoothRules);
        QFETCH(int, refuseFrom);
        QFETCH(int, writes);
        QFETCH(bool, sent);
        RecordingLine line;
        line.refuseFrom = refuseFrom;
        PcSession::Rules rules;
        rules.lastTwice = rules.stopOnFailure = bluetoothRules;
        PcSession session(line.line(), rules);
        session.results = {record("A"), record("B"), record("C")};
        QCOMPARE(session.sendResults(), sent);
        QCOMPARE(line.written.size(), writes);
        if (bluetoothRules && refuseFrom == 0)
            QCOMPARE(line.written.at(3).first, line.written.at(2).first);
        QVERIFY(session.sendQc()); // an empty list sends nothing
        QCOMPARE(line.written.size(), writes);
    }

    // A worklist reply is answered at once with its acknowledgement and its
    // patient goes to the line; the acknowledgements of results are told
    // apart.
    void answersWhatThePeerSends_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("patients");
        QTest::addColumn<int>("ack"); // -1 none, 0 negative, 1 positive
        QTest::newRow("worklist patient") << kWorklist << int(PcSession::Answer::None) << 1 << 1;
        QTest::newRow("worklist without its sample type")
            << QByteArray(kWorklist).replace("DSP|28", "DSP|29") << int(PcSession::Answer::None)
            << 0 << 0;
        QTest::newRow("result refused") << QByteArray("MSH|1||ACK^R01\rMSA|AE|1\r")
                                        << int(PcSession::Answer::Refusal) << 0 << -1;
        QTest::newRow("result accepted") << QByteArray("MSH|1||ACK^R01\rMSA|AA|1\r")
                                         << int(PcSession::Answer::Acceptance) << 0 << -1;
        QTest::newRow("acknowledgement without its verdict")
            << QByteArray("MSH|1||ACK^R01\r") << int(PcSession::Answer::None) << 0 << -1;
    }
    void answersWhatThePeerSends()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, answer);
        QFETCH(int, patients);
        QFETCH(int, ack);
        RecordingLine line;
        PcSession session(line.line(), {});
        QCOMPARE(int(session.answer(message)), answer);
        QCOMPARE(line.patients.size(), patients);
        if (patients)
            QCOMPARE(line.patients.first().Swatchtype, QString("serum"));
        QCOMPARE(line.written.size(), ack < 0 ? 0 : 1);
        if (ack < 0)
            return;
        // The header carries the time of sending.
        const auto body = [](const QByteArray& block) { return block.mid(block.indexOf('\r')); };
        QCOMPARE(body(line.written.first().first),
                 body(MllpFrame::frame(HL7msg::Instance()->ackmessage(ack == 1))));
        QCOMPARE(line.written.first().second, PcSession::Sent::Reply);
    }

    // The handshake names the device by its last six characters; what
    // stands around the command stays, and a second one waits for the next
    // call; a range command without its stamps is taken out unanswered.
    void handlesTheTextCommands()
    {
        DeviceSettingIni::Instance()->setDeviceID("AB0000123");
        RecordingLine line;
        PcSession session(line.line(), {});
        QByteArray buffer = "x"
                            "MSG_V_TIMESTAMP_"
                            "17120000z0"
                            "-"
                            "1712000000"
                            "MSG_CONNECT"
                            "y"
                            "MSG_CONNECT";
        session.handleCommands(buffer, "MSG_V_TIMESTAMP_");
        QCOMPARE(line.blocks(), QByteArrayList{"MSG_CONNECT000123END"});
        QCOMPARE(line.written.first().second, PcSession::Sent::Reply);
        QCOMPARE(buffer, QByteArray("xyMSG_CONNECT"));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(TestPcSession)
#include "tst_pcsession.moc"
