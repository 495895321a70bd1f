// The raw-data archives of a run: names, packing with the host's 7za, the
// removal of the run's date folder only after both archives exist and only
// inside the data folder, and the device record that goes with them.
#include "runbench.h"

#include "config/cfgencrypt.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "run/projectthread.h"
#include "run/runarchive.h"
#include "run/testabsb.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString kRunFolder = QStringLiteral("./TmpData/jiankang#20261217/101500");
// The parent of the run folder. Packing removes this whole folder, so the runs of the same day go
// with it.
const QString kDateFolder = QStringLiteral("./TmpData/jiankang#20261217");

QString appPath(const QString& relative)
{
    return SystemPaths::map(relative);
}

// QVERIFY returns from this helper only, so a file that could not be written shows up again later,
// as a missing name in the archive.
void writeRunFiles()
{
    for (const char* name : {"ALB.txt", "deviceinfo.txt", "speed.txt"})
        QVERIFY(TestRoot::writeFile(appPath(kRunFolder + "/" + QLatin1String(name)), "line\n"));
}

// The file names 7za lists in an archive.
QStringList archivedFiles(const QString& archive)
{
    // With -slt 7za prints one property per line, among them a path for the archive itself, which
    // the .7z test drops. "Path = " has seven characters, hence mid(7). The names are sorted so
    // that tests can compare them with a fixed list.
    const CommandResult listing = SystemCommand::run("7za", {"l", "-slt", archive});
    QStringList names;
    for (const QByteArray& line : listing.output.split('\n'))
        if (line.startsWith("Path = ") && !line.endsWith(".7z"))
            names << QString::fromUtf8(line.mid(7)).trimmed();
    names.sort();
    return names;
}

QStringList deviceLog()
{
    QFile file(appPath(kRunFolder + "/deviceinfo.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Returns an empty string when no line matches; tests use that to check that a line was not
// written.
QString lineStarting(const QStringList& lines, const QString& prefix)
{
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            return line;
    return QString();
}

// The id 7 set here is not what the run goes by: deviceRecordOfARun keeps this panel, names 84 in
// the session and gets the slow rotor's record.
ProjectInfo smallPanel()
{
    ProjectInfo panel;
    panel.setName("jiankang");
    QString mix = "{SETTEMP:37}{WISE:1}{SPEED:3000}{START:}{DELAY:2}{STOP:}";
    panel.setMix(mix);
    QString glu = "GLU*0*12*26*0*7*1*40*20.5*-1.25*-1*-2*0*0.03*0";
    QString alt = "ALT*1*20*29*0*1*5*900*-6000*2.5*1*-2*0*0*0.25";
    QVector<TestInfo> tests{TestInfo(glu), TestInfo(alt)};
    panel.setTests(tests);
    panel.panelid = 7;
    return panel;
}

// The session of a test on a disc of panel `panelId`, in the run folder.
TestSession discSession(int panelId)
{
    TestSession session;
    session.disc.panelid = panelId;
    session.dataFolder = kRunFolder;
    return session;
}

} // namespace

class TestRunArchive : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup() { m_root.reset(); }

    void archiveNames_data()
    {
        QTest::addColumn<int>("panelId");
        QTest::addColumn<QString>("name");
        // The id is padded to two digits and the time in seconds follows directly: 7 and
        // 1766000000 give 071766000000.7z. An id of three digits is not cut.
        QTest::newRow("one digit is padded") << 7 << "071766000000.7z";
        QTest::newRow("two digits") << 42 << "421766000000.7z";
        QTest::newRow("three digits are kept") << 105 << "1051766000000.7z";
    }
    void archiveNames()
    {
        QFETCH(int, panelId);
        QFETCH(QString, name);
        QCOMPARE(RunArchive::archiveName(panelId, 1766000000), name);
    }

    void removableFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("removable");
        QTest::newRow("date folder") << kDateFolder << true;
        QTest::newRow("the data folder itself") << "./TmpData" << false;
        QTest::newRow("upload archives") << "./TmpData/7z" << false;
        QTest::newRow("inside the upload archives") << "./TmpData/7z/old" << false;
        QTest::newRow("server archives") << "./TmpData/Http7z" << false;
        // The text begins inside the data folder, but the two steps up lead to ./Log, so a
        // comparison of prefixes would wrongly allow it.
        QTest::newRow("climbing out") << "./TmpData/jiankang#20261217/../../Log" << false;
        QTest::newRow("outside") << "./Log" << false;
        QTest::newRow("link out of the data folder") << "./TmpData/escape" << false;
        QTest::newRow("missing") << "./TmpData/nothing" << false;
    }
    void removableFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, removable);
        // These folders are created so that a refusal comes from the rule and not from a missing
        // folder; only the row "missing" relies on absence.
        for (const char* made :
             {"./TmpData/jiankang#20261217", "./TmpData/7z/old", "./TmpData/Http7z", "./Log"})
            QVERIFY(QDir().mkpath(appPath(made)));
        // The first argument is the target: TmpData/escape points to Log. The link's own path lies
        // in the data folder, so the link has to be resolved to be refused.
        QFile::link(appPath("./Log"), appPath("./TmpData/escape"));
        QCOMPARE(RunArchive::isRemovable(folder), removable);
    }

    void packsBothArchivesThenRemovesTheDateFolder()
    {
        writeRunFiles();
        // A second run of the same day. It is not in the archives, whose lists hold just the three
        // files, yet it goes with the date folder.
        QVERIFY(QDir().mkpath(appPath(kDateFolder + "/094500")));
        QVERIFY(RunArchive::packAndRemove(kRunFolder, "071766000000.7z"));
        const QStringList expected{"ALB.txt", "deviceinfo.txt", "speed.txt"};
        QCOMPARE(archivedFiles(appPath("./TmpData/7z/071766000000.7z")), expected);
        QCOMPARE(archivedFiles(appPath("./TmpData/Http7z/071766000000.7z")), expected);
        QVERIFY(!QFileInfo::exists(appPath(kDateFolder)));
        QVERIFY(QFileInfo::exists(appPath("./TmpData")));
    }

    void failedPackingKeepsTheRunFolder()
    {
        writeRunFiles();
        // A file where the server's archive folder should be: 7za cannot write there.
        QVERIFY(TestRoot::writeFile(appPath("./TmpData/Http7z"), "not a folder"));
        QVERIFY(!RunArchive::packAndRemove(kRunFolder, "071766000000.7z"));
        // Removal needs both archives. With the second one failed, the raw files must still be
        // there.
        QVERIFY(QFileInfo::exists(appPath(kRunFolder + "/ALB.txt")));
    }

    void aRunFolderDirectlyInTheDataFolderIsNotRemoved()
    {
        QVERIFY(TestRoot::writeFile(appPath("./TmpData/flat/ALB.txt"), "line\n"));
        // The folder above this run is the data folder itself, which may not be removed. The
        // archive is still written, so false here does not mean that nothing was packed.
        QVERIFY(!RunArchive::packAndRemove("./TmpData/flat", "071766000000.7z"));
        QVERIFY(QFileInfo::exists(appPath("./TmpData/7z/071766000000.7z")));
        QVERIFY(QFileInfo::exists(appPath("./TmpData/flat/ALB.txt")));
    }

    void namesThatWouldLeaveTheRunFolderDoNotLoad_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<bool>("loads");
        QTest::newRow("bundled style names") << "dianjiezhi42_wholeblood"
                                             << "Cl-(2)" << true;
        QTest::newRow("ion names") << "xueqi"
                                   << "Na+" << true;
        QTest::newRow("test name with a slash") << "xueqi"
                                                << "../../Setting" << false;
        QTest::newRow("test name with a dot") << "xueqi"
                                              << "ALB.old" << false;
        QTest::newRow("panel name climbing out") << "../x"
                                                 << "ALB" << false;
        QTest::newRow("panel name with a blank") << "xue qi"
                                                 << "ALB" << false;
    }
    void namesThatWouldLeaveTheRunFolderDoNotLoad()
    {
        QFETCH(QString, title);
        QFETCH(QString, testName);
        QFETCH(bool, loads);
        QString path = appPath("./panel.dvk");
        // Writes a minimal script with a title, a mixing line and one test. Title and test name
        // end up in folder and file names, so a separator or a dot in them has to stop the load.
        QVERIFY(TestRoot::writeFile(path, ("#" + title + "\n$${DELAY:1}\n&" + testName +
                                           "*0*12*26*0*7*1*40*1*0*0*0*0*0*0\n")
                                              .toUtf8()));
        ProjectInfo panel;
        QCOMPARE(panel.loadFile(path), loads);
        // A refused script must leave no test behind, not even the one that was read.
        QCOMPARE(panel.tests.size(), loads ? 1 : 0);
    }

    // The run's own lines are scrambled unless in project-test mode; the
    // collector's lines are also plain while an aging screen is open.
    void perTestFiles_data()
    {
        QTest::addColumn<bool>("projectTest");
        QTest::addColumn<int>("outputType");
        QTest::addColumn<bool>("runPlain");
        QTest::addColumn<bool>("collectorPlain");
        QTest::newRow("normal") << false << 2 << false << false;
        QTest::newRow("aging screen open") << false << 1 << false << true;
        QTest::newRow("project test") << true << 2 << true << true;
    }
    void perTestFiles()
    {
        QFETCH(bool, projectTest);
        QFETCH(int, outputType);
        QFETCH(bool, runPlain);
        QFETCH(bool, collectorPlain);
        // The root made by init is dropped before the bench is built, so the two do not exist side
        // by side.
        m_root.reset();
        RunBench bench;
        QVERIFY(bench.started);
        ProjectInfo panel = smallPanel();
        ProjectThread run(&panel, discSession(7));
        // Both switches are set after the run is constructed, so they take effect at the time of
        // writing, not at construction.
        StartMode::setProjectTest(projectTest);
        Diagnostics::setOutputMsgType(outputType);
        // Run and collector append to the same file, first the run's line and then the
        // collector's, which is why the two lines are told apart by index.
        QVERIFY(run.savetoTmpData("Na+", "C:140"));
        QVERIFY(run.collector->savetoTmpData("Na+", "I_340:1000"));
        QFile file(appPath(kRunFolder + "/Na+.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // Compares two flags: the line must be plain exactly when the row says so. The scrambled
        // lines are then turned back, to show that the content survived.
        QCOMPARE(lines.at(0) == "C:140", runPlain);
        QCOMPARE(lines.at(1) == "I_340:1000", collectorPlain);
        if (!runPlain)
            QCOMPARE(CfgEncrypt::unscramble(lines.at(0)), QString("C:140"));
        if (!collectorPlain)
            QCOMPARE(CfgEncrypt::unscramble(lines.at(1)), QString("I_340:1000"));
        // A test name becomes a file name, so one that climbs out of the run folder is refused
        // with false.
        QVERIFY(!run.savetoTmpData("../escape", "line"));
    }

    void deviceRecordOfARun_data()
    {
        QTest::addColumn<int>("panelId");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("slow rotor panel")
            << 84 << "IR:%1 CUV:%2 delay:%3 zero:%4 nonzero:%5 zeroset:%6";
        QTest::newRow("other panel") << 7 << "IR:%1 CUV:%2 delay:%3 zero:%4 nonzero:%5";
    }
    void deviceRecordOfARun()
    {
        QFETCH(int, panelId);
        QFETCH(QString, firstLine);
        m_root.reset();
        RunBench bench;
        QVERIFY(bench.started);
        StartMode::setProjectTest(true);
        bench.fpga().setCorrections(25000, 26000);
        ProjectInfo panel = smallPanel();
        {
            ProjectThread run(&panel, discSession(panelId));
            run.setLot(250501);
            // The mixing's first command goes unanswered: its failure closes the record.
            bench.board().dropNextCommands(4);
            // A new run starts with stopFlag set. It is cleared by hand because mix is called
            // directly here instead of through Start.
            run.stopFlag = false;
            QVERIFY(!run.mix());
            run.SaveDevice();
        }
        const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        const QStringList lines = deviceLog();
        const bool slow = panelId == 84;
        const QPair<int, int> correction = ProjectThread::readCorrections();
        QCOMPARE(correction.first, 25000 / 50 * 4); // FPGA 0302 scales by 4
        // Each arg fills the lowest marker that is left. For the slow rotor %6 is still open after
        // these five and takes zero_600 below; the other panel's text has no such marker.
        QString expected = firstLine.arg(cfg.ir)
                               .arg(cfg.cuv_t)
                               .arg(slow ? cfg.xdelay_600 : cfg.xdelay)
                               .arg(correction.first)
                               .arg(correction.second);
        if (slow)
            expected = expected.arg(cfg.zero_600);
        QVERIFY2(lines.contains(expected), qPrintable(lines.join("\n")));
        QCOMPARE(lineStarting(lines, "location:").split(' ').size(), 60);
        // No temperature was read, so the summary shows zeros instead of leaving the line out.
        QVERIFY(lineStarting(lines, "tempmax:0 tempmin:0 temp:0 currenttemp1:")
                    .contains("motorspeed3:"));
        QVERIFY(!lineStarting(lines, "name:ALT,lot:250501,k=").isEmpty());
        QVERIFY(!lineStarting(lines, "name:GLU,lot:250501,k=").isEmpty());
        // The failed mixing kept the run from its closing steps, so the lines for the duty and for
        // the DA test must be missing altogether.
        QVERIFY(lineStarting(lines, "dblcduty:").isEmpty());
        QVERIFY(lineStarting(lines, "A1:").isEmpty());
        QCOMPARE(lines.last(), QString("SETTEMP:reply time out"));
        QVERIFY(lines.contains("patientinfo:age:-1,sex:,patientid:"));
        // Project-test mode keeps every file and makes no archive.
        QVERIFY(!QFileInfo::exists(appPath("./TmpData/7z")));
    }

    // The road starts its next session while this run goes on: the run's
    // archive keeps its own test time, its device record the patient the
    // form confirmed for it.
    void theRunKeepsTheSessionItStartedWith()
    {
        m_root.reset();
        RunBench bench;
        QVERIFY(bench.started);
        StartMode::setProjectTest(true);
        ProjectInfo panel = smallPanel();
        TestSession road = discSession(7);
        // The archive name is made from this time, so it is fixed here. The next session is 15
        // minutes later, which gives a name that differs by 900.
        road.record.setDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
        const qint64 started = AnalyzeResult::GetTimestamp(road.record.getDateTime());
        ProjectThread run(&panel, road);
        PatientInfo confirmed;
        confirmed.setID(QStringLiteral("P-1"));
        confirmed.setAge(365);
        run.setPatient(confirmed);

        // Overwrites the same object the run was constructed from; a run that kept a reference
        // would now see panel 9 and patient P-2.
        road = discSession(9);
        road.record.setDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 45)));
        road.patient.setID(QStringLiteral("P-2"));
        QVERIFY(run.savetoTmpData("ALT", "C:12"));
        run.SaveDevice();
        QVERIFY(deviceLog().contains("patientinfo:age:365,sex:,patientid:P-1"));

        // The first SaveDevice ran in project-test mode so that the log could still be read. Only
        // the second one packs the folder and removes it.
        StartMode::setProjectTest(false);
        run.SaveDevice();
        QVERIFY(QFileInfo::exists(appPath("./TmpData/7z/" + RunArchive::archiveName(7, started))));
        // Uses panel 7 with the newer time, so this check concerns the time alone.
        QVERIFY(!QFileInfo::exists(appPath(
            "./TmpData/7z/" +
            RunArchive::archiveName(7, AnalyzeResult::GetTimestamp(road.record.getDateTime())))));
    }

    // The loading screen's dark collection is noted in the record of the
    // run it was given to, and in no later run's.
    void darkCollectionIsNotedForItsRunOnly()
    {
        m_root.reset();
        RunBench bench;
        QVERIFY(bench.started);
        StartMode::setProjectTest(true);
        ProjectInfo panel = smallPanel();
        const QString dark = QStringLiteral("0111");
        {
            // The inner scope ends the first run before the second is built. Both share panel and
            // folder, so a note that lived outside the run would show up in the second.
            ProjectThread collected(&panel, discSession(0));
            collected.setDarkCollect(true);
            collected.SaveDevice();
            QCOMPARE(collected.iQC().iQCSummary1().value(dark), QVariant("DarkCurrent"));
        }
        ProjectThread next(&panel, discSession(0));
        next.SaveDevice();
        QVERIFY(!next.iQC().iQCSummary1().contains(dark));
    }

    void deviceRecordIsArchivedWithTheRun()
    {
        m_root.reset();
        RunBench bench;
        QVERIFY(bench.started);
        ProjectInfo panel = smallPanel();
        const TestSession session = discSession(7);
        {
            // The scope destroys the run before the archive is examined. With project-test mode
            // not set, SaveDevice writes the record first and then packs, so deviceinfo.txt is in
            // the archive beside the result file.
            ProjectThread run(&panel, session);
            QVERIFY(run.savetoTmpData("ALT", "C:12"));
            run.SaveDevice();
        }
        const QString name =
            RunArchive::archiveName(7, AnalyzeResult::GetTimestamp(session.record.getDateTime()));
        QCOMPARE(archivedFiles(appPath("./TmpData/7z/" + name)),
                 (QStringList{"ALT.txt", "deviceinfo.txt"}));
        QVERIFY(!QFileInfo::exists(appPath(kDateFolder)));
    }

private:
    // Held by pointer so that tests working with a RunBench can release it early; cleanup then
    // resets an empty pointer, which does nothing.
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(TestRunArchive)
#include "tst_runarchive.moc"
