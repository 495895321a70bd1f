// The thermal printer against the simulated one: identification, command
// bytes, code tables and text encodings per language (checked with Python's
// codecs), the paper sensor and the rendered receipt.

#include "config/interfacelanguage.h"
#include "instrument/printerctl.h"
#include "peripheralsfixture.h"
#include "platform/clock.h"
#include "sim/simprinter.h"
#include "waituntil.h"

#include <QImage>
#include <QProcess>
#include <QtTest>

#include <functional>

namespace {

// Two ESC < commands (the head to its home position), which change nothing
// the printer draws.
const QByteArray kMark("\x1b<\x1b<", 4);

// Python's own decoding of the bytes in the named code page.
QString pythonDecode(const QByteArray& bytes, const QString& codec)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import sys; sys.stdout.buffer.write(bytes.fromhex(sys.argv[1])"
                             ".decode(sys.argv[2]).encode('utf-8'))",
                             QString::fromLatin1(bytes.toHex()), codec});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("<python failed: %1>")
            .arg(QString::fromUtf8(python.readAllStandardError()));
    return QString::fromUtf8(python.readAllStandardOutput());
}

// A printer plugged and opened, with the opening bytes cleared.
struct PrinterBench
{
    PrinterBench() : printer(&bench.usb)
    {
        printer.plug();
        opened = PrinterCtl::Instance()->StartComm(printer.tty());
        printer.clearReceived();
    }
    // What the printer got for `action`: a mark written after it, which
    // the program never sends and the printer passes over, reaches the
    // printer behind every byte of it.
    QByteArray sent(const std::function<void()>& action)
    {
        printer.clearReceived();
        action();
        PrinterCtl::Instance()->writeMyCom(kMark);
        TestWait::until([this] { return printer.received().endsWith(kMark); });
        return printer.received().chopped(kMark.size());
    }

    PeripheralBench bench;
    SimPrinter printer;
    bool opened = false;
};

} // namespace

class TestPrinter : public QObject
{
    Q_OBJECT

private slots:
    void identifiesThePrinter();
    void identificationEndsAtTheAnswer();
    void deviceWithoutAnswerIsNotThePrinter();
    void commandBytes_data();
    void commandBytes();
    void languagesEncodeInTheirCodePage_data();
    void languagesEncodeInTheirCodePage();
    void vietnameseKeepsItsToneMarks();
    void paperSensor();
    void lateAnswerOfThePaperIsHeard_data();
    void lateAnswerOfThePaperIsHeard();
    void receiptIsRendered();
    void receiptReadsTopDown_data();
    void receiptReadsTopDown();
    void doubleByteLetterIsAsWideAsItsNeighbours();
};

void TestPrinter::identifiesThePrinter()
{
    PrinterBench bench;
    QVERIFY(bench.opened);
    QVERIFY(PrinterCtl::Instance()->isOpen());
    // Opened again: true, and the printer hears nothing.
    bool reopened = false;
    const auto reopen = [&] { reopened = PrinterCtl::Instance()->StartComm(bench.printer.tty()); };
    QCOMPARE(bench.sent(reopen), QByteArray());
    QVERIFY(reopened);
    QVERIFY(PrinterCtl::Instance()->CloseComm());
    QVERIFY(!PrinterCtl::Instance()->isOpen());
    QCOMPARE(PrinterCtl::Instance()->writeMyCom("x"), 0);
    QVERIFY(PrinterCtl::Instance()->ReadMyCom().isEmpty());
}

// The identification ends with the printer's answer, well before its
// second: its waits take less than that on the device's own clock.
void TestPrinter::identificationEndsAtTheAnswer()
{
    PeripheralBench bench;
    SimPrinter printer(&bench.usb);
    QVERIFY(printer.plug());
    ClockWaits waits;
    QVERIFY(PrinterCtl::Instance()->StartComm(printer.tty()));
    QVERIFY2(waits.fullLengthMs() < 800, qPrintable(QString::number(waits.fullLengthMs())));
}

void TestPrinter::deviceWithoutAnswerIsNotThePrinter()
{
    PeripheralBench bench;
    SimPrinter other(&bench.usb);
    other.setSilent(true);
    QVERIFY(other.plug());
    QVERIFY(!PrinterCtl::Instance()->StartComm(other.tty()));
    QVERIFY(!PrinterCtl::Instance()->isOpen());
    // The probe it got: ESC 1 6, ESC U 1, ESC u.
    QCOMPARE(other.received(), QByteArray::fromHex("1b3106"
                                                   "1b5501"
                                                   "1b75"));

    QTest::ignoreMessage(QtDebugMsg, "can't open ttySAC1");
    QVERIFY(!PrinterCtl::Instance()->StartComm("ttyUSB7"));
}

void TestPrinter::commandBytes_data()
{
    QTest::addColumn<std::function<void()>>("action");
    QTest::addColumn<QByteArray>("bytes");
    // The printer is looked up when the row runs: each test has its own.
    auto p = [] { return PrinterCtl::Instance(); };
    auto row = [](const char* name, std::function<void()> action, const char* hex) {
        QTest::newRow(name) << action << QByteArray::fromHex(hex);
    };
    row(
        "Reset", [p] { p()->Reset(); }, "1b40");
    row(
        "Setprintmode", [p] { p()->Setprintmode(0x38); }, "1b2138");
    row(
        "Setdirection", [p] { p()->Setdirection(1); }, "1b7b01");
    row(
        "Setfonttest", [p] { p()->Setfonttest(1); }, "1b4d01");
    row(
        "SetArray", [p] { p()->SetArray(6); }, "1b3106");
    row(
        "SetFont", [p] { p()->SetFont(2); }, "1b5502");
    row(
        "PFeed", [p] { p()->PFeed(50); }, "1b4a32");
    row(
        "SetMode", [p] { p()->SetMode(); }, "1c26");
    row(
        "Setcanclemode", [p] { p()->Setcanclemode(); }, "1c2e");
    row(
        "Setstate", [p] { p()->Setstate(); }, "1b75");
    row(
        "Setpaper", [p] { p()->Setpaper(); }, "1b76");
    row(
        "Setcodepage(1)", [p] { p()->Setcodepage(1); }, "1b7406");
    row(
        "Setcodepage(2)", [p] { p()->Setcodepage(2); }, "1b7410");
    row(
        "Setcodepage(3)", [p] { p()->Setcodepage(3); }, "1b741e");
    row(
        "Setcodepage(4)", [p] { p()->Setcodepage(4); }, "1b7420");
    row(
        "Setcodepage(5) sends nothing", [p] { p()->Setcodepage(5); }, "");
    row(
        "LPrint", [p] { p()->LPrint("AB"); }, "41420a");
    row(
        "LPrint_other, table 7", [p] { p()->LPrint_other("AB", 7); }, "0a");
    row(
        "LPrint_other, table 2", [p] { p()->LPrint_other(QString::fromUtf8("Aé"), 2); }, "41e90a");
}

void TestPrinter::commandBytes()
{
    QFETCH(std::function<void()>, action);
    QFETCH(QByteArray, bytes);
    PrinterBench bench;
    QVERIFY(bench.opened);
    QCOMPARE(bench.sent(action), bytes);
}

void TestPrinter::languagesEncodeInTheirCodePage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("table");     // -1: no ESC t
    QTest::addColumn<QString>("codec"); // Python's name; empty: the text is left out
    QTest::newRow("1 Chinese") << 1 << QString::fromUtf8("血液分析仪") << -1 << "gb2312";
    QTest::newRow("2 English") << 2 << QString("Glucose") << -1 << "";
    QTest::newRow("3 French") << 3 << QString::fromUtf8("Créatinine") << -1 << "";
    QTest::newRow("4 Italian") << 4 << QString::fromUtf8("Attività") << -1 << "";
    QTest::newRow("5 Spanish") << 5 << QString::fromUtf8("Año señal ¿qué?") << 16 << "cp1252";
    QTest::newRow("6 Russian") << 6 << QString::fromUtf8("Глюкоза в крови") << 6 << "cp1251";
    QTest::newRow("7 German") << 7 << QString::fromUtf8("Größe Äpfel") << 16 << "cp1252";
    QTest::newRow("8 Polish") << 8 << QString::fromUtf8("Zażółć gęślą jaźń") << 30 << "cp1250";
    QTest::newRow("9 Turkish") << 9 << QString::fromUtf8("Işık ğüşiö") << 32 << "cp1254";
    QTest::newRow("10 Portuguese") << 10 << QString::fromUtf8("Ação ção") << 32 << "cp1254";
    QTest::newRow("11 Vietnamese") << 11 << QString::fromUtf8("Đơn giá") << -1 << "cp1258";
    QTest::newRow("12 Czech") << 12 << QString::fromUtf8("Příliš žluťoučký") << -1 << "cp1250";
    QTest::newRow("13 Korean") << 13 << QString::fromUtf8("혈액") << -1 << "";
}

void TestPrinter::languagesEncodeInTheirCodePage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(int, table);
    QFETCH(QString, codec);
    PrinterBench bench;
    QVERIFY(bench.opened);
    InterfaceLanguage::set(language);
    PrinterCtl* printer = PrinterCtl::Instance();

    const QByteArray select = bench.sent([printer] { printer->Setcodepage(); });
    QCOMPARE(select, table < 0 ? QByteArray() : QByteArray::fromHex("1b74") + char(table));

    const bool chinese = language == 1;
    const QByteArray line = bench.sent([&] {
        if (chinese)
            printer->LPrint(text);
        else
            printer->LPrint_other(text);
    });
    QVERIFY(line.endsWith('\n'));
    const QByteArray body = line.chopped(1);
    if (codec.isEmpty()) {
        QVERIFY(body.isEmpty());
        return;
    }
    QCOMPARE(pythonDecode(body, codec), text);
    // The printer shows the text as it was meant where its code table is
    // selected (or in its Chinese mode).
    if (chinese || table >= 0) {
        if (!chinese)
            printer->Setcanclemode();
        bench.sent([&] { printer->LPrint_other(text); });
        QTRY_COMPARE(bench.printer.textLines().value(chinese ? 0 : 1), text);
    }
}

// cp1258 holds most Vietnamese letters only as a base letter followed by a
// combining tone mark; a precomposed letter such as "ệ" must go out that way
// instead of being lost.
void TestPrinter::vietnameseKeepsItsToneMarks()
{
    PrinterBench bench;
    QVERIFY(bench.opened);
    InterfaceLanguage::set(11);
    const QString text = QString::fromUtf8("Xét nghiệm Dương tính, Huyết thanh, Đực");
    const QByteArray line = bench.sent([&] { PrinterCtl::Instance()->LPrint_other(text); });
    QVERIFY(line.endsWith('\n'));
    QVERIFY2(!line.contains('?'), line.constData());
    QCOMPARE(pythonDecode(line.chopped(1), "cp1258").normalized(QString::NormalizationForm_C),
             text);
}

void TestPrinter::paperSensor()
{
    PrinterBench bench;
    QVERIFY(bench.opened);
    PrinterCtl* printer = PrinterCtl::Instance();
    for (bool out : {false, true}) {
        bench.printer.setPaperOut(out);
        printer->Setpaper();
        QByteArray answer;
        WAIT_VERIFY(!(answer += printer->ReadMyCom()).isEmpty());
        QVERIFY(!bench.printer.received().isEmpty());
        QCOMPARE(answer.at(0) == 1, out);
        bench.printer.clearReceived();
    }
}

// A printer busy past a tenth of a second still has its paper answer
// heard: a late "paper out" is not taken for paper present.
void TestPrinter::lateAnswerOfThePaperIsHeard_data()
{
    QTest::addColumn<bool>("out");
    QTest::newRow("paper out") << true;
    QTest::newRow("paper present") << false;
}

void TestPrinter::lateAnswerOfThePaperIsHeard()
{
    QFETCH(bool, out);
    PrinterBench bench;
    QVERIFY(bench.opened);
    bench.printer.setPaperOut(out);
    bench.printer.setPaperAnswerDelayMs(300);
    bool said = !out;
    QCOMPARE(bench.sent([&] { said = PrinterCtl::Instance()->askPaperOut(); }),
             QByteArray("\x1b\x76", 2));
    QCOMPARE(said, out);
}

void TestPrinter::receiptIsRendered()
{
    PrinterBench bench;
    QVERIFY(bench.opened);
    PrinterCtl* printer = PrinterCtl::Instance();
    printer->Reset();
    printer->Setprintmode(0x30);
    printer->LPrint(QString::fromUtf8("检测报告"));
    printer->Setprintmode(0);
    printer->Setcanclemode();
    InterfaceLanguage::set(6);
    printer->Setcodepage();
    printer->LPrint_other(QString::fromUtf8("Глюкоза 5.6 ммоль/л"));
    printer->PFeed(50);
    QTRY_VERIFY(QFile::exists(SimPrinter::receiptFile()));
    const QList<SimPrinter::Line> lines = bench.printer.lines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).text, QString::fromUtf8("检测报告"));
    QCOMPARE(lines.at(0).heightScale, 2);
    QCOMPARE(lines.at(0).widthScale, 2);
    QCOMPARE(lines.at(1).text, QString::fromUtf8("Глюкоза 5.6 ммоль/л"));
    QCOMPARE(lines.at(2).feedDots, 50);
    QImage receipt(SimPrinter::receiptFile());
    QCOMPARE(receipt.width(), 384);
    QVERIFY(receipt.height() > 2 * 24);
    QFile text(SimPrinter::textFile());
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(text.readAll()),
             QString::fromUtf8("检测报告\nГлюкоза 5.6 ммоль/л\n"));
}

namespace {

struct InkBand
{
    int top;
    int left;
    int right;
};

// The runs of rows with ink, with the columns their ink spans.
QList<InkBand> inkBands(const QImage& image)
{
    QList<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = x;
            }
        }
        if (right < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.append({y, left, right});
        bands.last().left = qMin(bands.last().left, left);
        bands.last().right = qMax(bands.last().right, right);
        inBand = true;
    }
    return bands;
}

} // namespace

void TestPrinter::receiptReadsTopDown_data()
{
    QTest::addColumn<bool>("lastLineFirst");
    QTest::newRow("sent last line first after a reset") << true;
    QTest::newRow("sent first line first, upside-down printing off") << false;
}

// A long first line and a short second one, sent as the receipts of the two
// language groups send them: either way the picture shows the long line on
// top, its letters from the left edge.
void TestPrinter::receiptReadsTopDown()
{
    QFETCH(bool, lastLineFirst);
    PrinterBench bench;
    QVERIFY(bench.opened);
    PrinterCtl* printer = PrinterCtl::Instance();
    const QString first(40, QLatin1Char('M'));
    const QString second = QStringLiteral("I");
    if (lastLineFirst) {
        for (const QString& line : {second, first}) {
            printer->Reset();
            printer->SetArray(6);
            printer->SetFont(1);
            printer->LPrint(line);
        }
    } else {
        printer->Reset();
        printer->Setdirection(0);
        printer->LPrint(first);
        printer->LPrint(second);
    }
    printer->PFeed(50);
    QTRY_COMPARE(bench.printer.lines().size(), 3);
    const QList<InkBand> bands = inkBands(bench.printer.readableReceipt());
    QCOMPARE(bands.size(), 2);
    QVERIFY2(bands.at(0).right - bands.at(0).left > 250 && bands.at(0).left < 16,
             qPrintable(QStringLiteral("%1..%2").arg(bands.at(0).left).arg(bands.at(0).right)));
    QVERIFY(bands.at(1).right - bands.at(1).left < 16);
    QVERIFY(bands.at(1).left < 16);
}

// In Chinese mode GB2312 sends è as two bytes; on the paper it is still a
// letter beside e, not one stretched over a character twice as wide.
void TestPrinter::doubleByteLetterIsAsWideAsItsNeighbours()
{
    PrinterBench bench;
    QVERIFY(bench.opened);
    PrinterCtl* printer = PrinterCtl::Instance();
    printer->Reset();
    printer->Setdirection(0);
    printer->LPrint(QStringLiteral("e"));
    printer->LPrint(QString::fromUtf8("è"));
    printer->PFeed(50);
    QTRY_COMPARE(bench.printer.lines().size(), 3);
    QCOMPARE(bench.printer.lines().at(1).text, QString::fromUtf8("è"));
    // The accent and its letter are two bands of ink.
    const QList<InkBand> bands = inkBands(bench.printer.readableReceipt());
    QCOMPARE(bands.size(), 3);
    const int plain = bands.at(0).right - bands.at(0).left;
    const int accented =
        qMax(bands.at(1).right, bands.at(2).right) - qMin(bands.at(1).left, bands.at(2).left);
    QVERIFY2(qAbs(accented - plain) <= 2,
             qPrintable(QStringLiteral("e %1 dots, è %2 dots").arg(plain).arg(accented)));
}

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
