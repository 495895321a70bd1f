/*
 * Exercises the quality-check record, the self-check table, the mapping from fault bits to
 * run-error codes and the device log as Qt Test slots. The record tests work on a local MiQC and
 * compare its fault bits and summary maps after each kind of write. The log tests write through
 * MiQC::savetoDevData and read the file back through readDeviceLog, which looks under the current
 * TestRoot. Because the code table, the self-check values and the shutdown handler are shared by
 * the whole process, a new root is built before each test, and the last test checks that building
 * one restores their start values.
 */
#include "calc/testres.h"
#include "config/cfgencrypt.h"
#include "config/startmode.h"
#include "run/projectinfctl.h"
#include "selfcheck/miqc.h"
#include "selfcheck/selfchkcode.h"
#include "testroot.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <memory>

// The quality-check record of a run, the self-check code table, the fault
// bits' run-error codes and the device log.
namespace {

// The data folder of the recorded run.
const QString kRunFolder = QStringLiteral("./TmpData/ALB#20261217/101500");

} // namespace

// Qt Test finds the private slots through the meta-object: init and cleanup wrap every test, and a
// slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The root comes first, since tests resolve their file paths through it; cleanup has
        // already released the previous one.
        m_root = std::make_unique<TestRoot>();
        MiQC::resetStateForTest();
    }
    void cleanup() { m_root.reset(); }

    void aFreshRecordIsEmpty()
    {
        const MiQC record;
        QCOMPARE(record.iQCErrType(), IQC_NONE);
        QCOMPARE(record.immiQCErrType(), MiQC::ImmNone);
        QCOMPARE(record.iQCGrade(), 0);
        QVERIFY(record.iQCSummary().isEmpty());
        QVERIFY(record.iQCSummary1().isEmpty());
        QVERIFY(record.immiQCSummary().isEmpty());
    }

    void bitsOnlyAccumulate()
    {
        MiQC record;
        record.AddiQCErrType(IQC_0215);
        record.AddiQCErrType(IQC_0215 | IQC_0207);
        record.AddiQCErrType(IQC_0215);
        // IQC_0215 is 0x100 and IQC_0207 is 0x80000000, so their union is 0x80000100 however often
        // either is added. The unsigned cast keeps the top bit from reading as a sign.
        QCOMPARE(static_cast<quint32>(record.iQCErrType()), 0x80000100u);
        record.AddImmiQCErrType(MiQC::ImmClose);
        record.AddImmiQCErrType(MiQC::ImmClose);
        QCOMPARE(static_cast<quint32>(record.immiQCErrType()), 0x02u);
    }

    void summariesKeepTheLastValueAndEmptyOnAnEmptyKey()
    {
        MiQC record;
        record.AddiQCSummary("0206", 1150);
        // A second value under the same key replaces the first, so 1320 is expected and not 1150.
        record.AddiQCSummary("0206", 1320);
        record.AddiQCSummary1("0112", "a");
        record.AddImmiQCSummary("0401", "ImmCommunication");
        QCOMPARE(record.iQCSummary().value("0206"), QVariant(1320));
        // An empty key is the clear command, not an entry. It empties only the map it is sent to:
        // the other two still hold one entry each afterwards.
        record.AddiQCSummary(QString(), QVariant());
        QVERIFY(record.iQCSummary().isEmpty());
        QCOMPARE(record.iQCSummary1().size(), 1);
        QCOMPARE(record.immiQCSummary().size(), 1);
        record.AddiQCSummary1(QString(), QVariant());
        QVERIFY(record.iQCSummary1().isEmpty());
        QCOMPARE(record.immiQCSummary().size(), 1);
    }

    void backupCopiesAndOverwrites()
    {
        MiQC record;
        record.AddiQCSummary("0215", "old");
        record.AddiQCSummary("0206", 1100);
        // An empty map changes nothing; both entries survive it.
        record.SaveSummary_backup({});
        QCOMPARE(record.iQCSummary().size(), 2);
        // A merge, not a replacement: 0215 exists and is overwritten, 0234 is new and is added,
        // and 0206 is absent from the argument and keeps 1100.
        record.SaveSummary_backup({{"0215", "29_340:149"}, {"0234", "5:0.1 1.6 "}});
        const QMap<QString, QVariant> expected = {
            {"0206", 1100}, {"0215", "29_340:149"}, {"0234", "5:0.1 1.6 "}};
        QCOMPARE(record.iQCSummary(), expected);
    }

    void immuneFaultsCarryTheirSummaryTexts_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("communication") << 0x01 << "0401"
                                       << "ImmCommunication";
        QTest::newRow("close") << 0x02 << "0402"
                               << "ImmClose";
        QTest::newRow("inflection point") << 0x08 << "0405"
                                          << "ImmInflectionpoint";
        QTest::newRow("read count") << 0x10 << "0406"
                                    << "read_count:17";
        QTest::newRow("default") << 0x20 << "0407"
                                 << "Immdefault";
    }
    void immuneFaultsCarryTheirSummaryTexts()
    {
        QFETCH(int, bit);
        QFETCH(QString, code);
        QFETCH(QString, text);
        MiQC record;
        // The 17 shows up only in the read count row, as "read_count:17"; the other rows prove
        // that the number is left out of their texts. One call must set both the bit and the
        // summary entry.
        record.AddImmiQCFault(static_cast<MiQC::ImmiQCERRType>(bit), 17);
        QCOMPARE(static_cast<int>(record.immiQCErrType()), bit);
        const QMap<QString, QVariant> expected = {{code, text}};
        QCOMPARE(record.immiQCSummary(), expected);
    }

    void aCopyIsIndependent()
    {
        MiQC record;
        record.AddiQCErrType(IQC_0211);
        record.AddiQCSummary("0211", "MixOK");
        // The copy takes over bits and summaries, but a bit added to it later must not reach the
        // original.
        MiQC copy = record;
        copy.AddiQCErrType(IQC_0210);
        QCOMPARE(record.iQCErrType(), IQC_0211);
        QCOMPARE(copy.iQCErrType(), IQC_0211 | IQC_0210);
        QCOMPARE(copy.iQCSummary(), record.iQCSummary());
    }

    // The run thread and its slot thread write the record at the same
    // time: no bit and no summary entry may be lost.
    void concurrentWritersLoseNothing()
    {
        MiQC record;
        constexpr int kEntries = 2000;
        auto writer = [&record](int half) {
            // half is captured by value because the parameter is gone by the time the thread runs,
            // while record is shared by reference and outlives both threads.
            return QThread::create([&record, half] {
                for (int i = 0; i < kEntries; ++i) {
                    // Writer 0 covers bits 0 to 15 and writer 1 bits 16 to 31, so together they
                    // give 0xFFFFFFFF. For half 1 and i 17 the shift is 16 + 1 = 17. The literal
                    // is unsigned so that a shift by 31 is valid.
                    record.AddiQCErrType(static_cast<iQCERRType>(1u << (half * 16 + i % 16)));
                    // The half is part of the key, which keeps the writers' keys apart: "0-5" and
                    // "1-5" are two entries, and 4000 are expected in all.
                    record.AddiQCSummary(QStringLiteral("%1-%2").arg(half).arg(i), i);
                    record.AddiQCSummary1(QStringLiteral("%1-%2").arg(half).arg(i), i);
                }
            });
        };
        std::unique_ptr<QThread> a(writer(0));
        std::unique_ptr<QThread> b(writer(1));
        a->start();
        b->start();
        // Both threads must have finished before the record is read. The limit turns a deadlock
        // into a failed check here.
        QVERIFY(a->wait(30000));
        QVERIFY(b->wait(30000));
        QCOMPARE(static_cast<quint32>(record.iQCErrType()), 0xFFFFFFFFu);
        QCOMPARE(record.iQCSummary().size(), 2 * kEntries);
        QCOMPARE(record.iQCSummary1().size(), 2 * kEntries);
    }

    void codeTableHoldsEveryCodeWithItsText()
    {
        InsertMap();
        // The second fill must leave the size at 23, so filling again is harmless.
        InsertMap();
        QCOMPARE(SelfChkHash.size(), 23);
        const QList<QPair<SELFCHK_ERROR, QString>> expected = {
            {SELFCHK_0000, "0000"}, {SELFCHK_0101, "0101"}, {SELFCHK_0102, "0102"},
            {SELFCHK_0103, "0103"}, {SELFCHK_0104, "0104"}, {SELFCHK_0105, "0105"},
            {SELFCHK_0107, "0107"}, {SELFCHK_0108, "0108"}, {SELFCHK_0109, "0109"},
            {SELFCHK_0202, "0202"}, {SELFCHK_0203, "0203"}, {SELFCHK_0220, "0220"},
            {SELFCHK_0221, "0221"}, {SELFCHK_0222, "0222"}, {SELFCHK_0223, "0223"},
            {SELFCHK_0224, "0224"}, {SELFCHK_0225, "0225"}, {SELFCHK_0301, "0301"},
            {SELFCHK_0302, "0302"}, {SELFCHK_0303, "0303"}, {SELFCHK_0304, "0304"},
            {SELFCHK_9998, "9998"}, {SELFCHK_9999, "9999"}};
        // Together with the size check, finding all 23 listed codes proves that the table holds no
        // others.
        for (const auto& entry : expected)
            QCOMPARE(SelfChkHash.value(entry.first), entry.second);
        // The enum value is the code's digits read as hexadecimal.
        QCOMPARE(static_cast<quint32>(SELFCHK_0220), 0x0220u);
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
    }

    void runErrorCodesOfTheFaultBits_data()
    {
        QTest::addColumn<quint32>("bit");
        QTest::addColumn<QString>("code");
        // One row for each of the 32 bits. An empty text means that the bit has no run-error code,
        // so a bit that gains one needs its row changed here.
        const QList<QPair<quint32, QString>> table = {{0x1, ""},
                                                      {0x2, ""},
                                                      {0x4, ""},
                                                      {0x8, "02081"},
                                                      {0x10, "0209"},
                                                      {0x20, "0210"},
                                                      {0x40, "0211"},
                                                      {0x80, "0233"},
                                                      {0x100, "0215"},
                                                      {0x200, "0216"},
                                                      {0x400, "0214"},
                                                      {0x800, ""},
                                                      {0x1000, ""},
                                                      {0x2000, ""},
                                                      {0x4000, "0235"},
                                                      {0x8000, ""},
                                                      {0x10000, "02141"},
                                                      {0x20000, "0231"},
                                                      {0x40000, "0232"},
                                                      {0x80000, ""},
                                                      {0x100000, "0206"},
                                                      {0x200000, "0234"},
                                                      {0x400000, "02082"},
                                                      {0x800000, ""},
                                                      {0x1000000, "0236"},
                                                      {0x2000000, ""},
                                                      {0x4000000, "0239"},
                                                      {0x8000000, ""},
                                                      {0x10000000, "0237"},
                                                      {0x20000000, "0238"},
                                                      {0x40000000, ""},
                                                      {0x80000000, "0207"}};
        for (const auto& row : table)
            QTest::addRow("0x%x", row.first) << row.first << row.second;
    }
    void runErrorCodesOfTheFaultBits()
    {
        QFETCH(quint32, bit);
        QFETCH(QString, code);
        QCOMPARE(iQCErrCode(static_cast<iQCERRType>(bit)), code);
    }

    void errorSummaryRecordsEntryAndLine()
    {
        QMap<QString, QVariant> summary{{"0215", "old"}};
        QStringList lines{"first"};
        // The old entry under 0215 is overwritten, while the line is appended after the existing
        // ones.
        ErrorSummary(summary, lines, "0215", "29_340:149");
        QCOMPARE(summary.value("0215"), QVariant("29_340:149"));
        QCOMPARE(lines, QStringList({"first", "[ERR]0215: 29_340:149"}));
    }

    void deviceLogIsScrambledLineByLine()
    {
        QStringList first{"[ERR]0215: 29_340:149", "0215/0216:29_405:13000"};
        QStringList second{"0234:5:0.1 1.6"};
        QVERIFY(MiQC::savetoDevData(kRunFolder, first));
        // The second save must append: two lines and then one make three, in the order written.
        QVERIFY(MiQC::savetoDevData(kRunFolder, second));
        const QStringList stored = readDeviceLog();
        QCOMPARE(stored.size(), 3);
        QVERIFY(stored.at(0) != first.at(0));
        QStringList restored;
        // Each stored line is restored by itself, so no line depends on its neighbours.
        for (const QString& line : stored)
            restored << CfgEncrypt::unscramble(line);
        QCOMPARE(restored, first + second);
    }

    void deviceLogIsPlainForProjectTests()
    {
        StartMode::setProjectTest(true);
        // The empty last entry checks that every line gets its own newline: the file ends in two,
        // and readDeviceLog drops just one empty piece.
        QStringList lines{"[ERR]0209: DiluentFull:1.07 I3_340:1100 I4_340:6100", ""};
        QVERIFY(MiQC::savetoDevData(kRunFolder, lines));
        QCOMPARE(readDeviceLog(), lines);
    }

    void deviceLogThatCannotBeOpenedReportsFalse()
    {
        // A plain file takes the path of the run folder, so no log can be created beneath it.
        TestRoot::writeFile(m_root->app("TmpData/blocked"), "a file, not a folder");
        QStringList lines{"x"};
        QVERIFY(!MiQC::savetoDevData(QStringLiteral("./TmpData/blocked"), lines));
        // Nor without a run folder: nothing is written beside the root.
        QVERIFY(!MiQC::savetoDevData(QString(), lines));
    }

    void shutdownRunsTheRegisteredPrompt()
    {
        int shown = 0;
        // The handler refers to a local variable and must not run after this test; the root built
        // for the next test drops it.
        MiQC::setShutdownHandler([&shown] { ++shown; });
        MiQC::shutdown();
        QCOMPARE(shown, 1);
    }

    // What a test leaves in the self-check's state is gone for the next
    // test's root without a hand-written reset.
    void processResetRestoresTheStartValues()
    {
        // Everything is first moved off its start value, otherwise the checks below would pass
        // without any reset.
        InsertMap();
        selfchk_code = SELFCHK_0301;
        selfchk_summary = QStringLiteral("0301 FPGA error 0301");
        immselfchk_code = 0x0503;
        immselfchk_summary = QStringLiteral("0503");
        int shown = 0;
        MiQC::setShutdownHandler([&shown] { ++shown; });
        TestInfo test;
        ProjectInfCtl::PackHoleWaveInf_HDL_C(test);
        QCOMPARE(ProjectInfCtl::getHoleWaveInfSize(), 2);

        // The new root is constructed before the assignment destroys the old one, so for a moment
        // both exist. No other reset is called here.
        m_root = std::make_unique<TestRoot>();
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
        QVERIFY(selfchk_summary.get().isEmpty());
        QCOMPARE(immselfchk_code.load(), 0);
        QVERIFY(immselfchk_summary.get().isEmpty());
        QVERIFY(SelfChkHash.isEmpty());
        QCOMPARE(ProjectInfCtl::getHoleWaveInfSize(), 0);
        // The handler registered above must be gone, so the counter stays at 0.
        MiQC::shutdown();
        QCOMPARE(shown, 0);
    }

private:
    QStringList readDeviceLog() const
    {
        const QByteArray bytes =
            TestRoot::readFile(m_root->app("TmpData/ALB#20261217/101500/deviceinfo.txt"));
        QStringList lines = QString::fromUtf8(bytes).split('\n');
        // Splitting text that ends in a newline leaves one empty piece at the end. Only that one
        // is removed, so logged empty lines survive; an empty file gives an empty list.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
