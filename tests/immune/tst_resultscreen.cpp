// The immune result screen on runs finished against the simulated module:
// its cancelled, fault and normal roads with what they store (read back with
// sqlite3), print (bytes at the simulated printer, built again in Python's
// codecs), render (the A4 PDF read with poppler) and send (HL7 at a Python PC
// on the cable, the MQTT payloads decoded in Python), the tray-in button
// with the quick-test offer, and the on-screen table.

#include "../instrument/peripheralsfixture.h"
#include "immunefixture.h"
#include "modaldriver.h"
#include "peerprocess.h"
#include "programlinks.h"
#include "recordinglink.h"
#include "reportfiles.h"
#include "screenfit.h"
#include "uitest.h"
#include "waituntil.h"

#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"
#include "common/numberformat.h"
#include "config/resultsetini.h"
#include "config/startmode.h"
#include "export/immreport.h"
#include "immune/immprojectthread.h"
#include "immune/ui/immcheckresultdialog.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "report/immupload.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "shell/homeservices.h"
#include "sim/simpccable.h"
#include "sim/simprinter.h"
#include "store/sqliteinterface.h"
#include "testflow/runend.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/reporttablewidget.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ImmuneProtocol;
using namespace ReportFiles;

namespace {

constexpr int kRunTimeoutMs = 30000;
// The screen prints this long after it opens (with room for a late timer).
constexpr int kPrintTimerMs = 20;
// An absolute path, so the decoder does not depend on what PATH holds while the tests run.
const char kPython[] = "/usr/bin/python3";

// Looks the text up in the screen's own translation context, in whatever language is set at the
// time of the call. Without a translation Qt gives the source text back, so a bench has to have
// set the language before this is used.
QString caption(const char* source)
{
    return QCoreApplication::translate("ImmCheckResultDialog", source);
}

// The messages the service connection was handed.
struct Published
{
    // The tap stores each payload under the lock, because it is called from the connection's
    // thread while the test reads from its own. The lambda keeps `this`, so the object has to stay
    // where it is for as long as the tap is set.
    Published()
    {
        QMqttInstance::setPublishTap([this](const QByteArray& payload) {
            QMutexLocker locker(&lock);
            payloads << payload;
        });
    }
    // Takes the tap off before the list and the lock go away. The tests declare this object after
    // their bench, so it is destroyed before the bench resets the connection.
    ~Published() { QMqttInstance::setPublishTap(nullptr); }
    // Returns a copy made under the lock; messages that arrive later do not change a list already
    // handed out.
    QList<QByteArray> all()
    {
        QMutexLocker locker(&lock);
        return payloads;
    }
    // The connection's thread has handled every message handed to it so
    // far: the later event for a check that nothing more was sent.
    static bool handled() { return TestWait::pastTimers(QMqttInstance::Instance(), 0); }
    QMutex lock;
    // Guarded by `lock`; read it through all(). The order is the order of sending.
    QList<QByteArray> payloads;
};

// The payloads decoded by Python (data stream version 12): one JSON object
// per message with its command, and its JSON body or archive fields with
// the sha256 of the archive bytes.
QJsonArray decodeMessages(const QList<QByteArray>& payloads)
{
    // A string is a four-byte big-endian length in bytes, then UTF-16 text: "07" arrives as
    // 00000004 0030 0037. A length of ffffffff marks a null string or array and reads as empty.
    // `rest` counts the bytes left undecoded, so a field added at the end of a message shows up
    // instead of passing unnoticed.
    const char* script = R"(
import sys, struct, json, hashlib
out = []
for line in sys.stdin:
    b = bytes.fromhex(line.strip()); o = 0
    def take(n):
        global o
        v = b[o:o + n]; o += n; return v
    def qstring():
        n = struct.unpack('>I', take(4))[0]
        return '' if n == 0xffffffff else take(n).decode('utf-16-be')
    def qbytes():
        n = struct.unpack('>I', take(4))[0]
        return b'' if n == 0xffffffff else take(n)
    m = {'command': qstring(), 'client': qstring()}
    if m['command'] == 'CMD_IMMTMPDATA_FILES':
        m['name'] = qstring(); m['path'] = qstring()
        m['size'] = struct.unpack('>q', take(8))[0]
        data = qbytes(); m['sha256'] = hashlib.sha256(data).hexdigest(); m['length'] = len(data)
    else:
        m['body'] = json.loads(qbytes())
    m['rest'] = len(b) - o
    out.append(m)
print(json.dumps(out))
)";
    // One message per line as hex, so newline or zero bytes inside an archive cannot split a
    // message.
    QByteArray input;
    for (const QByteArray& p : payloads)
        input += p.toHex() + "\n";
    // If the script fails, its output is no JSON and the array comes back empty, the same as for
    // no messages. Checks that compare the list of commands fail then, but a check for "nothing
    // sent" should look at the payloads themselves.
    return QJsonDocument::fromJson(run(kPython, {"-c", script}, input)).array();
}

// Keeps the order of sending, so a comparison with a list also checks which message went first.
QStringList commands(const QJsonArray& messages)
{
    QStringList names;
    for (const QJsonValue& m : messages)
        names << m.toObject().value("command").toString();
    return names;
}

// Reads with a separate process, so the tests see what has reached the database file and not what
// the program's own connection holds. Trimming removes the closing newline, which would otherwise
// stick to the last column.
QByteArray sqlite(const QString& db, const QString& statement)
{
    return run(QStringLiteral("sqlite3"), {db, statement}).trimmed();
}

// A file of the gallery's immune folder.
QString galleryFile(const char* pattern, int language)
{
    return UiTest::galleryFile(QStringLiteral("immune"),
                               QString::fromLatin1(pattern).arg(language));
}

// A simulated module, one run on it and the screen that shows the run. The usual order is card(),
// runCard(), open(). A printer has to be opened before open(), since the screen prints while
// open() waits, and open() reads its values from `thread`, so a thread object must exist even if
// it was never started.
struct ScreenBench : ImmuneBench
{
    // The language comes first, so that captions looked up later match the screen. The wait for
    // the power cut is replaced by a counter, which lets the test go on and check that the road
    // was taken.
    ScreenBench(int language = 1)
    {
        UiTest::setLanguage(language);
        HomeServices::instance().awaitPowerCut = [this] { ++powerCuts; };
        registerProgramLinks({LinkManager::Role::Cable, LinkManager::Role::Cloud});
    }
    // Open boxes are closed first and the screen is deleted next, while the singletons it was
    // opened with still exist; only then are those reset. Deleting is harmless when the screen has
    // already closed itself, as the pointer is null by then. The hook holds `this` and must be
    // cleared, and the start mode goes back to 0 for the next test.
    ~ScreenBench()
    {
        ModalDriver::closeAll();
        delete screen;
        QMqttInstance::resetInstanceForTest();
        PrinterCtl::resetInstanceForTest();
        pcconnect::resetInstanceForTest();
        SqliteInterface::resetInstanceForTest();
        HomeServices::instance().awaitPowerCut = nullptr;
        StartMode::setType(0);
    }

    // The printer has no tty to open until it is plugged. Bytes received while the link came up
    // are dropped, so received() then holds only what the screen prints.
    bool openPrinter()
    {
        if (!printer.plug() || !PrinterCtl::Instance()->StartComm(printer.tty()))
            return false;
        printer.clearReceived();
        return true;
    }

    // A card of this month's lot, 30 s to develop, with the identity, the
    // patient and the test's record as the home screen leaves them.
    ImmCodeInfo card(int project, int decimals = 2)
    {
        ImmCodeInfo c = SimImmuneModule::defaultCard(project);
        c.date = Clock::now().toString(QStringLiteral("yyMMdd"));
        // The lot is the year and month of today plus 07: a card dated 240315 gets lot 240307.
        c.lot = (c.date.left(4) + QStringLiteral("07")).toInt();
        c.testtime = 30;
        c.decimals = decimals;
        // These two bounds are the range that the A4 test looks for on the page as "0.5-50".
        c.dbvalue1 = 0.5;
        c.dbvalue2 = 50;
        c.unit = QStringLiteral("mg/L");
        // No cut-offs are set here, so the 20, 80 and 160 that normalRoad expects for project 7
        // are not taken from these fields.
        c.cutoffs = {0, 0, 0};
        QByteArray code = SimCodes::immuneCard(c);
        // The card goes through the program's own code reader, and the session gets what was read,
        // not `c`. A refused code aborts the whole test program, as no later step would mean
        // anything.
        if (!DravikCode::Instance()->setCodes_ImmQR(code))
            qFatal("card code refused");
        const ImmCodeInfo scanned = DravikCode::Instance()->imminfo;
        session.card = scanned;
        session.disc = {project, QString::number(scanned.lot), 12, QString(), 0};
        session.patient.setSpecies(QStringLiteral("狗"));
        session.patient.setPetName(QStringLiteral("Rex"));
        session.patient.setMasterName(QStringLiteral("Li Lei"));
        session.patient.setID(QStringLiteral("P-17"));
        session.patient.setSex(QStringLiteral("male"));
        session.patient.setAge(730);
        session.patient.setSwatchType(QStringLiteral("Serum"));
        const QDateTime start = Clock::now().addMSecs(-Clock::now().time().msec());
        session.record.setDateTime(start);
        // Project 7 started on 15 March 2024 at 09:05:07 gives ./ImmTmpData/7#20240315/090507.
        session.dataFolder = QStringLiteral("./ImmTmpData/%1#%2/%3")
                                 .arg(project)
                                 .arg(start.toString(QStringLiteral("yyyyMMdd")))
                                 .arg(start.toString(QStringLiteral("hhmmss")));
        return scanned;
    }

    // Runs the card to its end; `fault` is a fault of the simulated module.
    bool runCard(const ImmCodeInfo& c, double truth, const QByteArray& fault = {})
    {
        // Returns false only if the link does not come up or the run does not end in time. A run
        // that ends with a fault still returns true, and `failed` tells the two apart. The module
        // has to know card, value and fault before the thread starts.
        module.setCard(c);
        module.setTrueValue(truth);
        if (!fault.isEmpty())
            module.control({"fault", fault, "5"});
        // For "closed" no link is made at all, so the thread starts without one. The other faults
        // need a working link first.
        if (fault != "closed") {
            module.setSilent(false);
            if (!connect())
                return false;
            // Connecting is not enough: the run starts only once the link holds both the machine's
            // id and an error code.
            const auto ready = [] {
                ImmuneComdata* link = ImmuneComdata::Instance();
                return !link->machineId.get().isEmpty() && !link->errCode.get().isEmpty();
            };
            if (!TestWait::until(ready))
                return false;
            // Silence may begin only here. Set any earlier, it would keep back the replies waited
            // for above, and this function would give up before there was a run to fail.
            module.setSilent(fault == "silent");
        }
        thread = std::make_unique<ImmProjectThread>();
        session.card = c;
        thread->setCodeInfo(session);
        thread->Start();
        if (!TestWait::until([this] { return thread->isFinished(); }))
            return false;
        // Any fault type other than ImmNone counts as a failed run, whatever step it stopped at.
        failed = thread->GetiQCErrType() != MiQC::ImmNone;
        return true;
    }

    // The screen as the run screen opens it; the print timer has fired.
    ImmCheckResultDialog* open(const ImmCodeInfo& c)
    {
        // The card is set again because cancelRoad changes its copy after card() filled the
        // session.
        session.card = c;
        // The two flags and the thread's values make up the outcome. `cancelled` is not worked out
        // here: a test sets it by hand before the call.
        const ImmRunResult run{cancelled, failed, int(thread->GetiQCErrType()),
                               thread->immSummary(), thread->immResult()};
        // finishImmune runs before the screen is built, and what it returns is the first thing the
        // screen is given. Both get the same session and the same outcome.
        screen = new ImmCheckResultDialog(RunEnd::finishImmune(session, run), session, run,
                                          ImmPatientTest);
        // The spy is set before the screen is shown, because on some roads the screen finishes
        // during the wait below.
        finished = std::make_unique<QSignalSpy>(screen, &ImmCheckResultDialog::finished);
        // The answer is copied when the screen finishes, as the screen may be deleted by the time
        // a test reads it.
        QObject::connect(screen, &ImmCheckResultDialog::finished, screen,
                         [this] { nextTestAsked = screen->nextTestAsked(); });
        screen->show();
        // Past on the screen's thread whatever the screen is, as some roads close it.
        if (!TestWait::pastTimers(QCoreApplication::instance(), kPrintTimerMs))
            QTest::qFail("the print timer did not fall due", __FILE__, __LINE__);
        // Null if the screen has closed and deleted itself during the wait, so callers keep the
        // result in a QPointer.
        return screen.data();
    }

    // The rows of a table; 0 also when nothing made the database yet.
    int rows(const QString& table) const
    {
        // Anything that is not a number reads as 0, so a misspelt table name would also pass a
        // check for no rows.
        return sqlite(db(), "select count(*) from " + table).toInt();
    }

    // Counts over the frames the module has received so far. A count of 0 proves something only
    // after the queued commands have been heard, as in trayIn.
    int trayIns() const { return ImmuneTest::countCommand(module.frames(), TrayIn); }
    QString db() const { return root.app(SqliteInterface::kFileName); }

    SimPrinter printer{&usb};
    std::unique_ptr<ImmProjectThread> thread;
    // The test as the home screen's road leaves it, and the run screen's flags.
    TestSession session;
    // Set by the test itself before open(); runCard() does not touch it.
    bool cancelled = false;
    // Set by runCard() from the thread's fault type.
    bool failed = false;
    bool nextTestAsked = false;
    // Null until open() has been called.
    std::unique_ptr<QSignalSpy> finished;
    // Turns null when the screen is deleted; the tests wait for that to see that it has really
    // gone.
    QPointer<ImmCheckResultDialog> screen;
    // How often the shell was asked to wait for the power cut; only the road without a reply
    // expects one.
    int powerCuts = 0;
    // A Bluetooth client.
    RecordingLink bluetooth{LinkManager::Role::Bluetooth};
};

} // namespace

// Each test builds its own bench, so it starts with fresh singletons and an empty record of
// frames, prints and messages. Tests that do not look at paper leave the printer closed.
class TestResultScreen : public QObject
{
    Q_OBJECT

private slots:
    void normalRoad();
    void lowValueIsRoundedNotMadeUp();
    void faultRoads_data();
    void faultRoads();
    void cancelRoad();
    void factoryStartSendsNothing();
    void trayIn_data();
    void trayIn();
    void closedLinkAtTrayIn();
    void thermalBytes_data();
    void thermalBytes();
    void printAnswersOnTheScreen_data();
    void printAnswersOnTheScreen();
    void a4Report_data();
    void a4Report();
    void a4FaultReport();
    void a4PageThatCannotBeWritten();
    void screenTable();
};

// A patient result is stored, printed and sent: the PC on the cable reads
// its HL7 message, Bluetooth gets its hand-over, and the cloud the result
// and the run's archive, in that order.
void TestResultScreen::normalRoad()
{
    ScreenBench bench;
    QVERIFY(bench.openPrinter());
    SimPcCable cable(&bench.usb);
    QVERIFY(cable.start() && cable.plug());
    QVERIFY(pcconnect::Instance()->StartComm(cable.tty()));
    Published published;
    const ImmCodeInfo card = bench.card(7);
    QVERIFY(bench.runCard(card, 120.0));
    QCOMPARE(bench.thread->GetProjectStep(), int(ImmProjectThread::StepFinished));
    // The expected value is rounded to the card's two decimals first and turned into text second.
    // A run of 119.98765 is stored as 119.99 and shown as "119.99"; a stored 120.00 is shown as
    // "120", since 'g' drops trailing zeros.
    const double stored = NumberFormat::number(bench.thread->immResult(), 'f', 2).toDouble();
    const QString shown = NumberFormat::number(stored, 'g', 6);

    PeerProcess pc;
    // The PC has to be listening before the screen opens, because opening is what sends the
    // message. OBX-10 carries the same six cut-offs that are checked in the database below.
    QVERIFY(pc.start("tests/links/pcpeer.py",
                     {cable.pcPort(), "receive", "poll=100",
                      "msg=MSH-16=3,OBX-4=FCV-Ab,OBX-5=" + shown + ",OBX-10=20#80#160#0#0#0"}));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    QVERIFY_PEER(pc);

    // Stored as shown.
    const QList<QByteArray> row =
        sqlite(bench.db(), "select hex(result), panelid, errcode, checktype from ImmChkResult")
            .split('|');
    // hex() keeps the separator out of the stored bytes, so one row splits into exactly four
    // parts. A second row would give seven, so this also checks that the result was stored once.
    QCOMPARE(row.size(), 4);
    QVector<ImmTestDB> tests;
    QVERIFY(AnalyzeResult::decodeImmTestDB(QByteArray::fromHex(row.at(0)), tests));
    QCOMPARE(tests.size(), 1);
    QCOMPARE(tests.at(0).value, stored);
    QCOMPARE(tests.at(0).cutoffs, QVector<double>({20, 80, 160, 0, 0, 0}));
    // The panel is the project number, and neither a fault code nor a check type is set.
    QCOMPARE(row.mid(1), QList<QByteArray>({"7", "0", "0"}));
    QCOMPARE(bench.rows("ImmChkErr"), 0);
    QCOMPARE(screen->report().tests.size(), 1);
    QCOMPARE(screen->report().tests.at(0).value, shown);

    QTRY_COMPARE(bench.bluetooth.sent().size(), 1);
    QCOMPARE(bench.bluetooth.sent().at(0).purpose, LinkInterface::Purpose::Result);

    // The cloud: result then archive; panel 7 reads "07" in the name.
    const AnalyzeResult& record = screen->record();
    const QString name = record.getMachineid() + "07" +
                         QString::number(AnalyzeResult::GetTimestamp(record.getDateTime())) + ".7z";
    QCOMPARE(ImmUpload::archiveName(record), name);
    // Waits for both messages before decoding, so the order can be compared in one go.
    QTRY_COMPARE(published.all().size(), 2);
    const QJsonArray messages = decodeMessages(published.all());
    QCOMPARE(commands(messages), QStringList({CMD_IMMCHKRESULT, CMD_IMMTMPDATA_FILES}));
    const QJsonObject result = messages.at(0).toObject();
    QCOMPARE(result.value("client").toString(), QMqttInstance::Instance()->clientId());
    // Both sides pass through Qt's JSON types, so spacing and the order of keys do not matter,
    // only names and values.
    QCOMPARE(QJsonDocument(result.value("body").toObject()).toJson(QJsonDocument::Compact),
             QJsonDocument::fromJson(record.packImmChkResult()).toJson(QJsonDocument::Compact));
    const QJsonObject archive = messages.at(1).toObject();
    // The file on disk is the reference: its length and hash must match what the cloud was sent.
    const QByteArray bytes = TestRoot::readFile(bench.root.app("ImmTmpData/7z/" + name));
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(archive.value("name").toString(), name);
    QCOMPARE(archive.value("path").toString(), "./ImmTmpData/7z/" + name);
    QCOMPARE(archive.value("size").toInt(), bytes.size());
    QCOMPARE(
        archive.value("sha256").toString(),
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    // Nothing may follow the archive's bytes in the message.
    QCOMPARE(archive.value("rest").toInt(), 0);

    // The receipt went out; the tray comes in with the button.
    QTRY_VERIFY(bench.printer.received().endsWith("\x1bJ\x32"));
    QVERIFY(ModalDriver::pressButton(screen, caption("进 舱")));
    QTRY_COMPARE(bench.trayIns(), 1);
    QCOMPARE(bench.finished->count(), 1);
    QVERIFY(!TestActivity::immune());
    QTRY_VERIFY(!screen);
}

// A value below what the card's decimals hold is stored as the rounded
// value, never replaced by a made-up one; a missing archive skips its
// message.
void TestResultScreen::lowValueIsRoundedNotMadeUp()
{
    ScreenBench bench;
    Published published;
    ImmCodeInfo card = bench.card(1, 2);
    QVERIFY(bench.runCard(card, 0.004));
    const double run = bench.thread->immResult();
    // The run gives a value near 0.004, not exactly that. Only below 0.005 does it round to 0.00,
    // so this guards the point of the test.
    QVERIFY2(run < 0.005, qPrintable(QString::number(run)));
    // Removed after the run and before the screen opens, so that there is no archive to send.
    QVERIFY(QDir(bench.root.app("ImmTmpData/7z")).removeRecursively());
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    QVector<ImmTestDB> tests;
    QVERIFY(AnalyzeResult::decodeImmTestDB(
        QByteArray::fromHex(sqlite(bench.db(), "select hex(result) from ImmChkResult")), tests));
    QCOMPARE(tests.value(0).value, 0.0);
    QCOMPARE(screen->report().tests.at(0).value, QStringLiteral("0"));
    QCOMPARE(screen->report().tests.at(0).tip, caption("正常"));
    QTRY_COMPARE(commands(decodeMessages(published.all())), QStringList({CMD_IMMCHKRESULT}));
    // The wait above is over as soon as the first message is in. Only when the connection has
    // worked off its queue does a count of one show that no archive message followed.
    QVERIFY(Published::handled());
    QCOMPARE(published.all().size(), 1);
}

void TestResultScreen::faultRoads_data()
{
    // The second column is the fault type expected from the thread. The receipt shows it as a
    // code: 1 prints 0401, 2 prints 0402 and 16 prints 0406.
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("stored");
    QTest::newRow("software run abnormal: stored, sent, stays open")
        << QByteArray("short") << 16 << true;
    QTest::newRow("link closed: printed only, closes") << QByteArray("closed") << 2 << false;
    QTest::newRow("no reply: printed only, powers off") << QByteArray("silent") << 1 << false;
}

void TestResultScreen::faultRoads()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, bit);
    QFETCH(bool, stored);
    ScreenBench bench;
    QVERIFY(bench.openPrinter());
    Published published;
    const ImmCodeInfo card = bench.card(1);
    QVERIFY(bench.runCard(card, 30.0, fault));
    // The step and the mask go into the message, as a run that stopped at another fault is
    // otherwise hard to tell apart.
    QVERIFY2(int(bench.thread->GetiQCErrType()) == bit,
             qPrintable(QStringLiteral("step %1 mask %2")
                            .arg(bench.thread->GetProjectStep())
                            .arg(int(bench.thread->GetiQCErrType()))));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    QTRY_VERIFY(bench.printer.received().endsWith("\x1bJ\x32"));
    // With -c, iconv drops what it cannot convert instead of stopping, so the printer's own
    // control bytes do not spoil the text.
    const QString printed = QString::fromUtf8(
        run("iconv", {"-c", "-f", "GB2312", "-t", "UTF-8"}, bench.printer.received()));
    QVERIFY2(printed.contains(bit == 16  ? "0406"
                              : bit == 2 ? "0402"
                                         : "0401"),
             qPrintable(printed));
    // A failed run must not appear among the results, whether or not the fault itself is stored.
    QCOMPARE(bench.rows("ImmChkResult"), 0);
    // One stored fault 16 reads "1|16". On an empty table max() is NULL, and joining text to NULL
    // gives NULL, which prints as nothing; that is why the other roads accept an empty answer.
    const QByteArray errors =
        sqlite(bench.db(), "select count(*) || '|' || max(errcode) from ImmChkErr");
    if (stored)
        QCOMPARE(errors, QByteArray("1|16"));
    else
        QVERIFY2(errors.isEmpty() || errors == "0|", errors.constData());
    if (stored) {
        QTRY_VERIFY(!published.all().isEmpty());
        // Only the first message is checked here; value(0) is an empty string if there is none, so
        // the comparison fails without a crash.
        QCOMPARE(commands(decodeMessages(published.all())).value(0), CMD_IMMCHKERRDATA);
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(bench.finished->count(), 0);
        QVERIFY(!ModalDriver::findButton(screen, caption("下 一 页")));
        QVERIFY(ModalDriver::pressButton(screen, caption("进 舱")));
        QTRY_COMPARE(bench.trayIns(), 1);
    } else if (bit == 1) {
        // The shell's power-off wait, recorded here; the screen stays.
        QTRY_COMPARE(bench.powerCuts, 1);
        QVERIFY(screen);
        QCOMPARE(bench.finished->count(), 0);
        QVERIFY(published.all().isEmpty());
        // Leaves early because the last check of this test expects no power cut.
        return;
    } else {
        QTRY_VERIFY(!screen);
        QCOMPARE(bench.finished->count(), 1);
        QVERIFY(!TestActivity::immune());
        // An empty list means something only after the connection's thread has caught up.
        QVERIFY(Published::handled());
        QVERIFY(published.all().isEmpty());
    }
    QCOMPARE(bench.powerCuts, 0);
}

void TestResultScreen::cancelRoad()
{
    ScreenBench bench;
    QVERIFY(bench.openPrinter());
    Published published;
    ResultInfo running;
    // Any date other than 0 will do: it stands for a run still noted in the settings, and the
    // cancelled road has to set it back to 0.
    running.chkdate = 1700000000;
    running.machineid = QStringLiteral("M1");
    ResultSetIni::Instance()->setDeviceID(running);
    ImmCodeInfo card = bench.card(1);
    // Long enough for the run to be still developing when it is stopped. runCard() is not used, as
    // it would wait for the end of the run.
    card.testtime = 600;
    bench.module.setCard(card);
    QVERIFY(bench.connect());
    bench.thread = std::make_unique<ImmProjectThread>();
    bench.session.card = card;
    bench.thread->setCodeInfo(bench.session);
    bench.thread->Start();
    // Stops only once the module is testing, so that it is a running test that is cancelled and
    // not one still starting.
    QTRY_COMPARE(bench.module.state(), int(StateTesting));
    QVERIFY(bench.thread->Stop());
    QTRY_VERIFY(bench.thread->isFinished());
    bench.cancelled = true;
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    QVERIFY(Published::handled());
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    QCOMPARE(bench.rows("ImmChkResult") + bench.rows("ImmChkErr"), 0);
    ResultInfo after;
    ResultSetIni::Instance()->getDeviceID(after);
    QCOMPARE(after.chkdate, 0);
    QVERIFY(published.all().isEmpty());
    // The printer is open here, so the silence comes from the cancelled road and not from a
    // missing link.
    QVERIFY(bench.printer.received().isEmpty());
    QVERIFY(!ModalDriver::findButton(screen, caption("上 一 页")));
    QVERIFY(!ModalDriver::findButton(screen, caption("下 一 页")));
    QVERIFY(ModalDriver::pressButton(screen, caption("进 舱")));
    QTRY_COMPARE(bench.trayIns(), 1);
    QTRY_VERIFY(!screen);
}

void TestResultScreen::factoryStartSendsNothing()
{
    ScreenBench bench;
    Published published;
    // Has to be set before the screen opens; the bench puts it back to 0. In this mode the result
    // goes to the table ending in _Fac and leaves the ordinary one empty.
    StartMode::setType(1);
    const ImmCodeInfo card = bench.card(2);
    QVERIFY(bench.runCard(card, 20.0));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    QCOMPARE(bench.rows("ImmChkResult_Fac"), 1);
    QCOMPARE(bench.rows("ImmChkResult"), 0);
    QVERIFY(Published::handled());
    QVERIFY(published.all().isEmpty());
    QVERIFY(bench.bluetooth.sent().isEmpty());
}

// An empty answer means that no box is expected. In quick mode, going on leaves the tray where it
// is and asks for the next test; stopping brings the tray in, as in standard mode.
void TestResultScreen::trayIn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("trayIns");
    QTest::addColumn<bool>("nextTest");
    QTest::newRow("standard") << 0 << QString() << 1 << false;
    QTest::newRow("quick, go on") << 1 << QStringLiteral("是") << 0 << true;
    QTest::newRow("quick, stop") << 1 << QStringLiteral("否") << 1 << false;
}

void TestResultScreen::trayIn()
{
    QFETCH(int, mode);
    QFETCH(QString, answer);
    QFETCH(int, trayIns);
    QFETCH(bool, nextTest);
    ScreenBench bench;
    bench.session.immuneMode = mode;
    const ImmCodeInfo card = bench.card(1);
    QVERIFY(bench.runCard(card, 30.0));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    ModalDriver driver(10000);
    // The expectation is set before the button is pressed, because that press is what opens the
    // box.
    if (!answer.isEmpty()) {
        driver.expect("myMessageBox", [&](QWidget* box) {
            QVERIFY(ModalDriver::texts(box).contains(caption("是否继续“快速检测”？")));
            UiTest::saveToGallery(box, "immune", "ImmCheckResultDialog_quicktest");
            QVERIFY(ModalDriver::pressButton(
                box, QCoreApplication::translate("myMessageBox", answer.toUtf8().constData())));
        });
    }
    QVERIFY(ModalDriver::pressButton(screen, caption("进 舱")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QTRY_VERIFY(!screen);
    // Needed for the row that expects no tray-in: without it a command still on its way would be
    // missed and the 0 would prove nothing.
    QVERIFY(ImmuneTest::heardQueuedCommands(bench.module));
    QCOMPARE(bench.trayIns(), trayIns);
    // Read from the bench's copy, as the screen no longer exists.
    QCOMPARE(bench.nextTestAsked, nextTest);
    QVERIFY(!TestActivity::immune());
    QCOMPARE(bench.finished->count(), 1);
}

// The module gone by the time the tray is to come in: fault box 0402, and
// the screen still ends.
void TestResultScreen::closedLinkAtTrayIn()
{
    ScreenBench bench;
    const ImmCodeInfo card = bench.card(1);
    QVERIFY(bench.runCard(card, 30.0));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    // The link goes away only after the screen has opened, so the run itself is good and the fault
    // first shows at the tray-in.
    ImmuneComdata::resetInstanceForTest();
    ModalDriver driver(10000);
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(caption("故障码：0402")));
        UiTest::saveToGallery(box, "immune", "ImmCheckResultDialog_link0402");
        QVERIFY(
            ModalDriver::pressButton(box, QCoreApplication::translate("myMessageBoxtwo", "是")));
    });
    QVERIFY(ModalDriver::pressButton(screen, caption("进 舱")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QTRY_VERIFY(!screen);
    QCOMPARE(bench.finished->count(), 1);
}

// `lines` holds text written out by hand. The bytes are compared with lines built by the program
// itself, so a layout fault common to both sides would show only here.
void TestResultScreen::thermalBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("project");
    QTest::addColumn<double>("truth");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("a4Printer");
    QTest::addColumn<QStringList>("lines");
    // Nine characters fit on a title line, so the tenth moves to a second one. Centred, that
    // single character gets (9 - 1) / 2 = 4 wide spaces in front, after the three plain ones.
    QTest::newRow("language 1, ten-character title")
        << 1 << 1 << 30.0 << QStringLiteral("安宁动物医院急诊中心") << false
        << QStringList{"   安宁动物医院急诊中", "   " + QString(4, QChar(0x3000)) + "心"};
    QTest::newRow("language 6, >= for the code page")
        << 6 << 4 << 700.0 << QStringLiteral("Clinic") << false
        << QStringList{">=160IU/L" + QString(6, ' ')};
    // Language 3 keeps to the receipt even with an A4 printer present, so the test also checks
    // that no PDF is made.
    QTest::newRow("language 3 with the A4 printer present")
        << 3 << 1 << 30.0 << QString() << true << QStringList{};
}

void TestResultScreen::thermalBytes()
{
    QFETCH(int, language);
    QFETCH(int, project);
    QFETCH(double, truth);
    QFETCH(QString, title);
    QFETCH(bool, a4Printer);
    QFETCH(QStringList, lines);
    ScreenBench bench(language);
    DeviceSettingIni::Instance()->setHosptialinfo({title, QString(), QString()});
    // An empty file in the test's own root is enough for the A4 printer to count as present.
    if (a4Printer)
        QVERIFY(TestRoot::writeFile(bench.root.sys("/dev/lp0"), {}));
    QVERIFY(bench.openPrinter());
    const ImmCodeInfo card = bench.card(project);
    QVERIFY(bench.runCard(card, truth));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    QTRY_VERIFY(bench.printer.received().endsWith("\x1bJ\x32"));
    const ReceiptLines::Receipt receipt = ImmReport::resultLines(screen->report(), language, title);
    const QStringList all = receipt.lines + receipt.footLines;
    for (const QString& line : lines)
        QVERIFY2(all.filter(line).size() >= 1, qPrintable(line + "\n" + all.join('\n')));
    // The true value of 700 lies above 640, so the receipt shows the limit and not a number. The
    // sign is written as two characters, >=.
    if (language == 6)
        QVERIFY(all.contains(caption("检验结果：%1%2").arg(">=640", "mg/L")));
    const int titles = ReceiptLines::titleLines(title, language).size();
    // Compared as hex, so that a failure can be read in spite of the control bytes.
    QCOMPARE(bench.printer.received().toHex(),
             ReportFiles::thermalBytes(receipt, titles, language).toHex());
    QVERIFY(!QFile::exists(bench.root.app("report.pdf")));
    QVERIFY(bench.printer.renderReceipt(galleryFile("ImmReceipt_language%1.png", language)));
}

void TestResultScreen::printAnswersOnTheScreen_data()
{
    // `shown` is the source text of the expected answer; empty means that the label stays empty.
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<bool>("paperOut");
    QTest::addColumn<QByteArray>("shown");
    // A receipt goes out unasked, as its bytes always did: nothing claimed.
    QTest::newRow("receipt sent") << true << false << QByteArray();
    QTest::newRow("receipt sent, paper out") << true << true << QByteArray();
    QTest::newRow("no printer") << false << false << QByteArray("未发现外接打印机");
}

// The print the screen makes by itself answers on the screen, in English
// here, and no box waits for the operator.
void TestResultScreen::printAnswersOnTheScreen()
{
    QFETCH(bool, plugged);
    QFETCH(bool, paperOut);
    QFETCH(QByteArray, shown);
    ScreenBench bench(2);
    // Set before the link is opened, so the printer is out of paper from the first byte on.
    bench.printer.setPaperOut(paperOut);
    if (plugged)
        QVERIFY(bench.openPrinter());
    const ImmCodeInfo card = bench.card(1);
    QVERIFY(bench.runCard(card, 30.0));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    if (plugged) {
        WAIT_VERIFY(bench.printer.received().endsWith("\x1bJ\x32"));
        QVERIFY(!bench.printer.received().startsWith("\x1bv"));
    } else {
        WAIT_VERIFY(!screen->printAnswer()->text().isEmpty());
    }
    // The answer's text belongs to the translations of OutputSelectDialog, so caption() would look
    // in the wrong place.
    QCOMPARE(screen->printAnswer()->text(),
             shown.isEmpty()
                 ? QString()
                 : QCoreApplication::translate("OutputSelectDialog", shown.constData()));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(screen->isVisible());
    const QStringList cut = ScreenFit::labelFaults(screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    // The row's name becomes part of the file name with its spaces replaced: "no printer" ends in
    // _no_printer.
    UiTest::saveToGallery(screen, "immune",
                          QStringLiteral("ImmCheckResultDialog_printAnswer_%1")
                              .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
}

void TestResultScreen::a4Report_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 1;
    QTest::newRow("English") << 2;
}

void TestResultScreen::a4Report()
{
    QFETCH(int, language);
    ScreenBench bench(language);
    DeviceSettingIni::Instance()->setHosptialinfo({"Vetclinic", QString(), QString()});
    QVERIFY(TestRoot::writeFile(bench.root.sys("/dev/lp0"), {}));
    QVERIFY(TestRoot::writeFile(bench.root.app("report.pbm"), "stale"));
    // The receipt printer is open too, so that its silence below shows the A4 road taking its
    // place.
    QVERIFY(bench.openPrinter());
    const ImmCodeInfo card = bench.card(1);
    // A true value of 250 lies above the 200 at which the page stops giving numbers, hence the
    // "≥200" looked for below.
    QVERIFY(bench.runCard(card, 250.0));
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    const QString pdf = bench.root.app("report.pdf");
    // Exactly one call of the printer's converter: the page was handed over, and only once.
    WAIT_VERIFY(SystemCommand::journal().filter("foo2zjs").size() == 1);
    QVERIFY(bench.printer.received().isEmpty());
    QVERIFY(SystemCommand::journal().contains("sync"));
    const QString info = QString::fromUtf8(run("pdfinfo", {pdf}));
    // The \b keeps 10 or more pages from passing as 1.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(info));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));

    const QList<Word> words = pdfWords(pdf);
    QVERIFY2(hasWordAt(words, "cCRP", 50, 460), qPrintable(dump(words)));
    // The Chinese page has an extra column for the Chinese name at 345, so the result and the
    // range stand further to the right than on the English one.
    QVERIFY(hasWordAt(words, "≥200", language == 1 ? 800 : 400, 460));
    QVERIFY(hasWordAt(words, "mg/L", 2000, 460));
    QVERIFY(hasWordAt(words, "0.5-50", language == 1 ? 1600 : 1450, 460));
    if (language == 1) {
        QVERIFY2(hasWordAt(words, "犬C-反应蛋白", 345, 460), qPrintable(dump(words)));
        QVERIFY(hasWordAt(words, "中文名称", 345, 380));
    } else {
        QVERIFY(hasWordAt(words, "<10mg/L", 50, 470 + 110));
        QVERIFY(hasWordAt(words, ">50mg/L", 50, 470 + 290));
    }
    run("pdftoppm",
        {"-png", "-r", "50", "-singlefile", pdf, galleryFile("ImmA4Report_language%1", language)});

    // A second rendering leaves one PDF, the stale raster gone.
    const QDateTime first = QFileInfo(pdf).lastModified();
    // Called directly here; when the screen opened, its timer did the printing.
    screen->SaveReport();
    screen->printReport();
    QVERIFY(QFileInfo(pdf).lastModified() >= first);
    QCOMPARE(QDir(bench.root.app()).entryList({"report*.pdf"}).size(), 1);
    QCOMPARE(run("pdfinfo", {pdf}).contains("Pages:"), true);
}

void TestResultScreen::a4FaultReport()
{
    ScreenBench bench(2);
    QVERIFY(TestRoot::writeFile(bench.root.sys("/dev/lp0"), {}));
    const ImmCodeInfo card = bench.card(1);
    QVERIFY(bench.runCard(card, 30.0, "noc"));
    // Checks that the module's fault gave type 8, the one printed as 0405 on the page.
    QCOMPARE(int(bench.thread->GetiQCErrType()), 8);
    QPointer<ImmCheckResultDialog> screen = bench.open(card);
    WAIT_VERIFY(SystemCommand::journal().filter("foo2zjs").size() == 1);
    const QString pdf = bench.root.app("report.pdf");
    const QList<Word> words = pdfWords(pdf);
    QVERIFY(hasWordAt(words, "0405", 50, 450));
    run("pdftoppm",
        {"-png", "-r", "50", "-singlefile", pdf, galleryFile("ImmA4FaultReport_language%1", 2)});
    QVERIFY(screen && screen->isVisible());
}

// A PDF that cannot be written is logged; the page is still finished and
// the print road goes on.
void TestResultScreen::a4PageThatCannotBeWritten()
{
    ScreenBench bench(2);
    // A folder with something in it takes the place of the PDF: it can neither be opened as a file
    // nor removed like one.
    QVERIFY(QDir().mkpath(bench.root.app("report.pdf/locked")));
    // Never started; it is there because open() asks it for the fault type, summary and result.
    bench.thread = std::make_unique<ImmProjectThread>();
    // A cancelled run prints nothing when its screen opens, so the page below is made by SaveErr()
    // alone.
    bench.cancelled = true;
    QPointer<ImmCheckResultDialog> screen = bench.open(bench.card(1));
    // Qt also fails the test if this message does not come, so this line is a check as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("A4 report cannot be written"));
    screen->SaveErr();
    QVERIFY(SystemCommand::journal().contains("sync"));
    // The wait notice is up after SaveErr() and has to be taken down by printReport(), even though
    // there is no page to print.
    QVERIFY(!screen->findChildren<PleaseWaitWidget*>().isEmpty());
    screen->printReport();
    QTRY_VERIFY(screen->findChildren<PleaseWaitWidget*>().isEmpty());
}

// The on-screen report: 19 rows, three rule rows, COR's bands from column 5,
// paging by eight rows.
void TestResultScreen::screenTable()
{
    // A new bench for each language, because the screen takes its texts when it is built.
    for (int language : {1, 2}) {
        ScreenBench bench(language);
        DeviceSettingIni::Instance()->setHosptialinfo({"Vetclinic", QString(), QString()});
        const ImmCodeInfo card = bench.card(20);
        QVERIFY(bench.runCard(card, 45.0));
        QPointer<ImmCheckResultDialog> screen = bench.open(card);
        ReportTableWidget* table = screen->table();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 19);
        QCOMPARE(table->columnCount(), 24);
        // The rules are rows of their own, one pixel high, between text rows of 20.
        for (int row = 0; row < 19; ++row)
            QCOMPARE(table->rowHeight(row), (row == 6 || row == 10 || row == 16) ? 1 : 20);
        QCOMPARE(table->item(12, 5)->text(), caption("肾上腺皮质功能异常，结合其它检查仪器判断"));
        // The first cell covers columns 0 to 4, which is why the band's text starts at column 5.
        QCOMPARE(table->columnSpan(12, 0), 5);
        QCOMPARE(table->item(15, 0)->text(), QString());
        // The Chinese name (print type 0 in language 1) leaves row 15 empty too.
        QCOMPARE(table->item(7, 10)->text(),
                 language == 1 ? QStringLiteral("皮质醇") : QStringLiteral("COR"));
        QCOMPARE(table->item(9, 10)->text(), caption("正常"));
        // The report time, the labels and the print's answer within their places.
        WAIT_VERIFY(!screen->printAnswer()->text().isEmpty());
        // Measured only after the print's answer has appeared, so that its label is checked with
        // text in it.
        const QStringList cut = ScreenFit::labelFaults(screen) + ScreenFit::cutCells(table);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        const QString suffix = language == 1 ? "_zh" : "_en";
        UiTest::saveToGallery(screen, "immune", "ImmCheckResultDialog_page1" + suffix);
        QScrollBar* bar = table->verticalScrollBar();
        screen->down();
        // One step is eight rows, or less if the table ends sooner.
        QCOMPARE(bar->value(), qMin(8, bar->maximum()));
        UiTest::saveToGallery(screen, "immune", "ImmCheckResultDialog_page2" + suffix);
        screen->down();
        screen->down();
        QCOMPARE(bar->value(), bar->maximum());
        // As many steps up as were taken down; the last ones must stop at 0.
        screen->up();
        screen->up();
        screen->up();
        QCOMPARE(bar->value(), 0);
    }
}

// Makes a program with a QApplication, which the widgets need. The test class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestResultScreen)
#include "tst_resultscreen.moc"
