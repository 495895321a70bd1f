// The hot-plug watcher over the simulated bus's kernel events: each device
// plugged in opens its link and pulled out closes it; the camera is
// announced; the identity of the last interface decides.

#include "instrument/qdevicewatcher.h"
#include "peripheralsfixture.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "sim/simimmunemodule.h"
#include "sim/simpccable.h"
#include "sim/simprinter.h"
#include "sim/simqrcamera.h"
#include "sim/simscanner.h"
#include "sim/simserialpeer.h"
#include "waituntil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

constexpr int kAdapterSettleMs = 3000;

struct WatcherBench
{
    WatcherBench()
    {
        watcher = std::make_unique<QDeviceWatcher>();
        started = watcher->start();
    }
    ~WatcherBench() { watcher.reset(); }

    PeripheralBench bench;
    std::unique_ptr<QDeviceWatcher> watcher;
    bool started = false;
};

} // namespace

class TestUsbHotplug : public QObject
{
    Q_OBJECT

private slots:
    void startsAndStops();
    void scannerOpensAndCloses();
    void scanEngineRowTakesItsOwnProducts();
    void cameraIsAnnounced();
    void adaptersAreAssignedAfterTheySettle();
    void onlyAddAndRemoveHeadersFire();
    void anotherDevicesEventsLeaveTheScannerAlone();
    void pcWritesWhileTheCableIsPulledAndPlugged();
};

void TestUsbHotplug::startsAndStops()
{
    WatcherBench bench;
    QVERIFY(bench.started);
    QVERIFY(bench.watcher->isRunning());
    QVERIFY(bench.watcher->stop());
    QVERIFY(!bench.watcher->isRunning());
}

void TestUsbHotplug::scannerOpensAndCloses()
{
    WatcherBench bench;
    QVERIFY(bench.started);
    SimScanner scanner(&bench.bench.usb, 0xE851, 0x1002);
    QVERIFY(scanner.plug());
    QTRY_VERIFY(BarCodeCtl::Instance()->isOpen());
    QVERIFY(BarCodeCtl::Instance()->isRunning());
    scanner.unplug();
    QTRY_VERIFY(!BarCodeCtl::Instance()->isOpen());
    QVERIFY(!BarCodeCtl::Instance()->isRunning());
}

void TestUsbHotplug::scanEngineRowTakesItsOwnProducts()
{
    WatcherBench bench;
    for (auto model : {SimScanner::Model::EngineModel1, SimScanner::Model::EngineModel2}) {
        SimScanner engine(&bench.bench.usb, model);
        QVERIFY(engine.plug());
        QTRY_VERIFY(ScanEngineCtl::Instance()->isOpen());
        QCOMPARE(ScanEngineCtl::Instance()->model(),
                 model == SimScanner::Model::EngineModel1 ? 1 : 2);
        QVERIFY(!BarCodeCtl::Instance()->isOpen());
        engine.unplug();
        QTRY_VERIFY(!ScanEngineCtl::Instance()->isOpen());
    }
}

void TestUsbHotplug::cameraIsAnnounced()
{
    WatcherBench bench;
    SimQrCamera camera(&bench.bench.usb);
    QVERIFY(camera.start());
    QSignalSpy added(bench.watcher.get(), &QDeviceWatcher::Signals_Added_QRmachine);
    QSignalSpy removed(bench.watcher.get(), &QDeviceWatcher::Signals_Removed_QRmachine);
    // As the home screen does it: create the link on arrival, drop it on removal.
    connect(bench.watcher.get(), &QDeviceWatcher::Signals_Added_QRmachine, [] {
        if (QRCtrl::GQRCtrlMap.isEmpty())
            QRCtrl::InitQRCtrl();
    });
    connect(bench.watcher.get(), &QDeviceWatcher::Signals_Removed_QRmachine, [] {
        if (QRCtrl::GQRCtrlMap.size() == 1)
            delete QRCtrl::GQRCtrlMap.take(1).ctrl;
    });
    QVERIFY(camera.plug());
    QTRY_COMPARE(added.count(), 1);
    QVERIFY(camera.isOpen());
    camera.unplug();
    QTRY_COMPARE(removed.count(), 1);
    QVERIFY(QRCtrl::GQRCtrlMap.isEmpty());
    // Plugged again: its arrival comes behind anything left of the first
    // plug's events, and is told once.
    QVERIFY(camera.plug());
    WAIT_COMPARE(added.count(), 2);
    QCOMPARE(removed.count(), 1);
    WAIT_VERIFY(camera.isOpen());
    camera.unplug();
    WAIT_COMPARE(removed.count(), 2);
    QVERIFY(QRCtrl::GQRCtrlMap.isEmpty());
}

void TestUsbHotplug::adaptersAreAssignedAfterTheySettle()
{
    WatcherBench bench;
    USBcomCtl::Instance(); // start-up's assignment, with nothing plugged
    SimPrinter printer(&bench.bench.usb);
    SimImmuneModule module(&bench.bench.usb);
    SimSerialPeer cable(&bench.bench.usb, SimSerialPeer::pcCable());

    // Not at once: the adapter is given 3 s to settle. A busy host only
    // makes the assignment later, so its earliest moment is the proof; a
    // coarse timer may fall due up to 5 % early.
    QElapsedTimer sincePlug;
    sincePlug.start();
    QVERIFY(printer.plug());
    WAIT_VERIFY(PrinterCtl::Instance()->isOpen());
    QVERIFY2(sincePlug.elapsed() >= Clock::scaled(kAdapterSettleMs) * 9 / 10,
             qPrintable(QStringLiteral("assigned after %1 ms").arg(sincePlug.elapsed())));
    QVERIFY(module.plug());
    QTRY_VERIFY(ImmuneComdata::Instance()->isOpen());
    QVERIFY(cable.plug());
    QTRY_VERIFY(pcconnect::Instance()->isOpen());

    QSignalSpy lostModule(USBcomCtl::Instance(), &USBcomCtl::getimm);
    module.unplug();
    QTRY_VERIFY(!ImmuneComdata::Instance()->isOpen());
    QCOMPARE(lostModule.count(), 1);
    printer.unplug();
    QTRY_VERIFY(!PrinterCtl::Instance()->isOpen());
    cable.unplug();
    QTRY_VERIFY(!pcconnect::Instance()->isOpen());
    QTRY_VERIFY(USBcomCtl::Instance()->roles().isEmpty());
}

void TestUsbHotplug::onlyAddAndRemoveHeadersFire()
{
    PeripheralBench bench;
    QDeviceWatcher watcher;
    QSignalSpy added(&watcher, &QDeviceWatcher::Signals_Added_QRmachine);
    QDeviceWatcherPrivate parser(&watcher);
    parser.parseLine("add@/devices/usb1/1-1/1-1:1.0");
    parser.parseLine("MODALIAS=usb:v1EABp3096d0100dc00dsc00dp00ic03isc00ip00in00");
    QCOMPARE(QDeviceWatcherPrivate::deviceVIDPID, QStringLiteral("V1EABP3096"));
    parser.parseLine("change@/devices/usb1/1-1");
    parser.parseLine("bind@/devices/usb1/1-1/1-1:1.0");
    QCOMPARE(added.count(), 0);
    parser.parseLine("add@/devices/usb1/1-1/1-1:1.0/0003:1EAB:3096.0001");
    QCOMPARE(added.count(), 1);
    QVERIFY(QDeviceWatcherPrivate::deviceVIDPID.isEmpty());
    parser.parseLine("add@/devices/usb1/1-2");
    QCOMPARE(added.count(), 1);
}

void TestUsbHotplug::anotherDevicesEventsLeaveTheScannerAlone()
{
    WatcherBench bench;
    SimUsb& usb = bench.bench.usb;
    const SimUsb::Device laser = usb.reserve(SimUsb::Kind::Plain, 0x03F0, 0x002A);
    usb.announce(laser);
    SimScanner scanner(&usb, SimScanner::Model::Handheld);
    QVERIFY(scanner.plug());
    QTRY_VERIFY(BarCodeCtl::Instance()->isOpen());
    // The scanner's second interface is the last one announced; the laser
    // printer's removal is not the scanner's. The camera plugged after it is
    // announced behind the removal's events, so by then they were read.
    SimQrCamera camera(&usb);
    QSignalSpy cameraAdded(bench.watcher.get(), &QDeviceWatcher::Signals_Added_QRmachine);
    usb.withdraw(laser);
    QVERIFY(camera.plug());
    WAIT_COMPARE(cameraAdded.count(), 1);
    QVERIFY(BarCodeCtl::Instance()->isOpen());
    scanner.unplug();
    QTRY_VERIFY(!BarCodeCtl::Instance()->isOpen());
}

QTEST_MAIN(TestUsbHotplug)
// Each end of the cable forwards what its side writes on that end's own
// thread: the PC's while the cable is pulled and plugged again, the
// analyzer's while the PC's end is closed and opened again. A byte goes to
// the other end only while it is open, never to one being closed or reopened.
void TestUsbHotplug::pcWritesWhileTheCableIsPulledAndPlugged()
{
    PeripheralBench bench;
    SimPcCable cable(&bench.usb);
    QVERIFY(cable.start());
    QFile pc(cable.pcPort());
    QVERIFY(pc.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    std::atomic<bool> done{false};
    std::thread writer([&] {
        while (!done)
            pc.write("\x02PING\x03");
    });
    for (int i = 0; i < 10; ++i) {
        QVERIFY(cable.plug());
        QVERIFY(cable.isPlugged());
        cable.unplug();
        QVERIFY(!cable.isPlugged());
    }
    done = true;
    writer.join();
    pc.close();

    QVERIFY(cable.plug());
    QFile analyzer(SystemPaths::map(QStringLiteral("/dev/") + cable.tty()));
    QVERIFY(analyzer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    done = false;
    std::thread program([&] {
        while (!done)
            analyzer.write("\x02PONG\x03");
    });
    for (int i = 0; i < 10; ++i) {
        cable.stop();
        QVERIFY(cable.start());
    }
    done = true;
    program.join();
}

#include "tst_usbhotplug.moc"
