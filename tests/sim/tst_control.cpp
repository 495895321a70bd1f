// The simulated instrument driven as a person drives it: tools/simctl sends
// each verb to the simulator's control socket, and the simulator and the
// program's code readers show what it did. Composed disc codes decode, with
// the program's own decoder and panel loader, into the bundled panels.

#include "../instrument/peripheralsfixture.h"
#include "simctlrun.h"
#include "threadspy.h"

#include "disc/dravikcode.h"
#include "instrument/qrctrl.h"
#include "instrument/scanrouting.h"
#include "platform/termiosport.h"
#include "platform/touchsource.h"
#include "run/projectinfo.h"
#include "sim/simcodes.h"
#include "sim/simcontrol.h"
#include "sim/simdisc.h"
#include "sim/simfpga.h"
#include "sim/simimmunemodule.h"
#include "sim/simmainboard.h"
#include "sim/simpanels.h"
#include "sim/simpccable.h"
#include "sim/simperipherals.h"
#include "sim/simprinter.h"
#include "sim/simqrcamera.h"
#include "sim/simscanner.h"
#include "sim/simtouchpanel.h"
#include "sim/simulator.h"
#include "store/panelscripttable.h"

#include "platform/clock.h"
#include "platform/systempaths.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Whether a fault is in force in the simulator.
using FaultState = std::function<bool(const Simulator&)>;
// Qt Test stores each column as a meta-type, so without this declaration faults_data could not
// have a column of predicates. It has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(FaultState)

namespace {

using Answer = SimctlAnswer;

// Empty parts are kept. A request with a trailing space, as codeFields() builds for its row
// "defaults", therefore hands simctl an empty last word.
QStringList split(const QString& request)
{
    return request.split(QLatin1Char(' '));
}

// The tests of a script as the program loads it, with the disc code held by
// the decoder applied when one is.
QVector<TestInfo> loadedTests(const QString& name)
{
    ProjectInfo panel;
    QString path = ProjectInfo::kResourceFolder + name + ProjectInfo::kScriptSuffix;
    // A script that cannot be loaded gives an empty list, so callers check for that before they
    // compare tests.
    if (!panel.loadFile(path))
        return {};
    return panel.tests;
}

// A fresh root with the whole simulator and the program's code readers
// watching the simulated bus.
struct ControlBench
{
    // The links to the readers are program-wide objects that outlive a bench. They are reset
    // before the start and again after the stop, so no test reads through a port of an earlier
    // root.
    ControlBench()
    {
        resetPeripheralLinks();
        // The program watches the bus before the simulator plugs its devices.
        started = watcher.start();
        USBcomCtl::Instance();
        // The simulator's start comes first in the expression, so it is attempted even when the
        // watcher has failed. started then reports both results together.
        started = simulator.start() && started;
    }
    ~ControlBench()
    {
        simulator.stop();
        resetPeripheralLinks();
    }

    // Blocks until simctl ends, without running this thread's event loop, so the simulator must be
    // able to answer without it. A simctl that hangs for ten seconds gives exit code -1, which
    // none of the tests expects.
    Answer run(const QString& request) const { return simctl(root.path(), split(request)); }

    // Must stay the first member. The simulator is built from this root's path, and since members
    // are destroyed in reverse order, the root also outlives the simulator and the watcher.
    TestRoot root;
    QDeviceWatcher watcher;
    Simulator simulator{root.path()};
    // Constructors cannot end a test, so the result is kept here and each test checks it before it
    // does anything else.
    bool started = false;
};

} // namespace

class TestControl : public QObject
{
    Q_OBJECT

private slots:
    void everyBundledPanelsCodeLoadsItsScript();
    void codeFields_data();
    void codeFields();
    void discThroughEachReader();
    void removeAndTheDrawer();
    void peripheralVerbs();
    void immuneModuleAndTouchVerbs();
    void faults_data();
    void faults();
    void refusedRequests_data();
    void refusedRequests();
    void noSimulator();
};

// A disc of every bundled panel decodes into corrections that leave the
// panel's tests as the script has them, with the script's K and B: a run
// of it gives the simulated disc's true values.
void TestControl::everyBundledPanelsCodeLoadsItsScript()
{
    TestRoot root;
    // Counts the panels that were really compared. The loop skips names without a script, and with
    // too many of them skipped it would pass while checking almost nothing.
    int panels = 0;
    for (const DbSchema::PanelScript& entry : DbSchema::kPanelScripts) {
        for (int version : {0, 2}) {
            const QString name = SimPanels::scriptName(entry.id, version);
            if (name.isEmpty())
                continue;
            // loadedTests applies whatever code the decoder holds. Without this reset the plain
            // tests would be loaded with the corrections of the panel before.
            DravikCode::resetInstanceForTest();
            const QVector<TestInfo> plain = loadedTests(name);
            QVERIFY2(!plain.isEmpty(), qPrintable(name));
            SimCodes::NewDisc disc;
            disc.panel = entry.id;
            disc.version = version;
            disc.date = QDate(2025, 3, 12);
            disc.corrections = SimPanels::corrections(SimPanels::script(name));
            const QByteArray code = SimCodes::newDiscPlain(disc);
            DravikCode* decoder = DravikCode::Instance();
            // The check comes first and the && stops at a failure, so a code that is refused is
            // not applied. After this line the decoder holds the code and the next loadedTests
            // call uses it.
            QVERIFY2(decoder->checkNewCode_QR(code) && decoder->setNewCodes_QR(code),
                     qPrintable(name));
            // Corrections are matched to tests by position. Equal sizes here make the indexing in
            // the loop below valid.
            QCOMPARE(decoder->correctinfos.size(), plain.size());
            const QVector<TestInfo> coded = loadedTests(name);
            QCOMPARE(coded.size(), plain.size());
            for (int i = 0; i < plain.size(); ++i) {
                // The saved form stands for the whole test, so a correction that altered a stored
                // property would show up here. The factors themselves are compared with the
                // script's in the next two lines.
                QCOMPARE(coded[i].getSaveStr(), plain[i].getSaveStr());
                QCOMPARE(decoder->correctinfos[i].k, plain[i].fac_k());
                QCOMPARE(decoder->correctinfos[i].b, plain[i].fac_b());
            }
            ++panels;
        }
    }
    QVERIFY(panels > 60);
    QVERIFY(SimPanels::scriptName(108, 0).isEmpty()); // seeded, but no script
    QCOMPARE(SimPanels::scriptName(84, 2), QStringLiteral("ningxue4xiang1"));
    // The decoder outlives this test. Left alone, it would hand the last panel's corrections to
    // the next script that is loaded.
    DravikCode::resetInstanceForTest();
}

void TestControl::codeFields_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("lot");
    QTest::addColumn<int>("serial");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("panelType");
    const QString today = Clock::now().date().toString(QStringLiteral("yyMMdd"));
    // The decoded lot is the year and month of the date followed by the two-digit lot number, 01
    // by default. A date of 250312 gives 250301.
    const int lotToday = (today.left(4) + QStringLiteral("01")).toInt();
    QTest::newRow("defaults") << "" << lotToday << 1 << today << 0 << 0 << 0;
    // Each value is the largest its field takes: lot 63, serial 262143 and variant 7 pass here,
    // while refusedRequests_data has 64, 262144 and 8 refused. The date 631231 with lot 63 decodes
    // as 631263.
    QTest::newRow("largest") << "lot 63 serial 262143 date 631231 version 4095 variant 7 diluent 1"
                             << 631263 << 262143 << "631231" << 4095 << 7 << 1;
    // The lot reads 010100 as text but 10100 as a number. It is written without the leading zero
    // because C++ would take 010100 as octal.
    QTest::newRow("smallest") << "lot 0 serial 0 date 010101 version 0 variant 0 diluent 0" << 10100
                              << 0 << "010101" << 0 << 0 << 0;
    QTest::newRow("leap day") << "date 240229 lot 7 serial 200000" << 240207 << 200000 << "240229"
                              << 0 << 0 << 0;
}

// The options reach the code the program decodes.
void TestControl::codeFields()
{
    QFETCH(QString, options);
    QFETCH(int, lot);
    QFETCH(int, serial);
    QFETCH(QString, date);
    QFETCH(int, version);
    QFETCH(int, variant);
    QFETCH(int, panelType);
    ControlBench bench;
    QVERIFY(bench.started);
    // The reader is opened some time after the simulator has plugged it in. A code sent earlier
    // could find nobody listening.
    QTRY_VERIFY(BarCodeCtl::Instance()->isOpen());
    ThreadSpy code(BarCodeCtl::Instance(), &BarCodeCtl::getcode);
    const Answer answer = bench.run(QStringLiteral("disc 97 ") + options);
    QCOMPARE(answer.exitCode, 0);
    // simctl prints the lot with six digits, so 10100 has to be padded to 010100 before the texts
    // can match.
    QVERIFY2(
        answer.text.startsWith(QStringLiteral("ok zonghe24xiangnew195 panel 97 lot %1 serial %2")
                                   .arg(QString::number(lot).rightJustified(6, QLatin1Char('0')))
                                   .arg(serial)),
        qPrintable(answer.text));
    // The answer from simctl says only that the disc was made. The code still has to travel
    // through the simulated reader and the program's decoder, so the test waits for the signal
    // before it looks at the result.
    QTRY_COMPARE(code.count(), 1);
    const DravikCode decoded = DravikCode::current();
    QCOMPARE(decoded.panelid, 97);
    QCOMPARE(decoded.lot, lot);
    QCOMPARE(decoded.serial, serial);
    QCOMPARE(decoded.date, date);
    QCOMPARE(decoded.codeversion, version);
    QCOMPARE(decoded.variant, variant);
    QCOMPARE(decoded.paneltype, panelType);
    QCOMPARE(decoded.correctinfos.size(),
             SimDisc::parsePanel(SimPanels::script("zonghe24xiangnew195")).size());
}

// The disc goes into the drawer whichever reader delivers its code; the
// root's serials count up.
void TestControl::discThroughEachReader()
{
    ControlBench bench;
    QVERIFY(bench.started);
    SimDisc* disc = bench.simulator.disc();
    QTRY_VERIFY(BarCodeCtl::Instance()->isOpen());
    ThreadSpy scanned(BarCodeCtl::Instance(), &BarCodeCtl::getcode);
    // Without "via" the code goes through the barcode reader. The panel may be given by its
    // script's name, as here, or by its number, as below.
    QCOMPARE(bench.run("disc dianjiezhi").exitCode, 0);
    QTRY_COMPARE(scanned.count(), 1);
    QCOMPARE(DravikCode::current().panelid, 57);
    QCOMPARE(DravikCode::current().serial, 1);
    QVERIFY(disc->present());
    QCOMPARE(disc->panelName(), QStringLiteral("dianjiezhi"));
    QCOMPARE(disc->tests().size(), SimDisc::parsePanel(SimPanels::script("dianjiezhi")).size());

    ScanRouting::setPatientIds(false);
    QCOMPARE(bench.run("plug engine2").exitCode, 0);
    QTRY_VERIFY(ScanEngineCtl::Instance()->isOpen());
    ThreadSpy engine(ScanEngineCtl::Instance(), &ScanEngineCtl::getcode);
    QCOMPARE(bench.run("disc 84 via engine").exitCode, 0);
    // The engine delivers the waiting code when it is told to scan. The spy is set up first, so
    // the signal cannot slip past between the request and the wait.
    ScanEngineCtl::Instance()->SetScan();
    QTRY_COMPARE(engine.count(), 1);
    QCOMPARE(DravikCode::current().panelid, 84);
    // The serials are 1, 2 and 3 over the three readers: the count belongs to the root, not to a
    // reader.
    QCOMPARE(DravikCode::current().serial, 2);
    QCOMPARE(disc->panelName(), QStringLiteral("ningxue4xiang"));

    QCOMPARE(bench.run("plug camera").exitCode, 0);
    // Called after the camera is plugged in, so that the map has an entry for it. The test takes
    // the object from that entry and later deletes it.
    QRCtrl::InitQRCtrl();
    QRCtrl* camera = QRCtrl::GQRCtrlMap.value(1).ctrl;
    QVERIFY(camera);
    ThreadSpy decoded(camera, &QRCtrl::DecodeSuccess);
    QCOMPARE(bench.run("disc 84 version 2 via camera").exitCode, 0);
    camera->Start();
    camera->QRCtrlSetCamara();
    QTRY_COMPARE(decoded.count(), 1);
    // The decoded signal can come before the camera's work has ended. The object must not be
    // deleted until that is over.
    QTRY_VERIFY(camera->isFinished());
    QCOMPARE(DravikCode::current().codeversion, 2);
    QCOMPARE(DravikCode::current().serial, 3);
    QCOMPARE(disc->tests().first().name, QStringLiteral("PT"));
    delete camera;
    // Takes the pointer that was just deleted out of the shared map, so that later code does not
    // find it there.
    QRCtrl::GQRCtrlMap.remove(1);
}

// "remove" empties the drawer; a disc is seen only while the drawer is in.
void TestControl::removeAndTheDrawer()
{
    ControlBench bench;
    QVERIFY(bench.started);
    SimDisc* disc = bench.simulator.disc();
    QVERIFY(!disc->present());
    // Hands the request straight to the control object, without simctl and its socket. The answer
    // is then the bare text, and "ok" at its start takes the place of exit code 0.
    QVERIFY(bench.simulator.control()->handle("disc 97").startsWith("ok"));
    QVERIFY(disc->present());

    TermiosPort line;
    QVERIFY(line.open(QStringLiteral("/dev/ttymxc1"), 19200));
    line.write(SimMainBoard::frameOf(0x41, 0, 0)); // drawer out
    QTRY_VERIFY(!disc->present());
    // Two separate states: inserted() tells that a disc lies in the drawer, present() that the
    // instrument can see it as well. Moving the drawer changes only the second, and without it the
    // absorbance is exactly zero.
    QVERIFY(disc->inserted());
    QCOMPARE(disc->absorbance(6, 5, 10.0), 0.0);
    line.write(SimMainBoard::frameOf(0x40, 0, 0)); // drawer in
    QTRY_VERIFY(disc->present());
    QVERIFY(disc->absorbance(6, 5, 10.0) > 0.0);

    const Answer answer = bench.run("remove");
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.text, QStringLiteral("ok"));
    QVERIFY(!disc->inserted());
    QVERIFY(!disc->present());
    QVERIFY(disc->tests().isEmpty());
}

void TestControl::peripheralVerbs()
{
    ControlBench bench;
    QVERIFY(bench.started);
    SimPeripherals* peripherals = bench.simulator.peripherals();
    QTRY_VERIFY(BarCodeCtl::Instance()->isOpen());
    ThreadSpy id(BarCodeCtl::Instance(), &BarCodeCtl::getcode_ID);
    QCOMPARE(bench.run("id 0012345").exitCode, 0);
    QTRY_COMPARE(id.count(), 1);
    // The id is passed on as text. Read as a number it would lose its two leading zeros.
    QCOMPARE(id.at(0).at(0).toString(), QStringLiteral("0012345"));

    // Each verb is paired with a check of the simulated device itself. The A4 printer is checked
    // through its device file, /dev/lp0, in the test root.
    const QList<QPair<QString, std::function<bool()>>> devices = {
        {"printer", [=] { return peripherals->printer()->isPlugged(); }},
        {"module", [=] { return peripherals->immuneModule()->isPlugged(); }},
        {"cable", [=] { return peripherals->pcCable()->isPlugged(); }},
        {"scanner", [=] { return peripherals->scanner()->isPlugged(); }},
        {"engine1", [=] { return peripherals->engine(1)->isPlugged(); }},
        {"engine2", [=] { return peripherals->engine(2)->isPlugged(); }},
        {"camera", [=] { return peripherals->camera()->isPlugged(); }},
        {"a4", [] { return QFile::exists(SystemPaths::map("/dev/lp0")); }},
    };
    // The instrument comes without an A4 printer.
    QVERIFY(!QFile::exists(SystemPaths::map("/dev/lp0")));
    for (const auto& [name, plugged] : devices) {
        QCOMPARE(bench.run("plug " + name).exitCode, 0);
        // Checked at once, without waiting: by the time simctl has its answer, the device must
        // already have changed.
        QVERIFY2(plugged(), qPrintable(name));
        QCOMPARE(bench.run("unplug " + name).exitCode, 0);
        QVERIFY2(!plugged(), qPrintable(name));
    }
    // The loop has left everything unplugged, the reader included. The request must then fail
    // before it puts a disc in the drawer, as the next line checks.
    QCOMPARE(bench.run("disc 97").text, QStringLiteral("error: no scanner plugged"));
    QVERIFY(!bench.simulator.disc()->inserted());
    QCOMPARE(bench.run("plug printer").exitCode, 0);

    SimPrinter* printer = peripherals->printer();
    QCOMPARE(bench.run("paper out").exitCode, 0);
    QVERIFY(printer->paperOut());
    QCOMPARE(bench.run("paper in").exitCode, 0);
    QVERIFY(!printer->paperOut());
    QVERIFY(!QFile::exists(SimPrinter::receiptFile()));
    QCOMPARE(bench.run("receipt").exitCode, 0);
    QVERIFY(QFile::exists(SimPrinter::receiptFile()));
}

void TestControl::immuneModuleAndTouchVerbs()
{
    ControlBench bench;
    QVERIFY(bench.started);
    QTRY_VERIFY(BarCodeCtl::Instance()->isOpen());
    ThreadSpy card(BarCodeCtl::Instance(), &BarCodeCtl::getimmcode);
    QCOMPARE(bench.run("scan immcard 3").exitCode, 0);
    QTRY_COMPARE(card.count(), 1);
    // Kept as a copy, because the decoder's current code is replaced by the next scan and the
    // serials are compared across scans.
    const ImmCodeInfo first = DravikCode::current().imminfo;
    QCOMPARE(first.projectindex, 3);
    // A card made today, and each scan a new card.
    QCOMPARE(first.date, Clock::now().toString(QStringLiteral("yyMMdd")));
    QCOMPARE(bench.run("scan immcard 3").exitCode, 0);
    QTRY_COMPARE(card.count(), 2);
    QCOMPARE(DravikCode::current().imminfo.serial, first.serial + 1);
    // An old or a used card on purpose.
    QCOMPARE(bench.run("scan immcard 3 date 230101 serial 9").exitCode, 0);
    QTRY_COMPARE(card.count(), 3);
    const ImmCodeInfo old = DravikCode::current().imminfo;
    QCOMPARE(old.date, QStringLiteral("230101"));
    QCOMPARE(old.serial, 9);
    QCOMPARE(old.lot, 230107);

    // A current instrument, and an outdated one on purpose.
    SimMainBoard* board = bench.simulator.mainBoard();
    // The version holds the major number in the high byte and the minor one in the low byte: 1.48
    // is 256 + 48 = 304.
    QCOMPARE(board->firmwareVersion(), quint16((1 << 8) | 48));
    // Both spellings are accepted: four digits, where 0145 means 1.45, and a dotted form such as
    // 1.50 below.
    QCOMPARE(bench.run("firmware board 0145").exitCode, 0);
    QCOMPARE(board->firmwareVersion(), quint16((1 << 8) | 45));
    QCOMPARE(bench.run("firmware board 1.50").exitCode, 0);
    QCOMPARE(board->firmwareVersion(), quint16((1 << 8) | 50));

    QCOMPARE(bench.run("module value 12.5").exitCode, 0);
    QCOMPARE(bench.run("module hold 4 3 600").exitCode, 0);
    QCOMPARE(bench.simulator.peripherals()->immuneModule()->state(), 4);

    QCOMPARE(bench.run("touch 100 50 30").exitCode, 0);
    // The touch source is opened after the touch was sent, so the sample has to be waiting for a
    // reader that comes late.
    const std::unique_ptr<TouchSource> touch = TouchSource::open();
    QVERIFY(touch);
    TouchSample sample;
    QVERIFY(touch->readRaw(&sample));
    // The verb takes screen coordinates, while the panel delivers raw ones. The expected point is
    // therefore converted first.
    QCOMPARE(QPoint(sample.x, sample.y), SimTouchPanel::rawPoint(100, 50));
    QVERIFY(sample.pressure > 0);
}

void TestControl::faults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FaultState>("inForce");
    using State = FaultState;
    // The lambda is wrapped in State because Qt Test accepts only the column's exact type, and a
    // bare lambda has a type of its own.
    QTest::newRow("silent board") << "silent" << State([](const Simulator& s) {
        return s.mainBoard()->silent() && !s.mainBoard()->reportsEnabled();
    });
    QTest::newRow("drawer jam") << "drawer" << State([](const Simulator& s) {
        return s.mainBoard()->drawerFault();
    });
    QTest::newRow("temperature") << "temperature" << State([](const Simulator& s) {
        return s.mainBoard()->tempItemState(5) != 0;
    });
    QTest::newRow("stuck rotor") << "rotor" << State([](const Simulator& s) {
        return s.mainBoard()->stuckSpeed() > 0;
    });
    QTest::newRow("lamp") << "lamp"
                          << State([](const Simulator& s) { return s.fpga()->noFlash(); });
    QTest::newRow("FPGA not configured")
        << "fpga" << State([](const Simulator& s) { return !s.fpga()->loaded(); });
    QTest::newRow("board not back after a restart")
        << "restart" << State([](const Simulator& s) { return s.mainBoard()->restartTime() < 0; });
    // A stall is set when the value is zero or more, so a negative one stands for no stall. The
    // restart time above works the other way round: there a negative value means that the board
    // does not come back.
    QTest::newRow("AD memory stall")
        << "stall" << State([](const Simulator& s) { return s.fpga()->counterStall() >= 0; });
    QTest::newRow("leak locations") << "leak" << State([](const Simulator& s) {
        return s.fpga()->hasStuckRead(0x81) && s.fpga()->hasStuckRead(0xBC);
    });
}

void TestControl::faults()
{
    QFETCH(QString, name);
    QFETCH(FaultState, inForce);
    ControlBench bench;
    QVERIFY(bench.started);
    // Checked before the fault is set. A predicate that was true from the start would make the
    // check after "on" worthless.
    QVERIFY(!inForce(bench.simulator));
    QCOMPARE(bench.run("fault " + name + " on").exitCode, 0);
    QVERIFY(inForce(bench.simulator));
    QCOMPARE(bench.run("fault " + name + " off").exitCode, 0);
    QVERIFY(!inForce(bench.simulator));
}

void TestControl::refusedRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("unknown verb") << "toast";
    QTest::newRow("panel without a script") << "disc 108";
    // A name must match in full: "zonghe" is just the beginning of zonghe24xiangnew195, the script
    // behind panel 97.
    QTest::newRow("unknown panel name") << "disc zonghe";
    QTest::newRow("lot too large") << "disc 97 lot 64";
    QTest::newRow("serial too large") << "disc 97 serial 262144";
    // 2025 is not a leap year, so 29 February does not exist. The row "leap day" in
    // codeFields_data has the same day accepted for 2024.
    QTest::newRow("no such date") << "disc 97 date 250229";
    // Year 00 is refused while 010101 passes in the row "smallest", so the dates a code can carry
    // begin in 2001.
    QTest::newRow("year 2000") << "disc 97 date 000101";
    QTest::newRow("variant too large") << "disc 97 variant 8";
    QTest::newRow("diluent 2") << "disc 97 diluent 2";
    QTest::newRow("unknown reader") << "disc 97 via phone";
    QTest::newRow("option without value") << "disc 97 lot";
    QTest::newRow("unknown fault") << "fault heater on";
    QTest::newRow("fault state") << "fault lamp maybe";
    QTest::newRow("unknown device") << "plug toaster";
    QTest::newRow("paper state") << "paper low";
    QTest::newRow("unknown module fault") << "module fault melting";
    QTest::newRow("module state") << "module hold 3";
    QTest::newRow("touch without a time") << "touch 100 50";
    QTest::newRow("negative touch") << "touch -1 50 30";
    QTest::newRow("firmware without a version") << "firmware board";
    QTest::newRow("firmware of no part") << "firmware toaster 0148";
    QTest::newRow("firmware not a version") << "firmware board 1x48";
    QTest::newRow("card of no project") << "scan immcard x";
    QTest::newRow("card with a bad date") << "scan immcard 3 date 231350";
}

// A refused request changes nothing and ends simctl with code 1.
void TestControl::refusedRequests()
{
    QFETCH(QString, request);
    ControlBench bench;
    QVERIFY(bench.started);
    const Answer answer = bench.run(request);
    QCOMPARE(answer.exitCode, 1);
    QVERIFY2(answer.text.startsWith(QStringLiteral("error: ")), qPrintable(answer.text));
    // These three are checked for every row, whatever it asked for, so a request that fails
    // halfway through, after putting in a disc or setting a lamp or paper fault, is caught.
    QVERIFY(!bench.simulator.disc()->inserted());
    QVERIFY(!bench.simulator.fpga()->noFlash());
    QVERIFY(!bench.simulator.peripherals()->printer()->paperOut());
}

void TestControl::noSimulator()
{
    TestRoot root;
    const Answer answer = simctl(root.path(), {QStringLiteral("remove")});
    // Exit code 2 means that no simulator answered, as opposed to 1 for a request that was
    // refused. Scripts around simctl can tell the two apart.
    QCOMPARE(answer.exitCode, 2);
}

// Unlike the guiless variant this creates a GUI application, so the program needs a Qt platform
// plugin that can start where the tests run.
QTEST_MAIN(TestControl)
#include "tst_control.moc"
