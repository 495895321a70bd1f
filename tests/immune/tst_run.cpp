// Whole immune runs against the simulated module: cards of every kind give
// the module's true value back, a held test is taken up, a stop and every
// fault end the run with their step, bit and summary, and the raw data
// leave their archive.

#include "../instrument/peripheralsfixture.h"
#include "config/cfgencrypt.h"
#include "config/startmode.h"
#include "disc/dravikcode.h"
#include "immune/immprojectthread.h"
#include "immunefixture.h"
#include "sim/simcodes.h"
#include "store/analyzeresult.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ImmuneProtocol;

namespace {

// Counts real milliseconds. Past it RunBench::run only prints a warning and still returns, so the
// step check in the calling test has to catch a run that hangs.
constexpr int kRunTimeoutMs = 30000;

// The card as printed and scanned: encoded, then decoded by the program.
ImmCodeInfo scanned(const ImmCodeInfo& card)
{
    // The card goes through the printed code and back, so the tests work with the field values
    // that survive the encoding, not with those set in the test.
    QByteArray code = SimCodes::immuneCard(card);
    // qFatal ends the whole test program. QVERIFY cannot stand here because it leaves by a plain
    // return, and this function returns a value.
    if (!DravikCode::Instance()->setCodes_ImmQR(code))
        qFatal("card code refused");
    // Returned by value, so the next scan cannot change a card already handed out;
    // cardsGiveTheTrueValue scans two in a row.
    return DravikCode::Instance()->imminfo;
}

// A card of this month's lot (the calibration store drops old lots), 30 s
// to develop.
ImmCodeInfo baseCard(int project)
{
    ImmCodeInfo card = SimImmuneModule::defaultCard(project);
    card.date = Clock::now().toString(QStringLiteral("yyMMdd"));
    // Year and month from the date plus a fixed 07: a date of 240517 gives lot 240507. The day
    // plays no part, so cards of all projects made in the same month share one lot.
    card.lot = (card.date.left(4) + QStringLiteral("07")).toInt();
    card.testtime = 30;
    return card;
}

ImmCorrectInfo curve(double a, double b, double c, double d)
{
    return ImmCorrectInfo{a, b, c, d};
}

// Fills the curve in the card's own four fields. The rows with calcmode 1 put theirs in
// correctinfos instead.
void setOwnCurve(ImmCodeInfo& card, const ImmCorrectInfo& own)
{
    card.curvea = own.a;
    card.curveb = own.b;
    card.curvec = own.c;
    card.curved = own.d;
}

// The test's session (card, test time, raw-data folder) as the home
// screen's road fills it.
TestSession prepareTest(const ImmCodeInfo& card, int mode = 0)
{
    TestSession session;
    session.card = card;
    session.immuneMode = mode;
    const QDateTime start = Clock::now().addMSecs(-Clock::now().time().msec());
    session.record.setDateTime(start);
    // Project 7 started on 17 May 2024 at 09:08:07 gives ./ImmTmpData/7#20240517/090807: a folder
    // for project and day, and in it one for the run. Tests cut the leading "./" with mid(2)
    // before they look under the bench root.
    session.dataFolder = QStringLiteral("./ImmTmpData/%1#%2/%3")
                             .arg(card.projectindex)
                             .arg(start.toString(QStringLiteral("yyyyMMdd")))
                             .arg(start.toString(QStringLiteral("hhmmss")));
    return session;
}

// Builds the archive name the run is expected to use: the last six characters of the machine id,
// the project index padded to two digits, and the record's timestamp. Id IMM0012345 with project 7
// starts the name with 01234507.
QString archiveOf(const TestSession& session, const QString& machineId)
{
    return QStringLiteral("ImmTmpData/7z/%1%2%3.7z")
        .arg(machineId.right(6))
        .arg(session.card.projectindex, 2, 10, QLatin1Char('0'))
        .arg(AnalyzeResult::GetTimestamp(session.record.getDateTime()));
}

// Returns standard output only. A program that is missing, fails or runs past 20 s shows up as
// empty or partial output, so callers must check the content.
QByteArray tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return process.readAllStandardOutput();
}

// The bench together with the run made on it. The thread is a member of the derived struct, so it
// is destroyed before the ImmuneBench it runs against.
struct RunBench : ImmuneBench
{
    // Runs a card to its end on a fresh run thread.
    ImmProjectThread& run(const ImmCodeInfo& card)
    {
        // Reads mode, so a test that wants a quick run sets that first. The session stays in the
        // bench because the folder and archive names are worked out from it after the run.
        session = prepareTest(card, mode);
        thread = std::make_unique<ImmProjectThread>();
        thread->setCodeInfo(session);
        thread->Start();
        // qWaitFor keeps handling events, so objects living on the test's thread are still served
        // while the run thread works.
        if (!QTest::qWaitFor([this] { return thread->isFinished(); }, kRunTimeoutMs))
            qWarning("the immune run did not end");
        // The reference holds until the next run() replaces the thread or the bench goes.
        return *thread;
    }

    std::unique_ptr<ImmProjectThread> thread;
    int mode = 0; // 0 standard, 1 quick
    TestSession session;
};

} // namespace

class TestRun : public QObject
{
    Q_OBJECT

private slots:
    void cardsGiveTheTrueValue_data();
    void cardsGiveTheTrueValue();
    void heldTestIsTakenUp_data();
    void heldTestIsTakenUp();
    void stopEndsWithoutFault();
    void faults_data();
    void faults();
    void unplugMidTest();
    void rawDataArchive_data();
    void rawDataArchive();
    void archiveNameThatWouldLeaveItsFolder();
};

// Most rows give the program and the module the same card. In the calibrated rows the strip
// develops by other values than those printed, and the calibration file holds these values, so the
// truth only comes back if the program prefers the file to the card.
void TestRun::cardsGiveTheTrueValue_data()
{
    QTest::addColumn<ImmCodeInfo>("card");       // as printed
    QTest::addColumn<ImmCodeInfo>("moduleCard"); // the strip as it develops
    QTest::addColumn<double>("truth");
    QTest::addColumn<QString>("calibration"); // the immune calibration file

    ImmCodeInfo card = baseCard(1);
    QTest::newRow("T1/C, card curve") << card << card << 12.0 << QString();

    // The signal is one line and no ratio, hence a and d of 100 and 40000, against 0.02 and 3.0 in
    // the ratio row below.
    card = baseCard(13);
    card.method = QStringLiteral("T1");
    setOwnCurve(card, curve(100, 1.2, 300, 40000));
    QTest::newRow("T1, counts") << card << card << 450.0 << QString();

    card = baseCard(2);
    card.method = QStringLiteral("(T1+T2)/C");
    card.linecount = 3;
    card.cPrePos = 150;
    card.t1PrePos = 450;
    card.t2PrePos = 600;
    setOwnCurve(card, curve(0.02, 1.3, 15, 3.0));
    QTest::newRow("(T1+T2)/C") << card << card << 20.0 << QString();

    card = baseCard(21);
    card.method = QStringLiteral("T1/T2");
    card.linecount = 3;
    setOwnCurve(card, curve(0.1, 1.1, 25, 5.0));
    QTest::newRow("T1/T2") << card << card << 18.0 << QString();

    // The module gets the factor too. The 30.0 is compared with the final result as it stands; the
    // test applies no 2.5 of its own.
    card = baseCard(12);
    card.factor = 2.5;
    QTest::newRow("factor") << card << card << 30.0 << QString();

    card = baseCard(8);
    card.calcmode = 1;
    card.itemcount = 2;
    card.correctinfos = {curve(0.02, 1.4, 8, 2.5)};
    QTest::newRow("mode 1, item curve") << card << card << 5.0 << QString();

    // The file is keyed by project, then "1" or "CT", then lot. Taking the lot from project 1
    // works for the other projects because it depends on the month alone.
    const QString lot = QString::number(baseCard(1).lot);
    card = baseCard(3);
    ImmCodeInfo calibrated = card;
    setOwnCurve(calibrated, curve(0.1, 1.2, 35, 3.5));
    QTest::newRow("calibrated card curve")
        << card << calibrated << 25.0
        << QStringLiteral(R"({"3":{"1":{"%1":[0.1,1.2,35,3.5]}}})").arg(lot);

    card = baseCard(4);
    card.calcmode = 1;
    card.itemcount = 2;
    card.correctinfos = {curve(0.02, 1.4, 8, 2.5)};
    // The copy is taken after calcmode and itemcount are set, so the two cards differ in the item
    // curve alone. Of the five numbers in the file, the first four are the module's curve.
    calibrated = card;
    calibrated.correctinfos = {curve(0.03, 1.6, 12, 2.8)};
    QTest::newRow("calibrated item curve")
        << card << calibrated << 9.0
        << QStringLiteral(R"({"4":{"1":{"%1":[0.03,1.6,12,2.8,99]}}})").arg(lot);

    // The module's 260 and 560 are the file's 260.7 and 560.2 cut to whole numbers; the printed
    // card keeps its default positions.
    card = baseCard(5);
    calibrated = card;
    calibrated.cPrePos = 260;
    calibrated.t1PrePos = 560;
    QTest::newRow("calibrated line positions")
        << card << calibrated << 15.0
        << QStringLiteral(R"({"5":{"CT":{"%1":[260.7,560.2,0,0]}}})").arg(lot);
}

void TestRun::cardsGiveTheTrueValue()
{
    QFETCH(ImmCodeInfo, card);
    QFETCH(ImmCodeInfo, moduleCard);
    QFETCH(double, truth);
    QFETCH(QString, calibration);
    RunBench bench;
    // Written before the link opens and the run starts, so the values are in place whenever the
    // program reads them.
    if (!calibration.isEmpty())
        QVERIFY(
            TestRoot::writeFile(bench.root.app("immcalibration_curve.json"), calibration.toUtf8()));
    const ImmCodeInfo printed = scanned(card);
    bench.module.setCard(scanned(moduleCard));
    bench.module.setTrueValue(truth);
    QVERIFY(bench.connect());
    ImmProjectThread& thread = bench.run(printed);
    QCOMPARE(thread.GetProjectStep(), int(ImmProjectThread::StepFinished));
    QCOMPARE(thread.GetiQCErrType(), MiQC::ImmNone);
    QVERIFY(thread.immSummary().isEmpty());
    // Two percent either way: 0.24 for a truth of 12, 9 for 450.
    QVERIFY2(qAbs(thread.immResult() - truth) <= 0.02 * truth,
             qPrintable(QStringLiteral("%1 for %2").arg(thread.immResult()).arg(truth)));
    const QList<Frame> frames = bench.module.frames();
    // Exact counts, so a repeated start or a block asked for twice fails the test even when the
    // result is right.
    QCOMPARE(ImmuneTest::countCommand(frames, StartTest), 1);
    QCOMPARE(ImmuneTest::countCommand(frames, ScanBlock), kScanBlocks);
    for (const Frame& frame : frames) {
        // The payload is the test time from baseCard as a word, then the project index as one
        // byte, 0d for project 13.
        if (frame.command == StartTest)
            QCOMPARE(frame.data.toHex(), (word(30) + char(card.projectindex)).toHex());
    }
}

void TestRun::heldTestIsTakenUp_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("testing") << int(StateTesting);
    QTest::newRow("result waiting") << int(StateResultWaiting);
}

void TestRun::heldTestIsTakenUp()
{
    QFETCH(int, state);
    RunBench bench;
    const ImmCodeInfo card = scanned(baseCard(1));
    bench.module.setTrueValue(40.0);
    // The module holds the test before the link opens, so the run meets it at first contact. No
    // StartTest may follow, as the count at the end checks; a new start would throw the held test
    // away.
    bench.module.holdTest(state, 1, 1);
    QVERIFY(bench.connect());
    ImmProjectThread& thread = bench.run(card);
    QCOMPARE(thread.GetProjectStep(), int(ImmProjectThread::StepFinished));
    QVERIFY(qAbs(thread.immResult() - 40.0) <= 0.8);
    QCOMPARE(ImmuneTest::countCommand(bench.module.frames(), StartTest), 0);
}

void TestRun::stopEndsWithoutFault()
{
    RunBench bench;
    ImmCodeInfo card = baseCard(1);
    // Long enough that the strip is still developing when the stop comes.
    card.testtime = 600;
    QVERIFY(bench.connect());
    ImmProjectThread thread;
    // With nothing started there is nothing to stop, and Stop says so by returning false.
    QVERIFY(!thread.Stop());
    thread.setCodeInfo(prepareTest(scanned(card)));
    QCOMPARE(thread.GetIntendTime(), 600);
    thread.Start();
    QTRY_VERIFY(thread.isTesting());
    // The thread can count itself as testing before the module has acted on the start command.
    // Waiting for both makes sure there is a test on the module for StopTest to end.
    QTRY_COMPARE(bench.module.state(), int(StateTesting));
    QVERIFY(thread.Stop());
    QTRY_VERIFY(thread.isFinished());
    QCOMPARE(thread.GetProjectStep(), int(ImmProjectThread::StepEnded));
    QCOMPARE(thread.GetiQCErrType(), MiQC::ImmNone);
    QVERIFY(thread.immSummary().isEmpty());
    QTRY_COMPARE(ImmuneTest::countCommand(bench.module.frames(), StopTest), 1);
    QCOMPARE(bench.module.state(), int(StateCardIn));
}

// The bit is compared with the whole error value and the code and summary with the whole map, so a
// second fault reported beside the expected one fails the row. The last two rows share one bit and
// code.
void TestRun::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("summary");
    QTest::newRow("port closed") << "closed" << 0x02 << "0402"
                                 << "ImmClose";
    QTest::newRow("no reply") << "silent" << 0x01 << "0401"
                              << "ImmCommunication";
    QTest::newRow("no control line") << "noc" << 0x08 << "0405"
                                     << "ImmInflectionpoint";
    QTest::newRow("short scan") << "short" << 0x10 << "0406"
                                << "read_count:5";
    QTest::newRow("no calculation mode") << "calcmode" << 0x20 << "0407"
                                         << "Immdefault";
    QTest::newRow("no result in time") << "late" << 0x20 << "0407"
                                       << "Immdefault";
}

void TestRun::faults()
{
    QFETCH(QString, fault);
    QFETCH(int, bit);
    QFETCH(QString, code);
    QFETCH(QString, summary);
    RunBench bench;
    ImmCodeInfo card = baseCard(1);
    if (fault == "calcmode")
        card.calcmode = 0;
    if (fault == "late") {
        bench.mode = 1; // quick: planned 1 s, given up after 121 s
        // Keeps the module in its testing state well beyond the 121 s, so the run has to give up
        // by itself.
        bench.module.holdTest(StateTesting, 1, 100000);
    }
    bench.module.control({"fault", fault.toLatin1(), "5"});
    // The closed case skips connect, so its run starts without an open link. The others connect to
    // a module that answers, and wait for its error code to arrive; only then is it silenced, so
    // that "no reply" strikes the run and not the connecting.
    if (fault != "closed") {
        bench.module.setSilent(false);
        QVERIFY(bench.connect());
        QTRY_VERIFY(!ImmuneComdata::Instance()->errCode.get().isEmpty());
        bench.module.setSilent(fault == "silent");
    }
    ImmProjectThread& thread = bench.run(scanned(card));
    QCOMPARE(thread.GetProjectStep(), int(ImmProjectThread::StepEnded));
    QCOMPARE(int(thread.GetiQCErrType()), bit);
    QCOMPARE(thread.immSummary(), (QMap<QString, QVariant>{{code, summary}}));
    QCOMPARE(thread.immResult(), 0.0);
}

void TestRun::unplugMidTest()
{
    // Uses the USB bench and the watcher instead of RunBench, so the loss reaches the run by the
    // hot-plug road. Watcher and role assignment are up before plug(), ready to see the module
    // arrive.
    PeripheralBench peripherals;
    ImmuneBench::resetLinks();
    SimImmuneModule module(&peripherals.usb);
    QDeviceWatcher watcher;
    QVERIFY(watcher.start());
    USBcomCtl::Instance();
    QVERIFY(module.plug());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(link->isOpen());
    QSignalSpy closed(link, &ImmuneComdata::closecom);
    ImmCodeInfo card = baseCard(1);
    card.testtime = 600;
    ImmProjectThread thread;
    thread.setCodeInfo(prepareTest(scanned(card)));
    thread.Start();
    // Unplugging waits until the module is testing, so the link breaks in mid-test and not before
    // the start.
    QTRY_COMPARE(module.state(), int(StateTesting));
    module.unplug();
    QTRY_COMPARE(closed.count(), 1);
    QTRY_VERIFY(thread.isFinished());
    QCOMPARE(thread.GetProjectStep(), int(ImmProjectThread::StepEnded));
    QCOMPARE(int(thread.GetiQCErrType()), 0x02);
    QCOMPARE(thread.immSummary().value("0402").toString(), QStringLiteral("ImmClose"));
}

void TestRun::rawDataArchive_data()
{
    QTest::addColumn<bool>("projectTest");
    QTest::newRow("scrambled") << false;
    QTest::newRow("project-test mode, plain") << true;
}

void TestRun::rawDataArchive()
{
    QFETCH(bool, projectTest);
    RunBench bench;
    QVERIFY(bench.connect());
    // The archive name contains the machine id, so it must have arrived before the run and before
    // archiveOf is asked.
    QTRY_VERIFY(!ImmuneComdata::Instance()->machineId.get().isEmpty());
    StartMode::setProjectTest(projectTest);
    ImmProjectThread& thread = bench.run(scanned(baseCard(7)));
    QCOMPARE(thread.GetProjectStep(), int(ImmProjectThread::StepFinished));
    const QString archive =
        bench.root.app(archiveOf(bench.session, ImmuneComdata::Instance()->machineId));
    const QByteArray listing = tool(QStringLiteral("7za"), {QStringLiteral("l"), archive});
    QVERIFY2(listing.contains("scan.txt") && listing.contains("values.txt"), listing.constData());
    // Only then is the run folder gone, with its date folder.
    const QString runFolder = bench.root.app(bench.session.dataFolder.mid(2));
    QVERIFY(!QFileInfo::exists(runFolder));
    QVERIFY(!QFileInfo::exists(QFileInfo(runFolder).absolutePath()));
    QVERIFY(QFileInfo::exists(bench.root.app("ImmTmpData/7z")));

    const QString unpacked = bench.root.path() + "/unpacked";
    tool(QStringLiteral("7za"), {QStringLiteral("x"), "-o" + unpacked, archive});
    // Scrambling works line by line, so the text is split first and each line then restored; in
    // project-test mode the lines are taken as they are.
    auto lines = [&](const QString& file) {
        QStringList out;
        const QString text = QString::fromUtf8(TestRoot::readFile(unpacked + "/" + file));
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            out << (projectTest ? line : CfgEncrypt::unscramble(line));
        return out;
    };
    const QStringList scan = lines("scan.txt");
    QCOMPARE(scan.size(), kScanBlocks);
    for (int block = 0; block < kScanBlocks; ++block) {
        QVERIFY(scan.at(block).startsWith(QStringLiteral("%1:").arg(block)));
        // A line reads "3:" and then the readings with single spaces between; section(':', 1)
        // drops the block number before they are counted.
        QCOMPARE(scan.at(block).section(':', 1).split(' ').size(), kBlockReadings);
    }
    const QStringList values = lines("values.txt");
    QVERIFY(values.first().startsWith(QStringLiteral("project:7 name:FCV-Ab")));
    QVERIFY(values.filter(QRegularExpression("^ratio:.* result:")).size() == 1);
    QCOMPARE(values.last(), QStringLiteral("end:6 stopped:0 fault:0"));
    // The plain word must not be found in the file as stored, which shows that the lines above
    // were readable only through unscramble.
    if (!projectTest)
        QVERIFY(!TestRoot::readFile(unpacked + "/values.txt").contains("project:"));
}

// A machine id holding a separator would put the archive elsewhere: no
// archive is written, and the run's folder stays.
void TestRun::archiveNameThatWouldLeaveItsFolder()
{
    RunBench bench;
    // The last six characters are "/../x9", so the name would climb out of 7z and land in
    // ImmTmpData.
    bench.module.setIdentity(QStringLiteral("12"), QStringLiteral("IMM/../x9"));
    QVERIFY(bench.connect());
    QTRY_COMPARE(ImmuneComdata::Instance()->machineId.get(), QStringLiteral("IMM/../x9"));
    // Has to be set before the run. It also makes the warning compulsory: QtTest fails the test if
    // the message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("would leave the archive folder"));
    ImmProjectThread& thread = bench.run(scanned(baseCard(1)));
    QCOMPARE(thread.GetProjectStep(), int(ImmProjectThread::StepFinished));
    QVERIFY(!QFileInfo::exists(bench.root.app("ImmTmpData/7z")));
    QVERIFY(QFileInfo::exists(bench.root.app(bench.session.dataFolder.mid(2) + "/scan.txt")));
    QVERIFY(!QFileInfo::exists(bench.root.path() + "/app/x9"));
}

QTEST_MAIN(TestRun)
#include "tst_run.moc"
