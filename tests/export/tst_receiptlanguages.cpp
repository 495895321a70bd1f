// Receipts in every language as the simulated thermal printer decodes them:
// every line reads as it was meant (through a code page, GB2312 or as a
// raster line), lies within the 384-dot paper, and the stored species and
// sample type read in the receipt's language.

#include "export/immreport.h"
#include "export/recordwords.h"
#include "export/reporttext.h"
#include "export/storedreport.h"
#include "export/thermalsender.h"
#include "export/ui/thermalraster.h"
#include "instrument/printerctl.h"
#include "sim/simprinter.h"
#include "sim/simusb.h"
#include "testroot.h"
#include "uitest.h"
#include "waituntil.h"

#include <QCoreApplication>
#include <QtTest>

#include <algorithm>

namespace {

// The limits are fixed at 0.1 and 1000, so a result such as the 1200 of ALT below lies beyond the
// upper limit as well as the reference range.
TestDB value(const QString& name, double result, double low, double high, const QString& unit)
{
    TestDB test;
    test.name = name;
    test.value = result;
    test.refLow = low;
    test.refHigh = high;
    test.upperLimit = 1000;
    test.lowerLimit = 0.1;
    test.unit = unit;
    return test;
}

// One record carries both biochemistry and immune results, so both kinds of receipt can be made
// from it. The species and sample type are stored in Chinese whatever the receipt's language,
// which is what the translation check needs.
AnalyzeResult record(const QString& petName, const QString& owner)
{
    AnalyzeResult r;
    r.setPanelID(QStringLiteral("13"));
    r.setPatientSpecies(QStringLiteral("狗"));
    r.setPetName(petName);
    r.setMasterName(owner);
    r.setPatientId(QStringLiteral("P-17"));
    r.setPatientSex(QStringLiteral("female"));
    r.setPatientAge(730);
    r.setswatchType(QStringLiteral("血清"));
    r.setDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    r.setDiscType(QStringLiteral("13-2603-7"));
    r.valid = 1;
    r.setTestDB({value("ALT", 1200, 10, 100, "U/L"), value("GLU", 7.5, 3.9, 6.1, "mmol/L"),
                 value("ALB", 31.5, 23, 40, "g/L")});
    ImmTestDB immune;
    immune.name = QStringLiteral("cCRP");
    immune.value = 15;
    immune.refLow = 10;
    immune.refHigh = 60;
    immune.lowerLimit = 10;
    immune.upperLimit = 200;
    immune.unit = QStringLiteral("mg/L");
    immune.cutoffs = {10, 20, 50};
    r.setImmTestDB({immune});
    return r;
}

// The printer on its own root; the link opened to it.
struct Bench
{
    Bench() : printer(&usb)
    {
        PrinterCtl::setRasterPainter(ThermalRaster::paint);
        // StartComm is tried only if plugging in worked. A constructor cannot end the test, so the
        // outcome is kept in opened for the test to verify.
        opened = printer.plug() && PrinterCtl::Instance()->StartComm(printer.tty());
        // Drops whatever the printer received while the link was opened, so that later checks see
        // only their own bytes.
        printer.clearReceived();
    }
    ~Bench()
    {
        // The link is closed first, while the painter is still set and the simulated printer still
        // exists; the members go after this body.
        PrinterCtl::resetInstanceForTest();
        PrinterCtl::setRasterPainter({});
    }
    // Sends the receipt and waits for its closing feed.
    bool print(const ReceiptLines::Receipt& receipt, int titles, int language)
    {
        // Without this the last line of the previous receipt, with its closing feed of 50 dots,
        // would end the wait at once.
        printer.clearReceived();
        printer.clearLines();
        ThermalSender::send(receipt, titles, language);
        return TestWait::until([this] {
            const QList<SimPrinter::Line> lines = printer.lines();
            return !lines.isEmpty() && lines.last().feedDots == 50;
        });
    }

    // The order of these members matters: the printer is built on usb, so usb must be constructed
    // before it and destroyed after it.
    TestRoot root;
    SimUsb usb;
    SimPrinter printer;
    bool opened = false;
};

// Each physical line of a receipt in the order the printer gets it, with
// the character set it starts from.
QList<QPair<QString, int>> sentLines(const ReceiptLines::Receipt& receipt, int language)
{
    QList<QPair<QString, int>> sent;
    // One entry may hold several physical lines joined by line feeds. Reversing turns round the
    // entries but not the lines inside one: "A", "B\nC" is sent as B, C, A.
    const auto add = [&](const QStringList& lines, int set, bool reversed) {
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(reversed ? lines.size() - 1 - i : i);
            for (const QString& segment : line.split('\n'))
                sent << qMakePair(segment, set);
        }
    };
    // With a code page language the head and foot start from that language's table and the item
    // lines from Chinese mode, in reading order. Otherwise only receipt.lines is sent, last entry
    // first.
    if (ReceiptLines::codePageLanguage(language)) {
        const int table = PrinterCtl::printTableForLanguage(language);
        add(receipt.lines, table, false);
        add(receipt.itemLines, PrinterCtl::kChineseMode, false);
        add(receipt.footLines, table, false);
    } else {
        add(receipt.lines, PrinterCtl::kChineseMode, true);
    }
    return sent;
}

bool hasInk(const QImage& picture)
{
    // One byte per dot lets the row be scanned directly. The scan stops at the picture's width
    // because scan lines can be padded beyond it.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        if (std::any_of(row, row + gray.width(), [](uchar dot) { return dot < 128; }))
            return true;
    }
    return false;
}

QString allText(const ReceiptLines::Receipt& receipt)
{
    return (receipt.lines + receipt.itemLines + receipt.footLines).join('\n');
}

} // namespace

// Each test builds its own Bench, so the printer's current character set and received lines do not
// pass from one test or data row to the next.
class TstReceiptLanguages : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageReadsAsMeant_data();
    void everyLanguageReadsAsMeant();
    void textNoCodePageHoldsIsARasterLine();
    void longLinesBreakAtBlanks();
};

void TstReceiptLanguages::everyLanguageReadsAsMeant_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("petName");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("title");
    // The literals are UTF-8 bytes and are converted here, since the names hold letters outside
    // Latin-1, such as Ł, Ş and ễ.
    const auto row = [](const char* name, int language, const char* pet, const char* owner,
                        const char* title) {
        QTest::newRow(name) << language << QString::fromUtf8(pet) << QString::fromUtf8(owner)
                            << QString::fromUtf8(title);
    };
    row("1 Chinese", 1, "旺财", "李雷", "安宁动物医院急诊中心");
    row("2 English", 2, "Zoë", "Brontë", "Riverside Veterinary Hospital and Emergency Centre");
    row("3 French", 3, "Chloé", "François Lefèvre", "Clinique Vétérinaire du Château d'Eau");
    row("4 Italian", 4, "Niccolò", "Citrò", "Clinica Veterinaria San Marco della Città");
    row("5 Spanish", 5, "Señor", "Muñoz", "Clínica Veterinaria Nuestra Señora del Pilar");
    row("6 Russian", 6, "Шарик", "Ёлкин", "Ветеринарная клиника «Добрый доктор» Айболит");
    row("7 German", 7, "Bärchen", "Weißmüller", "Tierärztliche Gemeinschaftspraxis am Schloßpark");
    row("8 Polish", 8, "Łatka", "Żółkiewski", "Przychodnia Weterynaryjna Źródło Łódź");
    row("9 Turkish", 9, "Şans", "Öztürk", "Şişli Veteriner Kliniği ve Hayvan Hastanesi");
    row("10 Portuguese", 10, "Pão", "Conceição", "Clínica Veterinária São João da Ribeira");
    row("11 Vietnamese", 11, "Mèo Mướp", "Nguyễn Thị Hương", "Phòng khám thú y Hương Giang");
    row("12 Czech", 12, "Řeřicha", "Dvořák", "Veterinární klinika Příbram a Čáslav");
    row("13 Korean", 13, "보리", "김민준", "서울 동물 병원 응급 진료 센터");
}

// Both receipts of a record: every line the printer shows is the line that
// was meant, decoded from its bytes or, where no code page holds it, its
// raster picture; nothing passes the paper's edge.
void TstReceiptLanguages::everyLanguageReadsAsMeant()
{
    QFETCH(int, language);
    QFETCH(QString, petName);
    QFETCH(QString, owner);
    QFETCH(QString, title);
    Bench bench;
    QVERIFY(bench.opened);
    UiTest::setLanguage(language);
    const AnalyzeResult stored = record(petName, owner);
    QMap<QString, QString> names;
    // The title may be broken into several lines to fit the paper. Their number is passed to the
    // sender along with the receipt.
    const int titles = int(ReceiptLines::titleLines(title, language).size());
    const ReceiptLines::Receipt biochemistry = ReceiptLines::biochemistry(
        StoredReport::biochemistryView(stored, language, 1, names), stored, {}, language, title, 1);
    const ReceiptLines::Receipt immune =
        ImmReport::resultLines(ImmReport::testReport(stored, language, 1, names), language, title);

    const QString species = RecordWords::species(QStringLiteral("狗"));
    const QString sample = RecordWords::sampleType(QStringLiteral("血清"));
    // If the species stayed untranslated, the search for it in the receipt would still succeed.
    // This check rules that out for the languages other than Chinese.
    if (language != 1)
        QVERIFY2(species != QStringLiteral("狗"), qPrintable(species));
    for (const ReceiptLines::Receipt* receipt : {&biochemistry, &immune}) {
        const QString text = allText(*receipt);
        QVERIFY2(text.contains(species) && text.contains(sample), qPrintable(text));
        QVERIFY2(text.contains(petName) && text.contains(owner), qPrintable(text));
        QVERIFY(bench.print(*receipt, titles, language));
        const QStringList decoded = bench.printer.textLines();
        const QList<QImage> pictures = bench.printer.rasterLines();
        // Pictures carry no text to search for, so they are matched by their order: the n-th
        // raster line expected is compared with the n-th one received. Decoded text is looked up
        // anywhere in the receipt.
        int picture = 0;
        for (const auto& [line, set] : sentLines(*receipt, language)) {
            // The set depends on the line as well as on the set it starts from, so a single
            // receipt can mix decoded lines and pictures.
            if (PrinterCtl::characterSetFor(line, set) != PrinterCtl::kRaster) {
                QVERIFY2(decoded.contains(line),
                         qPrintable(line + " not in\n" + decoded.join('\n')));
                continue;
            }
            QVERIFY2(picture < pictures.size(), qPrintable(line));
            const PrinterCtl::Raster meant = ThermalRaster::paint(line, 1);
            const QImage got = pictures.at(picture++);
            QCOMPARE(got.height(), meant.height);
            // Raster data is sent in whole bytes of eight dots, so the width is rounded up: 350
            // dots arrive as 352.
            QCOMPARE(got.width(), (meant.width + 7) / 8 * 8);
            QVERIFY2(hasInk(got), qPrintable(line));
        }
        // Covers all lines the printer got, including those not matched above, as a line too wide
        // can still decode to the right text.
        for (const SimPrinter::Line& line : bench.printer.lines())
            QVERIFY2(
                line.widthDots() <= PrinterCtl::kPaperDots,
                qPrintable(QStringLiteral("%1 dots: %2").arg(line.widthDots()).arg(line.text)));
        QVERIFY(bench.printer.renderReceipt(
            UiTest::galleryFile(QStringLiteral("export"),
                                QStringLiteral("ReceiptLanguage_%1_%2.png")
                                    .arg(language)
                                    .arg(receipt == &biochemistry ? "biochemistry" : "immune"))));
    }
}

// A text no code page holds goes out as a raster line, never as nothing,
// whatever set the printer is in; one that another set holds switches to
// it and back.
void TstReceiptLanguages::textNoCodePageHoldsIsARasterLine()
{
    Bench bench;
    QVERIFY(bench.opened);
    PrinterCtl* printer = PrinterCtl::Instance();
    const QString thai = QString::fromUtf8("ทดสอบ 123");
    int printed = 0;
    // Starts from Chinese mode, table 16 and table 0 in turn. Each pass must add exactly one
    // picture, hence the running count.
    for (const int set : {PrinterCtl::kChineseMode, 16, 0}) {
        printer->LPrintText(thai, set);
        ++printed;
        WAIT_COMPARE(bench.printer.rasterLines().size(), printed);
        QVERIFY(hasInk(bench.printer.rasterLines().last()));
    }
    QVERIFY(bench.printer.textLines().isEmpty());

    // Cyrillic from the Western table: table 6 for the line, then back.
    printer->Setcanclemode();
    printer->selectCodeTable(16);
    // Waits until the table change has arrived before clearing. Otherwise its bytes could land
    // among those compared below.
    WAIT_COMPARE(bench.printer.codeTable(), 16);
    bench.printer.clearReceived();
    bench.printer.clearLines();
    printer->LPrintText(QString::fromUtf8("Ёж"), 16);
    // ESC t (1b 74) selects a table: 06 before the text and 10, which is 16 in decimal, after it.
    // Between them stand the two letters, a8 and e6, and the line feed, so the switch back comes
    // after the line has ended.
    const QByteArray expected = QByteArray::fromHex("1b7406a8e60a1b7410");
    WAIT_COMPARE(bench.printer.received(), expected);
    WAIT_COMPARE(bench.printer.textLines().value(0), QString::fromUtf8("Ёж"));
}

void TstReceiptLanguages::longLinesBreakAtBlanks()
{
    // The sentence has 71 characters. At 32 a line it breaks into 31, 27 and 11, and the two
    // blanks at the breaks make up the rest.
    const QString sentence =
        QStringLiteral("The result of this test applies only to the sample that was tested here");
    const QStringList pieces =
        ReceiptLines::fittedLines({sentence}, PrinterCtl::printTableForLanguage(7), 1, false);
    // Joining with single blanks must restore the sentence: a break uses up one blank and loses no
    // word.
    QCOMPARE(pieces.join(' '), sentence);
    QCOMPARE(pieces.size(), 3);
    for (const QString& piece : pieces)
        QVERIFY(piece.size() <= 32 && !piece.startsWith(' ') && !piece.endsWith(' '));
    // A Chinese line of 30 characters: 24 fit, without blanks to break at.
    const QString chinese(30, QChar(0x8840));
    // The two pieces stay in reading order as separate entries, since sentLines goes through the
    // entries of such a receipt from the last to the first. Inside one entry with line feeds the
    // lines go out as written, so there the pieces themselves are turned round.
    QCOMPARE(ReceiptLines::fittedLines({chinese}, PrinterCtl::kChineseMode, 1, true),
             (QStringList{chinese.left(24), chinese.mid(24)}));
    // Line feeds of a line stay; its pieces go last first when reversed.
    QCOMPARE(ReceiptLines::fittedLines({"AB\n" + chinese}, PrinterCtl::kChineseMode, 1, true),
             QStringList{"AB\n" + chinese.mid(24) + "\n" + chinese.left(24)});
}

QTEST_MAIN(TstReceiptLanguages)
#include "tst_receiptlanguages.moc"
