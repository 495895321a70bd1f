// USB-serial role assignment: the driver table, the order in which free ports
// are offered to the immunoassay module, the printer and the PC link, and
// freeing roles when adapters go.

#include "instrument/usbcomctl.h"
#include "peripheralsfixture.h"
#include "platform/systempaths.h"
#include "sim/simimmunemodule.h"
#include "sim/simprinter.h"
#include "sim/simserialpeer.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Roles = QMap<QString, QString>;

// One adapter of a set, plugged in the order given (the kernel numbers them
// in that order).
std::unique_ptr<SimSerialDevice> adapter(SimUsb* usb, const QString& kind)
{
    if (kind == "printer")
        return std::make_unique<SimPrinter>(usb);
    if (kind == "printer23a3")
        return std::make_unique<SimPrinter>(usb, 0x23A3);
    if (kind == "printer2304")
        return std::make_unique<SimPrinter>(usb, 0x2304);
    if (kind == "module")
        return std::make_unique<SimImmuneModule>(usb);
    return std::make_unique<SimSerialPeer>(usb, SimSerialPeer::pcCable());
}

} // namespace

class TestUsbRoles : public QObject
{
    Q_OBJECT

private slots:
    void driverTableLines_data();
    void driverTableLines();
    void unreadableDriverTable();
    void rolesForAdapterSets_data();
    void rolesForAdapterSets();
    void cableOpensAtTheStoredRate_data();
    void cableOpensAtTheStoredRate();
    void backgroundAssignmentLeavesTheCallerFree();
    void assignedPortIsNotProbedAgain();
    void probesReachOnlyTheirOwnDevice();
    void moduleIsOfferedOnlyItsOwnSocket_data();
    void moduleIsOfferedOnlyItsOwnSocket();
    void linkOpenBeforeTheAssignmentKeepsItsPort();
    void removalClosesTheLinkAndFreesTheRole();
};

void TestUsbRoles::driverTableLines_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QVector<QString>>("ports");
    const QByteArray head = "usbserinfo:1.0 driver:2.0\n";
    QTest::newRow("built-in driver")
        << head + "0: name:\"pl2303\" vendor:067b product:2303 num_ports:1 port:0 path:usb-1\n"
                  "3: name:\"pl2303\" vendor:067b product:23a3 num_ports:1 port:0 path:usb-2\n"
        << QVector<QString>{"ttyUSB0", "ttyUSB3"};
    QTest::newRow("other product and vendor")
        << head + "0: name:\"pl2303\" vendor:067b product:2304 num_ports:1\n"
                  "1: name:\"ftdi\" vendor:0403 product:2303 num_ports:1\n"
        << QVector<QString>{};
    QTest::newRow("driver as a module shifts the fields")
        << head + "0: module:pl2303 name:\"pl2303\" vendor:067b product:2303 num_ports:1\n"
        << QVector<QString>{};
    QTest::newRow("upper-case identity") << head + "0: name:\"pl2303\" vendor:067B product:2303\n"
                                         << QVector<QString>{};
    QTest::newRow("too few fields") << head + "0: vendor:067b\n" << QVector<QString>{};
}

void TestUsbRoles::driverTableLines()
{
    QFETCH(QByteArray, table);
    QFETCH(QVector<QString>, ports);
    PeripheralBench bench;
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/proc/tty/driver/usbserial"), table));
    QCOMPARE(USBcomCtl::Instance()->getcomm(), ports);
}

void TestUsbRoles::unreadableDriverTable()
{
    PeripheralBench bench;
    QTest::ignoreMessage(QtDebugMsg, QString::fromUtf8("Cannot　open　usbserial").toUtf8());
    QVERIFY(USBcomCtl::Instance()->getcomm().isEmpty());
}

void TestUsbRoles::rolesForAdapterSets_data()
{
    QTest::addColumn<QStringList>("adapters");
    QTest::addColumn<QStringList>("roles"); // by port number
    QTest::addColumn<bool>("background");   // start-up's assignment
    const auto row = [](const char* name, const QStringList& adapters, const QStringList& roles) {
        for (const bool background : {false, true})
            QTest::newRow(qPrintable(QString(name) + (background ? ", in the background" : "")))
                << adapters << roles << background;
    };
    row("module, printer, cable", {"module", "printer", "cable"}, {"immune", "print", "pcconnect"});
    row("cable, printer, module", {"cable", "printer", "module"}, {"pcconnect", "print", "immune"});
    row("printer, module", {"printer", "module"}, {"print", "immune"});
    row("two printers", {"printer", "printer"}, {"print", "pcconnect"});
    row("two cables", {"cable", "cable"}, {"pcconnect", ""});
    row("product 23a3", {"printer23a3"}, {"print"});
    row("product 2304 is not a PL2303", {"printer2304"}, {""});
}

void TestUsbRoles::rolesForAdapterSets()
{
    QFETCH(QStringList, adapters);
    QFETCH(QStringList, roles);
    QFETCH(bool, background);
    PeripheralBench bench;
    std::vector<std::unique_ptr<SimSerialDevice>> devices;
    for (const QString& kind : adapters) {
        devices.push_back(adapter(&bench.usb, kind));
        QVERIFY(devices.back()->plug());
    }
    Roles expected;
    for (int i = 0; i < roles.size(); ++i) {
        if (!roles.at(i).isEmpty())
            expected.insert(devices.at(i)->tty(), roles.at(i));
    }
    if (background)
        USBcomCtl::assignInBackground();
    QCOMPARE(USBcomCtl::Instance()->roles(), expected);
    QCOMPARE(ImmuneComdata::Instance()->isOpen(), roles.contains("immune"));
    QCOMPARE(PrinterCtl::Instance()->isOpen(), roles.contains("print"));
    QCOMPARE(pcconnect::Instance()->isOpen(), roles.contains("pcconnect"));
}

void TestUsbRoles::cableOpensAtTheStoredRate_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<uint>("speed");
    QTest::newRow("0") << 0 << uint(B115200);
    QTest::newRow("1") << 1 << uint(B57600);
    QTest::newRow("2") << 2 << uint(B38400);
    QTest::newRow("3") << 3 << uint(B19200);
    QTest::newRow("4") << 4 << uint(B9600);
    QTest::newRow("unknown choice") << 5 << uint(B115200);
}

void TestUsbRoles::cableOpensAtTheStoredRate()
{
    QFETCH(int, choice);
    QFETCH(uint, speed);
    PeripheralBench bench;
    QVERIFY(DeviceSettingIni::Instance()->setRate(choice));
    // With the module's role taken, the next adapter of its kind is the cable.
    SimImmuneModule module(&bench.usb);
    QVERIFY(module.plug());
    SimSerialPeer cable(&bench.usb, SimSerialPeer::pcCable());
    QVERIFY(cable.plug());
    USBcomCtl::Instance()->Add_comm();
    QVERIFY(pcconnect::Instance()->isOpen());
    // The line settings belong to the terminal, not to one descriptor: a
    // second look at the port sees what the link set.
    const QByteArray path = QFile::encodeName(SystemPaths::map("/dev/" + cable.tty()));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    termios tio{};
    const int read = tcgetattr(fd, &tio);
    ::close(fd);
    QCOMPARE(read, 0);
    QCOMPARE(uint(cfgetospeed(&tio)), speed);
}

// An adapter that answers nothing keeps the assignment waiting for the
// printer's and the module's answers on its port; the caller goes on
// meanwhile, and the module's link stays with the caller's thread.
void TestUsbRoles::backgroundAssignmentLeavesTheCallerFree()
{
    PeripheralBench bench;
    SimPrinter printer(&bench.usb);
    QVERIFY(printer.plug());
    SimImmuneModule silent(&bench.usb);
    silent.setSilent(true);
    QVERIFY(silent.plug());
    QElapsedTimer returned;
    returned.start();
    USBcomCtl::assignInBackground();
    const qint64 returnedMs = returned.elapsed();
    USBcomCtl::awaitAssignment();
    QVERIFY2(
        returnedMs * 4 < returned.elapsed(),
        qPrintable(QString("returned after %1 of %2 ms").arg(returnedMs).arg(returned.elapsed())));
    QVERIFY(PrinterCtl::Instance()->isOpen());
    QVERIFY(!ImmuneComdata::Instance()->isOpen());
    // An adapter that answers neither is the PC cable's.
    QCOMPARE(USBcomCtl::Instance()->roles(),
             (Roles{{printer.tty(), "print"}, {silent.tty(), "pcconnect"}}));
    QCOMPARE(ImmuneComdata::Instance()->thread(), QThread::currentThread());
}

void TestUsbRoles::assignedPortIsNotProbedAgain()
{
    PeripheralBench bench;
    SimPrinter printer(&bench.usb);
    QVERIFY(printer.plug());
    QCOMPARE(USBcomCtl::Instance()->roles(), (Roles{{printer.tty(), "print"}}));
    printer.clearReceived();
    // The immune role is free, yet the printer's port is left alone. A probe
    // of the port is written before Add_comm() returns, so the printer's own
    // line written after it arrives behind anything it sent.
    USBcomCtl::Instance()->Add_comm();
    const QByteArray line = QByteArrayLiteral("after the assignment\n");
    QCOMPARE(PrinterCtl::Instance()->writeMyCom(line), int(line.size()));
    WAIT_VERIFY(printer.received().size() >= line.size());
    QCOMPARE(printer.received(), line);
    QCOMPARE(USBcomCtl::Instance()->roles(), (Roles{{printer.tty(), "print"}}));
}

namespace {

// A frame of the immunoassay module's protocol starts with this byte.
bool heardModuleFrame(const SimSerialDevice& device)
{
    return device.received().contains('\xfc');
}

} // namespace

// The printer never hears the module's handshake, which it would print; an
// adapter plugged again into the socket it held a role in hears nothing of
// the other roles' probes (the PC cable passes them on to the PC).
void TestUsbRoles::probesReachOnlyTheirOwnDevice()
{
    PeripheralBench bench;
    SimSerialPeer cable(&bench.usb, SimSerialPeer::pcCable());
    QVERIFY(cable.plug());
    SimPrinter printer(&bench.usb);
    QVERIFY(printer.plug());
    USBcomCtl* roles = USBcomCtl::Instance();
    QCOMPARE(roles->roles(), (Roles{{cable.tty(), "pcconnect"}, {printer.tty(), "print"}}));
    QVERIFY2(!heardModuleFrame(printer), printer.received().toHex().constData());
    QCOMPARE(printer.received(), QByteArray::fromHex("1b31061b55011b75"));

    for (SimSerialDevice* device :
         {static_cast<SimSerialDevice*>(&cable), static_cast<SimSerialDevice*>(&printer)}) {
        device->unplug();
        roles->Remove_comm();
        device->clearReceived();
        QVERIFY(device->plug());
        roles->Add_comm();
    }
    QCOMPARE(roles->roles(), (Roles{{cable.tty(), "pcconnect"}, {printer.tty(), "print"}}));
    QVERIFY2(cable.received().isEmpty(), cable.received().toHex().constData());
    QVERIFY2(!heardModuleFrame(printer), printer.received().toHex().constData());
}

void TestUsbRoles::moduleIsOfferedOnlyItsOwnSocket_data()
{
    QTest::addColumn<bool>("atStartUp");
    QTest::newRow("cable there at the next start") << true;
    QTest::newRow("cable plugged in while the module is silent") << false;
}

// Once the module has answered in its socket, no other adapter hears its
// handshake while an adapter sits there: neither at the next start nor when
// the module keeps quiet and its role is free; the cable would pass it on
// to the PC.
void TestUsbRoles::moduleIsOfferedOnlyItsOwnSocket()
{
    QFETCH(bool, atStartUp);
    PeripheralBench bench;
    SimPrinter printer(&bench.usb);
    QVERIFY(printer.plug());
    SimSerialPeer cable(&bench.usb, SimSerialPeer::pcCable());
    SimImmuneModule module(&bench.usb);
    if (atStartUp)
        QVERIFY(cable.plug());
    QVERIFY(module.plug());
    QCOMPARE(USBcomCtl::Instance()->roles().value(module.tty()), QString("immune"));

    // The program starts again with the adapters in their sockets.
    resetPeripheralLinks();
    cable.clearReceived();
    Roles expected{{printer.tty(), "print"}, {module.tty(), "immune"}};
    if (atStartUp) {
        USBcomCtl::assignInBackground();
    } else {
        module.setSilent(true);
        expected.remove(module.tty());
        QCOMPARE(USBcomCtl::Instance()->roles(), expected);
        QVERIFY(cable.plug());
        USBcomCtl::Instance()->Add_comm();
    }
    expected.insert(cable.tty(), "pcconnect");
    QCOMPARE(USBcomCtl::Instance()->roles(), expected);
    QVERIFY2(cable.received().isEmpty(), cable.received().toHex().constData());

    // With no adapter in the module's socket, a port anywhere is offered to
    // the module again.
    cable.unplug();
    module.unplug();
    USBcomCtl::Instance()->Remove_comm();
    SimImmuneModule moved(&bench.usb);
    moved.setSocket("1-7");
    QVERIFY(moved.plug());
    USBcomCtl::Instance()->Add_comm();
    QCOMPARE(USBcomCtl::Instance()->roles().value(moved.tty()), QString("immune"));
}

void TestUsbRoles::linkOpenBeforeTheAssignmentKeepsItsPort()
{
    PeripheralBench bench;
    SimSerialPeer cable(&bench.usb, SimSerialPeer::pcCable());
    QVERIFY(cable.plug());
    SimImmuneModule module(&bench.usb);
    QVERIFY(module.plug());
    ImmuneComdata* immune = ImmuneComdata::Instance();
    QVERIFY(immune->StartComm(module.tty()));
    QCOMPARE(immune->portName(), module.tty());
    // Open on one port, the link is not open on another.
    QVERIFY(!immune->StartComm(cable.tty()));
    QVERIFY(immune->StartComm(module.tty()));

    // The cable's port is not taken for the module, and the module's port
    // is not offered to the printer and the PC link.
    module.clearReceived();
    QCOMPARE(USBcomCtl::Instance()->roles(),
             (Roles{{cable.tty(), "pcconnect"}, {module.tty(), "immune"}}));
    QCOMPARE(pcconnect::Instance()->portName, cable.tty());
    // The printer's first set-up command.
    QVERIFY2(!module.received().contains(QByteArray("\x1b\x31\x06", 3)),
             module.received().toHex().constData());
}

void TestUsbRoles::removalClosesTheLinkAndFreesTheRole()
{
    PeripheralBench bench;
    SimImmuneModule module(&bench.usb);
    SimPrinter printer(&bench.usb);
    SimSerialPeer cable(&bench.usb, SimSerialPeer::pcCable());
    for (SimSerialDevice* device :
         {static_cast<SimSerialDevice*>(&module), static_cast<SimSerialDevice*>(&printer),
          static_cast<SimSerialDevice*>(&cable)})
        QVERIFY(device->plug());
    USBcomCtl* roles = USBcomCtl::Instance();
    QCOMPARE(roles->roles().size(), 3);
    QSignalSpy lostModule(roles, &USBcomCtl::getimm);

    const QString moduleTty = module.tty();
    module.unplug();
    roles->Remove_comm();
    QCOMPARE(lostModule.count(), 1);
    QVERIFY(!ImmuneComdata::Instance()->isOpen());
    QVERIFY(!roles->roles().contains(moduleTty));

    printer.unplug();
    cable.unplug();
    roles->Remove_comm();
    QVERIFY(roles->roles().isEmpty());
    QVERIFY(!PrinterCtl::Instance()->isOpen());
    QVERIFY(!pcconnect::Instance()->isOpen());

    // The module comes back on its old port, is assigned, then its link is
    // closed before the adapter goes: the role is freed without a signal.
    QVERIFY(module.plug());
    roles->Add_comm();
    QCOMPARE(roles->roles(), (Roles{{module.tty(), "immune"}}));
    ImmuneComdata::Instance()->CloseComm();
    module.unplug();
    roles->Remove_comm();
    QCOMPARE(lostModule.count(), 1);
    QVERIFY(roles->roles().isEmpty());
}

QTEST_MAIN(TestUsbRoles)
#include "tst_usbroles.moc"
