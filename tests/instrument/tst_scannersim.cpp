// The peripherals as a person drives them through the simulator's control
// socket, with the hot-plug watcher and the role assignment running as at
// start-up: codes read on command reach the decoder, devices come and go.

#include "instrument/qdevicewatcher.h"
#include "instrument/scanrouting.h"
#include "peripheralsfixture.h"
#include "platform/simchannel.h"
#include "platform/systempaths.h"
#include "sim/simulator.h"
#include "threadspy.h"

#include <QScopeGuard>
#include <QtTest>

class TestScannerSim : public QObject
{
    Q_OBJECT

private slots:
    void controlSocketDrivesThePeripherals();
};

void TestScannerSim::controlSocketDrivesThePeripherals()
{
    PeripheralBench bench;
    QDeviceWatcher watcher;
    QVERIFY(watcher.start());
    USBcomCtl::Instance();
    Simulator simulator(bench.root.path());
    QVERIFY(simulator.start()); // the printer and the handheld scanner come in
    SimChannel control(SystemPaths::simFile("control.sock"));
    auto command = [&](const QByteArray& text) {
        QByteArray reply;
        return control.request(text, &reply) ? reply : QByteArray("no reply");
    };

    QTRY_VERIFY(BarCodeCtl::Instance()->isOpen());
    QTRY_VERIFY(PrinterCtl::Instance()->isOpen());

    ThreadSpy disc(BarCodeCtl::Instance(), &BarCodeCtl::getcode);
    ThreadSpy engineId(ScanEngineCtl::Instance(), &ScanEngineCtl::getcode_ID);
    ThreadSpy camera(&watcher, &QDeviceWatcher::Signals_Added_QRmachine);
    // The readers and the watcher emit on their own threads: they stop
    // before the spies go.
    const auto stopFirst = qScopeGuard([&watcher] {
        watcher.stop();
        resetPeripheralLinks();
    });
    QCOMPARE(command("scan disc " + TestCodes::newDiscPlain()), QByteArray("ok"));
    QTRY_COMPARE(disc.count(), 1);
    QCOMPARE(DravikCode::current().panelid, 84);

    QCOMPARE(command("plug engine2"), QByteArray("ok"));
    QTRY_VERIFY(ScanEngineCtl::Instance()->isOpen());
    QCOMPARE(command("engine id 0012345"), QByteArray("ok"));
    ScanRouting::setPatientIds(true);
    ScanEngineCtl::Instance()->SetScan();
    QTRY_COMPARE(engineId.count(), 1);
    QCOMPARE(engineId.at(0).at(0).toString(), QStringLiteral("0012345"));

    QCOMPARE(command("plug camera"), QByteArray("ok"));
    QTRY_COMPARE(camera.count(), 1);

    QCOMPARE(command("paper out"), QByteArray("ok"));
    PrinterCtl::Instance()->Setpaper();
    QByteArray answer;
    QTRY_VERIFY((answer += PrinterCtl::Instance()->ReadMyCom()).size() > 0);
    QCOMPARE(answer, QByteArray(1, '\1'));

    QCOMPARE(command("unplug printer"), QByteArray("ok"));
    QTRY_VERIFY(!PrinterCtl::Instance()->isOpen());
    QCOMPARE(command("unplug scanner"), QByteArray("ok"));
    QTRY_VERIFY(!BarCodeCtl::Instance()->isOpen());
    QVERIFY(command("plug toaster").startsWith("error"));
    QVERIFY(command("scan barcode 1").startsWith("error"));
}

QTEST_MAIN(TestScannerSim)
#include "tst_scannersim.moc"
