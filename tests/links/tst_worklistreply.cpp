// Worklist answers read as HL7: a value ends with its field or its segment,
// whichever comes first, segments are found by their ID and set ID, and
// escaped separators come back as the characters they stand for.
#include "links/worklistreply.h"

#include <QProcess>
#include <QTest>

namespace {

const QByteArray kHeader = "MSH|^~\\&|LIS||||20240501||DSR^Q03|2|P|2.3.1";

// The seven values in PatientGet order.
QStringList valuesOf(const PatientGet& patient)
{
    return {patient.ID,       patient.Species, patient.PetName,   patient.MasterName,
            patient.Birthday, patient.Sex,     patient.Swatchtype};
}

// A reply of the seven DSP segments holding the values, each segment ended
// by `end` and followed by `trailing` (empty fields the peer may leave out).
QByteArray reply(const QList<QByteArray>& values, const QByteArray& end = "\r",
                 const QByteArray& trailing = "|||")
{
    const char* const setIds[] = {"1", "3", "4", "5", "6", "7", "28"};
    QByteArray text = kHeader + end;
    for (int i = 0; i < values.size(); ++i)
        text += QByteArray("DSP|") + setIds[i] + "||" + values.at(i) + trailing + end;
    return text;
}

const QList<QByteArray> kPlain = {"R-17", "Cat", "Momo", "Li", "20200101", "F", "serum"};
const QStringList kPlainValues = {"R-17", "Cat", "Momo", "Li", "20200101", "F", "serum"};

} // namespace

class TestWorklistReply : public QObject
{
    Q_OBJECT

private slots:
    void readsRepliesAsHl7_data();
    void readsRepliesAsHl7();
    void readsAMessageBuiltByPythonHl7();
};

void TestWorklistReply::readsRepliesAsHl7_data()
{
    QTest::addColumn<QByteArray>("answer");
    // Empty when the reply is refused.
    QTest::addColumn<QStringList>("values");
    QTest::newRow("trailing empty fields present") << reply(kPlain) << kPlainValues;
    QTest::newRow("trailing empty fields omitted") << reply(kPlain, "\r", "") << kPlainValues;
    QTest::newRow("LF line ends") << reply(kPlain, "\n", "") << kPlainValues;
    QTest::newRow("CRLF line ends") << reply(kPlain, "\r\n", "") << kPlainValues;
    QTest::newRow("last segment without its end")
        << reply(kPlain, "\r", "").chopped(1) << kPlainValues;
    QTest::newRow("still in its frame, after other bytes")
        << "MSG_CONNECT_\x0b" + reply(kPlain, "\r", "") + "\x1c\r" << kPlainValues;

    QList<QByteArray> escaped = kPlain;
    escaped[2] = "Rex\\F\\II\\S\\x\\T\\y\\R\\z\\E\\";
    escaped[3] = "Li\\X0D0a\\Wang\\Zunknown\\";
    QTest::newRow("escaped separators and line ends")
        << reply(escaped)
        << QStringList{"R-17",     "Cat", "Rex|II^x&y~z\\", "Li\r\nWang\\Zunknown\\",
                       "20200101", "F",   "serum"};
    QByteArray other = reply(escaped).replace('|', '#').replace('^', '$');
    other.replace("\\S\\", "\\S\\$");
    QTest::newRow("separators the message declares")
        << other
        << QStringList{"R-17", "Cat",  "Rex#II$$x&y~z\\", "Li\r\nWang\\Zunknown\\", "20200101",
                       "F",    "serum"};
    QTest::newRow("a value with a CR ends at the CR")
        << reply({"R-17", "Cat\rDSP", "Momo", "Li", "20200101", "F", "serum"}, "\r", "")
        << kPlainValues;

    QByteArray twelve = reply(kPlain);
    twelve.insert(kHeader.size() + 1, "DSP|12||not the ID|\rDSP|10||no|\r");
    QTest::newRow("DSP|12 and DSP|10 before DSP|1") << twelve << kPlainValues;
    QByteArray onlyTwelve = reply(kPlain);
    onlyTwelve.replace("DSP|1||", "DSP|12||");
    QTest::newRow("DSP|12 without DSP|1") << onlyTwelve << QStringList();
    QTest::newRow("DSP|28 missing") << reply(kPlain.mid(0, 6)) << QStringList();
    QTest::newRow("empty values") << reply({"", "", "", "", "", "", ""}, "\r", "")
                                  << QStringList{"", "", "", "", "", "", ""};
}

void TestWorklistReply::readsRepliesAsHl7()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, values);
    PatientGet patient;
    patient.ID = "kept";
    QCOMPARE(WorklistReply::parse(answer, &patient), !values.isEmpty());
    if (values.isEmpty())
        QCOMPARE(patient.ID, QString("kept"));
    else
        QCOMPARE(valuesOf(patient), values);
}

// An LIS that builds its answer with python-hl7 leaves out the trailing
// empty fields and escapes the separators in its values.
void TestWorklistReply::readsAMessageBuiltByPythonHl7()
{
    QProcess lis;
    lis.start("/usr/bin/python3",
              {QStringLiteral(ANALYZER_SOURCE_DIR "/tests/links/hl7worklist.py")});
    QVERIFY(lis.waitForFinished(20000));
    QCOMPARE(lis.exitCode(), 0);
    const QByteArray answer = lis.readAllStandardOutput();
    QVERIFY2(answer.contains("DSP|3||Cat\\F\\Tabby\r"), answer.constData());
    PatientGet patient;
    QVERIFY(WorklistReply::parse(answer, &patient));
    QCOMPARE(valuesOf(patient), (QStringList{"R-17", "Cat|Tabby", "Momo^2", "Li & Wang", "20200101",
                                             "F", "serum\\plasma"}));
}

QTEST_MAIN(TestWorklistReply)
#include "tst_worklistreply.moc"
