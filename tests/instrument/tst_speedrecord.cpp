// The speed and temperature recorder: its files unscramble to the values
// the board reported.
#include "mainboardfixture.h"

#include "platform/systempaths.h"

#include "calc/testres.h"
#include "config/cfgencrypt.h"
#include "config/startmode.h"
#include "instrument/motorspeedrecord.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {

// The path is relative, so the tests pass it through SystemPaths::map before opening anything.
const QString kRunFolder = QStringLiteral("./TmpData/ABC#20240305/140709");

QStringList linesOf(const QString& fileName, const QString& folder = kRunFolder)
{
    // Text ending in a newline splits into one empty piece too many, so "a\nb\n" gives three
    // pieces and the last is dropped. Empty text gives an empty list, so the size is the number of
    // records written.
    const QByteArray text = TestRoot::readFile(SystemPaths::map(folder) + "/" + fileName);
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList unscrambled(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out.append(CfgEncrypt::unscramble(line));
    return out;
}

} // namespace

class TestSpeedRecord : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<MainBoardBench>(); }
    void cleanup() { m_bench.reset(); }

    void silentBoardRecordsScrambledDefaults()
    {
        // With no answers and no reports the recorder has only the starting values to write: speed
        // 0 and temperature 255.
        m_bench->board.setSilent(true);
        m_bench->board.setReportsEnabled(false);
        MotorSpeedRecord recorder;
        recorder.setRunFolder(kRunFolder);
        recorder.Start();
        QTRY_VERIFY(linesOf("temp.txt").size() >= 3);
        recorder.Stop();
        // Stop does not wait for the thread to end. Joining it here keeps the files from growing
        // between the two reads below, which must give equal line counts.
        QVERIFY(recorder.wait(5000));
        const QStringList speed = linesOf("speed.txt");
        const QStringList temp = linesOf("temp.txt");
        QCOMPARE(speed.size(), temp.size());
        // This looks for a whole line equal to "0", so it fails if even one sample was written
        // unscrambled.
        QVERIFY(!speed.contains("0"));
        QCOMPARE(unscrambled(speed), QStringList(speed.size(), "0"));
        QCOMPARE(unscrambled(temp), QStringList(temp.size(), "255"));
    }

    void projectTestWritesPlainValues()
    {
        StartMode::setProjectTest(true);
        SimMainBoard& board = m_bench->board;
        board.setTemperatureOverride(37.05);
        MotorCtl::Instance()->BLDC_SetSpeed(1200, false);
        MotorCtl::Instance()->BLDC_Run(false);
        // Both readings must have arrived from the board before recording starts, or the samples
        // could still hold older values.
        QTRY_COMPARE(MotorCtl::Instance()->ReadSpeed(), static_cast<unsigned short>(1200));
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 37.05);
        MotorSpeedRecord recorder;
        recorder.setRunFolder(kRunFolder);
        recorder.Start();
        QTRY_VERIFY(linesOf("temp.txt").size() >= 2);
        recorder.Stop();
        QVERIFY(recorder.wait(5000));
        QCOMPARE(linesOf("speed.txt").last(), QStringLiteral("1200"));
        QCOMPARE(linesOf("temp.txt").last(), QStringLiteral("37.05"));
    }

    void recordingFollowsTheBoard()
    {
        SimMainBoard& board = m_bench->board;
        board.setTemperatureOverride(36.5);
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 36.5);
        MotorSpeedRecord recorder;
        recorder.setRunFolder(kRunFolder);
        recorder.Start();
        // One sample must be on disk before the board changes, otherwise the first line could
        // already be 37.25.
        QTRY_VERIFY(linesOf("temp.txt").size() >= 1);
        board.setTemperatureOverride(37.25);
        QTRY_VERIFY(unscrambled(linesOf("temp.txt")).contains("37.25"));
        recorder.Stop();
        QVERIFY(recorder.wait(5000));
        const QStringList temps = unscrambled(linesOf("temp.txt"));
        QCOMPARE(temps.first(), QStringLiteral("36.5"));
        QCOMPARE(temps.last(), QStringLiteral("37.25"));
    }

    void filesOnlyGrow()
    {
        const QString file = SystemPaths::map(kRunFolder) + "/speed.txt";
        // The existing line must survive, which shows that the file is opened for appending and
        // not truncated.
        QVERIFY(TestRoot::writeFile(file, "earlier\n"));
        MotorSpeedRecord recorder;
        recorder.setRunFolder(kRunFolder);
        recorder.savespeedData("5");
        // The expected text is scrambled anew, so this comparison relies on the same input giving
        // the same scrambled text.
        QCOMPARE(TestRoot::readFile(file), "earlier\n" + CfgEncrypt::scramble("5").toUtf8() + "\n");
    }

    void newFolderTakesEffectAtOnce()
    {
        MotorSpeedRecord recorder;
        recorder.setRunFolder(kRunFolder);
        recorder.savetempData("37");
        const QString next = QStringLiteral("./TmpData/XYZ#20240306/080000");
        // The folder changes on the same recorder without a restart. Each file must then hold just
        // its own sample, 37 in the first and 38 in the second.
        recorder.setRunFolder(next);
        recorder.savetempData("38");
        QCOMPARE(unscrambled(linesOf("temp.txt")), QStringList{"37"});
        QCOMPARE(unscrambled(linesOf("temp.txt", next)), QStringList{"38"});
    }

    // Before a test has named its folder the samples go nowhere (not into
    // the file system's root).
    void noFolderNoFile()
    {
        MotorSpeedRecord recorder;
        recorder.savespeedData("0");
        QVERIFY(!QFile::exists(SystemPaths::map("./speed.txt")));
        QVERIFY(!QFile::exists(m_bench->root.path() + "/speed.txt"));
        QVERIFY(!QFile::exists(QStringLiteral("/speed.txt")));
    }

    void restartWithinOnePauseKeepsRecording()
    {
        MotorSpeedRecord recorder;
        recorder.setRunFolder(kRunFolder);
        recorder.Start();
        QTRY_VERIFY(!linesOf("speed.txt").isEmpty());
        recorder.Stop();
        // Start follows Stop with no wait between them, so the first loop may still be in its
        // pause.
        recorder.Start();
        const int count = linesOf("speed.txt").size();
        // At least three new lines are required, so one last sample from before the Stop is not
        // enough to pass.
        QTRY_VERIFY(linesOf("speed.txt").size() > count + 2);
        QVERIFY(recorder.isRunning());
        recorder.Stop();
        QVERIFY(recorder.wait(5000));
    }

private:
    std::unique_ptr<MainBoardBench> m_bench;
};

QTEST_GUILESS_MAIN(TestSpeedRecord)
#include "tst_speedrecord.moc"
