// The run-error codes of a failed run, the state a remote run reports, and
// the repeat counters a failed run leaves in "./Setting.ini".
#include "testroot.h"

#include "config/devicesettingini.h"
#include "run/runerrorcodes.h"

#include <QProcess>
#include <QtTest>

using namespace RunErrorCodes;

// Checks the mapping from a run's step, fault kind and fault bits to the error code shown, the
// state word for the PC and the repeat counters. The code, state and counter mappings are driven
// from data tables and need no files. The last two tests go through countFailedRun and look at the
// settings file it leaves, each in its own TestRoot so that counts start from nothing.
class TestRunErrorCodes : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void everyRowOfTheTable();
    void httpStateByStep_data();
    void httpStateByStep();
    void counters_data();
    void counters();
    void threeRunsOf0215InTheSettingsFile();
    void otherLanguagesAndBrandsKeepNoCounters();
};

void TestRunErrorCodes::codes_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("kind");
    // The rows carry a u suffix because QTest matches the streamed type against the column type; a
    // plain int literal would be rejected.
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QString>("runCode");
    QTest::addColumn<QString>("endCode");
    QTest::newRow("bits 8 and 10: the window comes first") << 9 << 0 << 0x500u << "0214"
                                                           << "0214";
    QTest::newRow("bits 20 and 31") << 9 << 0 << 0x80100000u << "0206"
                                    << "0206";
    QTest::newRow("temperature kind, bit 12") << 9 << 2 << 0x1000u << "0213"
                                              << "";
    QTest::newRow("bit 26 only") << 9 << 0 << 0x04000000u << "0239"
                                 << "";
    // With nothing recognised the two functions differ: runErrorCode falls back to "0000",
    // endOfRunCode to an empty string.
    QTest::newRow("no listed bit") << 9 << 0 << 0x7u << "0000"
                                   << "";
    QTest::newRow("motor kind") << 9 << 1 << 0x0u << "0206"
                                << "";
    // For kind 3 the run code comes from the kind, yet endOfRunCode sees the bits alone and still
    // reports bit 5 as "0210".
    QTest::newRow("no disc") << 9 << 3 << 0x20u << "0508"
                             << "0210";
    QTest::newRow("further kind") << 9 << 4 << 0x0u << "0509"
                                  << "";
    QTest::newRow("kind 5 and above") << 9 << 7 << 0x100u << "0000"
                                      << "0215";
    // Step 9 is the failed step. At step 10 the run code is "0000" although bit 8 is set, while
    // the end code, which takes no step, is still "0215".
    QTest::newRow("not failed: bits ignored") << 10 << 0 << 0x100u << "0000"
                                              << "0215";
    QTest::newRow("sample too little before swap") << 9 << 0 << 0x400008u << "02081"
                                                   << "02081";
    QTest::newRow("lipaemic before clotted") << 9 << 0 << 0x44000u << "0232"
                                             << "0232";
}

void TestRunErrorCodes::codes()
{
    QFETCH(int, step);
    QFETCH(int, kind);
    QFETCH(quint32, bits);
    QFETCH(QString, runCode);
    QFETCH(QString, endCode);
    QCOMPARE(runErrorCode(step, kind, bits), runCode);
    QCOMPARE(endOfRunCode(bits), endCode);
}

// Each row alone gives its code, and every row below it loses against it.
void TestRunErrorCodes::everyRowOfTheTable()
{
    const BitCode* table = bitTable();
    quint32 lower = 0;
    // Walks from the last row up, so lower holds the bits of the rows already passed. Each row is
    // tried together with them and must win, which pins the table's order as its priority.
    for (int i = bitTableSize() - 1; i >= 0; --i) {
        const quint32 bit = quint32(1) << table[i].bit;
        QCOMPARE(runErrorCode(9, 0, bit | lower), QString::fromLatin1(table[i].code));
        lower |= bit;
    }
    // Bits outside the table give no code for kind 0. Bit 12 is among them: the "0213" in the data
    // above comes from kind 2, not from the bit.
    for (int bit : {0, 1, 2, 11, 12, 13, 15, 19, 23, 25, 27, 30})
        QCOMPARE(runErrorCode(9, 0, quint32(1) << bit), QStringLiteral("0000"));
}

void TestRunErrorCodes::httpStateByStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("state");
    // Indexed by step. Step 8 has no state of its own and hands back the previous one, here "was";
    // step 9 is the failure.
    const char* states[] = {"IDLE", "ING", "IDLE", "IDLE", "ING",  "ING",
                            "ING",  "ING", "was",  "ERR",  "DONE", "DONE"};
    for (int step = 0; step < 12; ++step)
        QTest::addRow("step %d", step) << step << QString::fromLatin1(states[step]);
}

void TestRunErrorCodes::httpStateByStep()
{
    QFETCH(int, step);
    QFETCH(QString, state);
    QCOMPARE(httpState(step, QStringLiteral("was")), state);
}

void TestRunErrorCodes::counters_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QVector<int>>("before"); // 0214, 0215, 0216, 0207, check/error
    QTest::addColumn<QVector<int>>("after");
    // Bits 8 and 10 together count as 0215, though the run code for the same bits is "0214": the
    // counters have their own priority. The other counters drop to 0, so only consecutive repeats
    // add up.
    QTest::newRow("0x500 counts 0215")
        << 0x500u << QVector<int>{1, 0, 1, 1, 0} << QVector<int>{0, 1, 0, 0, 0};
    QTest::newRow("bits 20 and 31: flag at once, 0207 cleared")
        << 0x80100000u << QVector<int>{1, 1, 1, 1, 0} << QVector<int>{0, 0, 0, 0, 1};
    // The second 0216 in a row takes the count from 1 to 2, and that raises the flag.
    QTest::newRow("0216 twice") << 0x200u << QVector<int>{0, 0, 1, 0, 0}
                                << QVector<int>{0, 0, 2, 0, 1};
    QTest::newRow("0214 alone") << 0x400u << QVector<int>{0, 2, 0, 0, 0}
                                << QVector<int>{1, 0, 0, 0, 0};
    QTest::newRow("0207 second time")
        << 0x80000000u << QVector<int>{0, 0, 0, 1, 0} << QVector<int>{0, 0, 0, 2, 1};
    QTest::newRow("other fault clears all, keeps the flag")
        << 0x20u << QVector<int>{2, 2, 2, 2, 1} << QVector<int>{0, 0, 0, 0, 1};
}

void TestRunErrorCodes::counters()
{
    QFETCH(quint32, bits);
    QFETCH(QVector<int>, before);
    QFETCH(QVector<int>, after);
    const Counters in{before[0], before[1], before[2], before[3], before[4]};
    const Counters out = countersAfter(bits, in);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QVector<int>{out.c0214, out.c0215, out.c0216, out.c0207, out.checkError}), after);
}

void TestRunErrorCodes::threeRunsOf0215InTheSettingsFile()
{
    TestRoot root;
    // Python's own ini parser reads the file, so section and key names are checked independently
    // of the code that wrote them. A missing key prints as 0.
    const QString script = QStringLiteral(
        "import configparser,sys\n"
        "c=configparser.ConfigParser()\n"
        "c.read(sys.argv[1])\n"
        "print(c.get('check','0215error',fallback='0'),c.get('check','error',fallback='0'))\n");
    QStringList seen;
    for (int run = 0; run < 3; ++run) {
        countFailedRun(0x100u, 1, 0);
        QProcess python;
        python.start(QStringLiteral("python3"), {"-c", script, root.app("Setting.ini")});
        QVERIFY(python.waitForFinished(10000));
        seen << QString::fromLatin1(python.readAllStandardOutput()).trimmed();
    }
    // The second run raises the flag; the third leaves the count at 2.
    QCOMPARE(seen, (QStringList{"1 0", "2 1", "2 1"}));
}

void TestRunErrorCodes::otherLanguagesAndBrandsKeepNoCounters()
{
    TestRoot root;
    countFailedRun(0x100u, 2, 0);
    countFailedRun(0x100020u, 1, 1);
    countFailedRun(0x100u, 1, 2);
    // The file may be absent or hold other settings, but the text "check" must not occur in it,
    // not even with zero counts.
    QVERIFY(!QFile::exists(root.app("Setting.ini")) ||
            !TestRoot::readFile(root.app("Setting.ini")).contains("check"));
}

QTEST_GUILESS_MAIN(TestRunErrorCodes)
#include "tst_runerrorcodes.moc"
