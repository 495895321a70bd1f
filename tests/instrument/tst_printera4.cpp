// A4 printing: choosing the converter from the USB bus, and converting the
// report with Ghostscript for the printer device.

#include "instrument/a4printerctl.h"
#include "peripheralsfixture.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QtTest>

// Drives A4PrinterCtl through its static calls against a simulated USB bus. One half announces
// devices and checks which converter number a4PrinterChoose() settles on; the other sets the
// number by hand, runs printReport() on a prepared report.pdf and looks at the return value, the
// files left behind and the journal of commands. The converter number is static state, so each
// test sets it before the call it checks. A PeripheralBench has to exist before any path is mapped
// or any device announced.
class TestPrinterA4 : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheConverterFromTheBus_data();
    void choosesTheConverterFromTheBus();
    void foo2zjsPathRendersThenConverts();
    void unknownConverterPrintsNothing();
    void hostKeepsThePageThePrinterGets_data();
    void hostKeepsThePageThePrinterGets();
};

void TestPrinterA4::choosesTheConverterFromTheBus_data()
{
    QTest::addColumn<QList<int>>("products"); // HP products on the bus, in bus order
    QTest::addColumn<int>("expected");        // the value set; 7 is the value before
    QTest::newRow("hpijs model") << QList<int>{0xDF11} << 1;
    QTest::newRow("foo2zjs model") << QList<int>{0x002A} << 0;
    QTest::newRow("other HP product") << QList<int>{0x1234} << 7;
    QTest::newRow("no HP device") << QList<int>{} << 7;
    QTest::newRow("the first entry decides") << QList<int>{0x002A, 0xDF11} << 0;
    // An unknown product does not end the search: 0x1234 is passed over and 0xDF11 behind it gives
    // 1.
    QTest::newRow("after an unknown one") << QList<int>{0x1234, 0xDF11} << 1;
}

void TestPrinterA4::choosesTheConverterFromTheBus()
{
    QFETCH(QList<int>, products);
    QFETCH(int, expected);
    PeripheralBench bench;
    // This device shares its product id with the hpijs model and comes first on the bus. A lookup
    // that ignored the vendor would set 1 in each row, for example where "no HP device" expects 7.
    SimUsb::Device other = bench.usb.reserve(SimUsb::Kind::Plain, 0x04B8, 0xDF11);
    bench.usb.announce(other); // another maker's product id means nothing
    for (int product : products)
        bench.usb.announce(bench.usb.reserve(SimUsb::Kind::Plain, 0x03F0, quint16(product)));
    // 7 is neither of the numbers the chooser sets here, so finding it afterwards shows that
    // nothing was written.
    A4PrinterCtl::setConverter(7);
    A4PrinterCtl::a4PrinterChoose();
    QCOMPARE(A4PrinterCtl::converter(), expected);
}

void TestPrinterA4::foo2zjsPathRendersThenConverts()
{
    if (QStandardPaths::findExecutable("gs").isEmpty())
        QSKIP("Ghostscript is not installed");
    PeripheralBench bench;
    {
        // The block ends before printReport() runs: the painter is destroyed first, then the
        // writer, which leaves a finished PDF on disk.
        QPdfWriter pdf(SystemPaths::map("./report.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        painter.drawText(QPointF(100, 100), "Report");
    }
    A4PrinterCtl::setConverter(0);
    A4PrinterCtl::printReport();
    QFile bitmap(SystemPaths::map("./report.pbm"));
    QVERIFY(bitmap.open(QIODevice::ReadOnly));
    // "P4" opens a binary PBM file, so the page was really rendered to a bitmap.
    QCOMPARE(bitmap.read(2), QByteArray("P4"));
    // The whole list is compared: the conversion must be the only journaled command, and the
    // rendering step leaves no entry.
    QCOMPARE(SystemCommand::journal(),
             QStringList{"foo2zjs -P -z1 -L0 -p9 -r600x600 report.pbm > " +
                         SystemPaths::map("/dev/lp0")});
}

void TestPrinterA4::unknownConverterPrintsNothing()
{
    PeripheralBench bench;
    // With a report in place, the missing output can only come from converter number 2.
    QVERIFY(TestRoot::writeFile(SystemPaths::map("./report.pdf"), "%PDF-1.4\n"));
    A4PrinterCtl::setConverter(2);
    QVERIFY(!A4PrinterCtl::printReport());
    QVERIFY(SystemCommand::journal().isEmpty());
    QVERIFY(!QFile::exists(SystemPaths::map("./report.pbm")));
}

void TestPrinterA4::hostKeepsThePageThePrinterGets_data()
{
    QTest::addColumn<int>("converter");
    QTest::addColumn<bool>("kept");
    QTest::newRow("foo2zjs") << 0 << true;
    QTest::newRow("hpijs") << 1 << true;
    QTest::newRow("no known printer") << 2 << false;
}

// A page printed earlier is replaced by the one printed now.
void TestPrinterA4::hostKeepsThePageThePrinterGets()
{
    QFETCH(int, converter);
    QFETCH(bool, kept);
    PeripheralBench bench;
    const QString printout = SystemPaths::map(A4PrinterCtl::kHostPrintout);
    QCOMPARE(printout, SystemPaths::appDir() + "/a4print.pdf");
    QVERIFY(TestRoot::writeFile(printout, "%PDF-1.4 earlier page\n"));
    // The page is just a header line and Ghostscript is not asked for, so the kept copy must not
    // depend on a successful rendering.
    const QByteArray page = "%PDF-1.4 this page\n";
    QVERIFY(TestRoot::writeFile(SystemPaths::map("./report.pdf"), page));
    A4PrinterCtl::setConverter(converter);
    QCOMPARE(A4PrinterCtl::printReport(), kept);
    QFile file(printout);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // For converter 2 both sides are false: the file still opens, but does not hold this page.
    QCOMPARE(file.readAll() == page, kept);
}

QTEST_MAIN(TestPrinterA4)
#include "tst_printera4.moc"
