// The scan engine: its two models, triggering, the receive buffer kept across
// turns, the failure signals that drive re-triggering, and patient IDs.

#include "instrument/scanenginectl.h"
#include "instrument/scanrouting.h"
#include "peripheralsfixture.h"
#include "platform/systempaths.h"
#include "sim/simcodes.h"
#include "sim/simscanner.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Every signal of the engine in the order it came, "id:<text>" for IDs.
class Recorder : public QObject
{
public:
    explicit Recorder(ScanEngineCtl* engine)
    {
        auto note = [this](const QString& name) { return [this, name] { seen << name; }; };
        connect(engine, &ScanEngineCtl::getcode, this, note("code"));
        connect(engine, &ScanEngineCtl::getimmcode, this, note("card"));
        connect(engine, &ScanEngineCtl::getwrongcode, this, note("wrong"));
        connect(engine, &ScanEngineCtl::getimmwrongcode, this, note("wrongcard"));
        connect(engine, &ScanEngineCtl::getwrongcode_ID, this, note("wrongid"));
        connect(engine, &ScanEngineCtl::getcode_ID, this,
                [this](const QString& id) { seen << "id:" + id; });
    }
    QStringList take()
    {
        QStringList out = seen;
        seen.clear();
        return out;
    }
    QStringList seen;
};

// An engine of the model plugged and found, its port not opened.
ScanEngineCtl* engineOfModel(SimUsb* usb, std::unique_ptr<SimScanner>* device, int model)
{
    *device = std::make_unique<SimScanner>(usb, model == 2 ? SimScanner::Model::EngineModel2
                                                           : SimScanner::Model::EngineModel1);
    (*device)->plug();
    ScanEngineCtl::Instance()->getcomm();
    return ScanEngineCtl::Instance();
}

} // namespace

class TestScanEngine : public QObject
{
    Q_OBJECT

private slots:
    void findsEitherModel();
    void codeModeKeepsPartialCodes_data();
    void codeModeKeepsPartialCodes();
    void idModeByModel_data();
    void idModeByModel();
    void routingSwitchedWhileAReaderUnpacks();
    void triggerFindsTheCodeAndStopsTheReader();
    void noTriggerWithoutPortOrModel();
};

void TestScanEngine::findsEitherModel()
{
    PeripheralBench bench;
    SimScanner handheld(&bench.usb, SimScanner::Model::Handheld);
    SimScanner engine(&bench.usb, SimScanner::Model::EngineModel2);
    QVERIFY(handheld.plug());
    QCOMPARE(ScanEngineCtl::Instance()->getcomm(), QString());
    QCOMPARE(ScanEngineCtl::Instance()->model(), 0);
    QVERIFY(engine.plug());
    QCOMPARE(ScanEngineCtl::Instance()->getcomm(), "/dev/" + engine.tty());
    QCOMPARE(ScanEngineCtl::Instance()->model(), 2);
    // An engine whose port node is gone is passed over; the model stays.
    QFile::remove(SystemPaths::map("/dev/" + engine.tty()));
    QCOMPARE(ScanEngineCtl::Instance()->getcomm(), QString());
    QCOMPARE(ScanEngineCtl::Instance()->model(), 2);
}

void TestScanEngine::codeModeKeepsPartialCodes_data()
{
    QTest::addColumn<QList<QByteArray>>("turns");
    QTest::addColumn<QStringList>("expected");
    const QByteArray old = SimCodes::oldDiscCode(TestCodes::oldDisc());
    const QByteArray card = SimCodes::cardCode(TestCodes::card());
    const QByteArray fresh = SimCodes::newDiscCode(TestCodes::newDiscPlain());
    QTest::newRow("old code over two turns")
        << QList<QByteArray>{old.left(104), old.mid(104)} << QStringList{"wrong", "code"};
    QTest::newRow("noise") << QList<QByteArray>{"xyz"} << QStringList{"wrong", "wrongcard"};
    QTest::newRow("noise before a code is dropped")
        << QList<QByteArray>{"xyz", old.left(104), old.mid(104)}
        << QStringList{"wrong", "wrongcard", "wrong", "code"};
    QTest::newRow("noise inside a code spoils it")
        << QList<QByteArray>{old.left(104), "xyz", old.mid(104)}
        << QStringList{"wrong", "wrong", "wrong"};
    QTest::newRow("card over two turns")
        << QList<QByteArray>{card.left(20), card.mid(20)} << QStringList{"wrongcard", "card"};
    QTest::newRow("new code") << QList<QByteArray>{fresh} << QStringList{"code"};
    QTest::newRow("new code, half") << QList<QByteArray>{fresh.left(20)} << QStringList{"wrong"};
    QTest::newRow("old code, wrong length")
        << QList<QByteArray>{SimCodes::oldDiscCode(TestCodes::oldDisc().left(170))}
        << QStringList{"wrong"};
    QTest::newRow("card rejected")
        << QList<QByteArray>{SimCodes::cardCode("x")} << QStringList{"wrongcard"};
    // Readings that came in one read are each judged by their line end; a
    // turn that takes a code reports only that, since a misread re-arms the
    // screen, which forgets the code.
    const QByteArray otherKey = SimCodes::newDiscCode(TestCodes::newDiscPlain(), "k") + "\r\n";
    QTest::newRow("a damaged reading and a good one in one read")
        << QList<QByteArray>{otherKey + fresh + "\r\n"} << QStringList{"code"};
    QTest::newRow("noise, then a card, in one read")
        << QList<QByteArray>{"xyz\r\n" + card + "\r\n"} << QStringList{"card"};
    QTest::newRow("misreads only")
        << QList<QByteArray>{otherKey + "xyz\r\n"} << QStringList{"wrong", "wrong", "wrongcard"};
    QTest::newRow("a good code ends the read")
        << QList<QByteArray>{fresh + "\r\n" + otherKey} << QStringList{"code"};
    QTest::newRow("a damaged reading, then a good one over two turns")
        << QList<QByteArray>{otherKey + old.left(104), old.mid(104) + "\r\n"}
        << QStringList{"wrong", "wrong", "code"};
}

void TestScanEngine::codeModeKeepsPartialCodes()
{
    QFETCH(QList<QByteArray>, turns);
    QFETCH(QStringList, expected);
    PeripheralBench bench;
    Recorder recorder(ScanEngineCtl::Instance());
    for (QByteArray turn : turns)
        ScanEngineCtl::Instance()->unpack(turn);
    QCOMPARE(recorder.take(), expected);
}

void TestScanEngine::idModeByModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("turn");
    QTest::addColumn<QStringList>("expected");
    const QByteArray prefix = QByteArray::fromHex("02000001003331");
    QTest::newRow("model 2 with prefix") << 2 << prefix + "0012345\r\n"
                                         << QStringList{"id:0012345"};
    QTest::newRow("model 2 without prefix")
        << 2 << QByteArray("0012345\r\n") << QStringList{"wrongid"};
    QTest::newRow("model 2 prefix only") << 2 << prefix << QStringList{"wrongid"};
    QTest::newRow("model 1 after a control byte") << 1
                                                  << QByteArray("\x02"
                                                                "4711")
                                                  << QStringList{"id:4711"};
    QTest::newRow("model 1 letters") << 1 << QByteArray("12A45") << QStringList{"wrongid"};
    QTest::newRow("model 1 bare line end") << 1 << QByteArray("\r\n") << QStringList{"wrongid"};
    QTest::newRow("no model") << 0 << QByteArray("4711") << QStringList{};
}

void TestScanEngine::idModeByModel()
{
    QFETCH(int, model);
    QFETCH(QByteArray, turn);
    QFETCH(QStringList, expected);
    PeripheralBench bench;
    std::unique_ptr<SimScanner> device;
    ScanEngineCtl* engine =
        model == 0 ? ScanEngineCtl::Instance() : engineOfModel(&bench.usb, &device, model);
    QCOMPARE(engine->model(), model);
    ScanRouting::setPatientIds(true);
    Recorder recorder(engine);
    engine->unpack(turn);
    QCOMPARE(recorder.take(), expected);
}

// The patient form switches the routing on the screen thread while a
// reader thread unpacks readings: each reading goes one way whole, and once
// a reading was taken for a disc code after the switch back, no later one
// is taken for an ID.
void TestScanEngine::routingSwitchedWhileAReaderUnpacks()
{
    PeripheralBench bench;
    std::unique_ptr<SimScanner> device;
    ScanEngineCtl* engine = engineOfModel(&bench.usb, &device, 1);
    Recorder recorder(engine);
    const QByteArray id("\x02"
                        "4711");
    std::atomic<bool> stop{false};
    std::atomic<int> turns{0};
    ScanRouting::setPatientIds(true);
    std::unique_ptr<QThread> reader(QThread::create([&] {
        while (!stop) {
            QByteArray turn = id;
            engine->unpack(turn);
            ++turns;
        }
    }));
    reader->start();
    WAIT_VERIFY(recorder.seen.count("id:4711") >= 3);
    ScanRouting::setPatientIds(false);
    WAIT_VERIFY(recorder.seen.contains("wrong"));
    stop = true;
    QVERIFY(reader->wait(10000));
    // Every signal the reader sent has arrived once its turns are all seen.
    const auto signalsOfTurns = [&] {
        return recorder.seen.count("id:4711") + recorder.seen.count("wrong");
    };
    WAIT_COMPARE(signalsOfTurns(), turns.load());
    const int firstCode = recorder.seen.indexOf("wrong");
    QVERIFY(!recorder.seen.mid(firstCode).contains("id:4711"));
    const QStringList known{"id:4711", "wrong", "wrongcard"};
    for (const QString& seen : std::as_const(recorder.seen))
        QVERIFY2(known.contains(seen), qPrintable(seen));
}

void TestScanEngine::triggerFindsTheCodeAndStopsTheReader()
{
    PeripheralBench bench;
    for (int model : {1, 2}) {
        std::unique_ptr<SimScanner> device;
        ScanEngineCtl* engine = engineOfModel(&bench.usb, &device, model);
        QVERIFY(engine->CommCanOpend());
        Recorder recorder(engine);
        device->queueReading(SimCodes::newDiscCode(TestCodes::newDiscPlain()));
        engine->SetScan();
        QTRY_VERIFY(recorder.seen.contains("code"));
        QCOMPARE(device->received(), SimScanner::triggerOf(device->model()));
        QTRY_VERIFY(engine->isFinished());
        QCOMPARE(DravikCode::Instance()->panelid, 84);

        // The next code is read after the screen starts the reader again.
        device->queueReading(SimCodes::cardCode(TestCodes::card()));
        engine->SetScan();
        // The engine answers as soon as the trigger is in; with the reader
        // ended nothing takes the answer off the wire.
        WAIT_COMPARE(device->received(), SimScanner::triggerOf(device->model()).repeated(2));
        QVERIFY(engine->isFinished());
        QVERIFY(!recorder.seen.contains("card"));
        engine->StartThread();
        QTRY_VERIFY(recorder.seen.contains("card"));
        QVERIFY(engine->CloseComm());
        ScanEngineCtl::resetInstanceForTest();
    }
}

void TestScanEngine::noTriggerWithoutPortOrModel()
{
    PeripheralBench bench;
    std::unique_ptr<SimScanner> device;
    ScanEngineCtl* engine = engineOfModel(&bench.usb, &device, 1);
    engine->SetScan(); // found, not opened
    QVERIFY(engine->CommCanOpend());
    engine->StopThread();
    device->unplug();
    engine->CloseComm();
    engine->SetScan();
    QVERIFY(device->received().isEmpty());
    QCOMPARE(device->triggerCount(), 0);
    // A code screen opening while the reader is closed reads nothing.
    engine->StartThread();
    QTRY_VERIFY(!engine->isRunning());
    QVERIFY(device->received().isEmpty());
}

QTEST_MAIN(TestScanEngine)
#include "tst_scannerengine.moc"
