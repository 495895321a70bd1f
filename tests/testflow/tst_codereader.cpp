// The code reader every disc and card screen reads through, without a
// screen: what it hears from each simulated source and when it stops
// hearing, what it releases, and which source the road picks.
#include "flowbench.h"
#include "recordinglink.h"
#include "waituntil.h"

#include "common/json.h"
#include "instrument/barcodectl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "links/bluetoothcodeframe.h"
#include "sim/simcodes.h"
#include "sim/simimmunemodule.h"
#include "testflow/codereader.h"
#include "testflow/roaddevices.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(CodeReader::Source)
Q_DECLARE_METATYPE(CodeReader::Code)
Q_DECLARE_METATYPE(RoadDevices::CodeSource)

namespace {

// The reading of a code of kind `code` as the sources carry it.
QByteArray codeReading(CodeReader::Code code)
{
    if (code == CodeReader::DiscCode)
        return SimPeripherals::reading("disc", TestDisc().plain());
    return SimPeripherals::reading("card", SimCodes::immuneCard(SimImmuneModule::defaultCard(7)));
}

// Counts on `context`'s thread each code of kind `code` that `source`
// itself reports. Connected after the reader armed, its count comes behind
// the reader's own handling of the same code.
QMetaObject::Connection countCodes(CodeReader::Source source, CodeReader::Code code,
                                   QObject* context, int& count)
{
    const bool disc = code == CodeReader::DiscCode;
    const auto note = [&count] { ++count; };
    if (source == CodeReader::SerialScanner)
        return QObject::connect(BarCodeCtl::Instance(),
                                disc ? &BarCodeCtl::getcode : &BarCodeCtl::getimmcode, context,
                                note);
    return QObject::connect(BluetoothConnect::Instance(),
                            disc ? &BluetoothConnect::getcode : &BluetoothConnect::getimmcode,
                            context, note);
}

} // namespace

class TestCodeReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listensFromArmToTheFirstCode_data();
    void listensFromArmToTheFirstCode();
    void triggeredSourcesSortWhatTheyRead_data();
    void triggeredSourcesSortWhatTheyRead();
    void releasesItsSource();
    void roadPrefersTheSources_data();
    void roadPrefersTheSources();

private:
    void send(CodeReader::Source source, CodeReader::Code code);

    std::unique_ptr<FlowBench> m_bench;
};

void TestCodeReader::init()
{
    m_bench = std::make_unique<FlowBench>();
    QVERIFY(m_bench->started);
}

void TestCodeReader::cleanup()
{
    m_bench.reset();
}

void TestCodeReader::send(CodeReader::Source source, CodeReader::Code code)
{
    const QByteArray reading = codeReading(code);
    if (source == CodeReader::Bluetooth) {
        const QVariantMap request{{"RequestName", "QR"},
                                  {"cCode", QString::fromLatin1(reading.trimmed())}};
        BluetoothConnect::Instance()->readBT(BluetoothCodeFrame::frame(Json::serialize(request)));
        return;
    }
    QVERIFY(m_bench->simulator.peripherals()->deliver(
        source == CodeReader::ScanEngine ? "engine" : "scanner", reading));
}

void TestCodeReader::listensFromArmToTheFirstCode_data()
{
    QTest::addColumn<CodeReader::Source>("source");
    QTest::addColumn<CodeReader::Code>("code");
    QTest::newRow("scanner, disc") << CodeReader::SerialScanner << CodeReader::DiscCode;
    QTest::newRow("scanner, card") << CodeReader::SerialScanner << CodeReader::CardCode;
    QTest::newRow("bluetooth, disc") << CodeReader::Bluetooth << CodeReader::DiscCode;
    QTest::newRow("bluetooth, card") << CodeReader::Bluetooth << CodeReader::CardCode;
}

// A code that arrives while the first one's boxes are open must not start
// a second check: the reader hears nothing more until it is armed again.
void TestCodeReader::listensFromArmToTheFirstCode()
{
    QFETCH(CodeReader::Source, source);
    QFETCH(CodeReader::Code, code);
    if (source == CodeReader::SerialScanner) {
        QVERIFY(BarCodeCtl::Instance()->CommCanOpend());
        QVERIFY(BarCodeCtl::Instance()->StartThread());
    } else {
        BluetoothConnect::Instance()->connectState = 1;
    }
    CodeReader reader(source, code);
    QSignalSpy read(&reader, &CodeReader::read);
    reader.arm();
    int heard = 0;
    QObject context;
    countCodes(source, code, &context, heard);

    send(source, code);
    WAIT_COMPARE(heard, 1);
    QCOMPARE(read.count(), 1);
    send(source, code);
    WAIT_COMPARE(heard, 2);
    QCOMPARE(read.count(), 1);

    reader.arm();
    send(source, code);
    WAIT_COMPARE(heard, 3);
    QCOMPARE(read.count(), 2);
}

void TestCodeReader::triggeredSourcesSortWhatTheyRead_data()
{
    QTest::addColumn<CodeReader::Source>("source");
    QTest::addColumn<CodeReader::Code>("code");
    QTest::addColumn<QByteArray>("reading");
    QTest::addColumn<QByteArray>("signal");
    const QByteArray disc = codeReading(CodeReader::DiscCode);
    const QByteArray card = codeReading(CodeReader::CardCode);
    const QByteArray garbage = "NOTACODE\r\n";
    const std::pair<CodeReader::Source, const char*> sources[] = {
        {CodeReader::ScanEngine, "engine"}, {CodeReader::QrCamera, "camera"}};
    for (const auto& [source, name] : sources) {
        const auto row = [name = name](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, what)));
        };
        row("disc reader, disc") << source << CodeReader::DiscCode << disc << QByteArray("read");
        row("disc reader, garbage")
            << source << CodeReader::DiscCode << garbage << QByteArray("misread");
        row("card reader, card") << source << CodeReader::CardCode << card << QByteArray("read");
        row("card reader, disc") << source << CodeReader::CardCode << disc
                                 << QByteArray("otherCode");
        row("card reader, garbage")
            << source << CodeReader::CardCode << garbage << QByteArray("misread");
    }
}

// The camera and the engine read only when triggered; a restart after a
// taken code makes them read again. A card reader hears a disc code apart,
// so that its screen can start the source again.
void TestCodeReader::triggeredSourcesSortWhatTheyRead()
{
    QFETCH(CodeReader::Source, source);
    QFETCH(CodeReader::Code, code);
    QFETCH(QByteArray, reading);
    QFETCH(QByteArray, signal);
    const bool engine = source == CodeReader::ScanEngine;
    if (engine) {
        QCOMPARE(m_bench->sim("plug engine1"), QByteArray("ok"));
        QVERIFY(ScanEngineCtl::Instance()->CommCanOpend());
    } else {
        QCOMPARE(m_bench->sim("plug camera"), QByteArray("ok"));
        QVERIFY(QRCtrl::InitQRCtrl() >= 1);
    }
    CodeReader reader(source, code);
    QSignalSpy read(&reader, &CodeReader::read);
    QSignalSpy misread(&reader, &CodeReader::misread);
    QSignalSpy other(&reader, &CodeReader::otherCode);
    const QMap<QByteArray, QSignalSpy*> spies{
        {"read", &read}, {"misread", &misread}, {"otherCode", &other}};

    for (int round = 1; round <= 2; ++round) {
        QVERIFY(m_bench->simulator.peripherals()->deliver(engine ? "engine" : "camera", reading));
        if (round == 1)
            reader.arm();
        else
            reader.restart();
        WAIT_VERIFY(spies.value(signal)->count() >= round);
    }
    // A quiet poll of a running engine counts as a misread too, so only the
    // codes are exclusive.
    for (const QByteArray& kind : {QByteArray("read"), QByteArray("otherCode")}) {
        if (kind != signal)
            QVERIFY2(spies.value(kind)->isEmpty(), kind.constData());
    }
    reader.stopCamera();
}

// The scanner's port closes with its reader (the next test opens it again);
// the engine's reader thread stops, its port stays open.
void TestCodeReader::releasesItsSource()
{
    BarCodeCtl* scanner = BarCodeCtl::Instance();
    QVERIFY(scanner->CommCanOpend());
    auto serial = std::make_unique<CodeReader>(CodeReader::SerialScanner, CodeReader::DiscCode);
    serial->arm();
    QVERIFY(scanner->isOpen());
    serial.reset();
    QVERIFY(!scanner->isOpen());

    QCOMPARE(m_bench->sim("plug engine1"), QByteArray("ok"));
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    QVERIFY(engine->CommCanOpend());
    auto triggered = std::make_unique<CodeReader>(CodeReader::ScanEngine, CodeReader::CardCode);
    QVERIFY(engine->isRunning());
    triggered.reset();
    QVERIFY(!engine->isRunning());
    QVERIFY(engine->isOpen());
}

void TestCodeReader::roadPrefersTheSources_data()
{
    QTest::addColumn<bool>("scanner");
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("engine");
    QTest::addColumn<RoadDevices::CodeSource>("chosen");
    using S = RoadDevices::CodeSource;
    QTest::newRow("none") << false << false << false << false << S::None;
    QTest::newRow("all") << true << true << true << true << S::SerialScanner;
    QTest::newRow("bluetooth over camera and engine")
        << false << true << true << true << S::Bluetooth;
    QTest::newRow("camera over engine") << false << false << true << true << S::QrCamera;
    QTest::newRow("engine alone") << false << false << false << true << S::ScanEngine;
}

// The road opens the screen of the chosen source; a source that can serve
// makes the road go on even when the screen's choice comes later.
void TestCodeReader::roadPrefersTheSources()
{
    QFETCH(bool, scanner);
    QFETCH(bool, bluetooth);
    QFETCH(bool, camera);
    QFETCH(bool, engine);
    QFETCH(RoadDevices::CodeSource, chosen);
    if (!scanner)
        QCOMPARE(m_bench->sim("unplug scanner"), QByteArray("ok"));
    else
        QVERIFY(BarCodeCtl::Instance()->CommCanOpend());
    // A connected Bluetooth client is the link manager's link that can send.
    std::optional<RecordingLink> client;
    if (bluetooth)
        client.emplace(LinkManager::Role::Bluetooth);
    if (camera) {
        QCOMPARE(m_bench->sim("plug camera"), QByteArray("ok"));
        QVERIFY(QRCtrl::InitQRCtrl() >= 1);
    }
    if (engine) {
        QCOMPARE(m_bench->sim("plug engine1"), QByteArray("ok"));
        QVERIFY(ScanEngineCtl::Instance()->CommCanOpend());
    }
    QCOMPARE(RoadDevices::discCodeSource(), chosen);
    QCOMPARE(RoadDevices::codeSourceReady({}), chosen != RoadDevices::CodeSource::None);
    QVERIFY(RoadDevices::codeSourceReady([] { return true; }));
}

QTEST_MAIN(TestCodeReader)
#include "tst_codereader.moc"
