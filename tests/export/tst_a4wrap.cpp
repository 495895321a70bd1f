// The A4 report keeps every text inside the printable width in every
// language: long clinical meanings and the closing remark wrap at word
// boundaries, long patient fields are shortened inside their column, no
// text runs into its neighbour, and the remark on the right of the last row
// stays whole above the dashed rule under it, as poppler reads the page back.

#include "config/devicesettingini.h"
#include "export/storedreport.h"
#include "export/ui/storeda4.h"
#include "platform/systempaths.h"
#include "reportfiles.h"
#include "testroot.h"
#include "uitest.h"
#include "widgets/pleasewaitwidget.h"

#include <QWidget>
#include <QtTest>

namespace {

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

// A liver panel with long patient texts.
AnalyzeResult liverPanel()
{
    AnalyzeResult r;
    r.setPanelID(QStringLiteral("13"));
    r.setPatientSpecies(QStringLiteral("狗"));
    r.setPetName(QStringLiteral("Maximilian Augustin Ferdinand von Hohenzollern der Dritte"));
    r.setMasterName(QStringLiteral("Konstantin Alexandrowitsch Rimski-Korsakow-Schönberg"));
    r.setPatientId(QStringLiteral("P-17"));
    r.setPatientSex(QStringLiteral("male"));
    r.setPatientAge(730);
    r.setswatchType(QStringLiteral("血清"));
    r.setDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    r.setDiscType(QStringLiteral("13-2603-7"));
    r.valid = 1;
    r.setTestDB({value("ALT", 120, 10, 100, "U/L"), value("AST", 20, 10, 100, "U/L"),
                 value("ALP", 2, 10, 100, "U/L"), value("GGT", 5, 1, 10, "U/L"),
                 value("TBIL", 5, 1, 10, "umol/L"), value("TBA", 5, 1, 10, "umol/L"),
                 value("ALB", 31.5, 23, 40, "g/L"), value("TP", 60, 50, 80, "g/L"),
                 value("GLOB", 30, 20, 40, "g/L"), value("A/G", 1, 0.5, 2, ""),
                 value("CHOL", 5, 3, 7, "mmol/L"), value("BUN", 5, 3, 7, "mmol/L")});
    return r;
}

struct Word
{
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

struct Page
{
    double width = 0;
    QList<Word> words;
};

QList<Page> pdfPages(const QString& pdf)
{
    const QString html = QString::fromUtf8(ReportFiles::run("pdftotext", {"-bbox", pdf, "-"}));
    QList<Page> pages;
    const QRegularExpression re(
        "<page width=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" "
        "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            pages << Page{m.captured(1).toDouble(), {}};
        else if (!pages.isEmpty())
            // Ligatures (ﬁ, ﬃ) read as their letters.
            pages.last().words << Word{m.captured(6).normalized(QString::NormalizationForm_KC),
                                       m.captured(2).toDouble(), m.captured(4).toDouble(),
                                       m.captured(3).toDouble(), m.captured(5).toDouble()};
    }
    return pages;
}

// Words on one line (the same top) that cover each other: a text run on
// into the next column's.
QStringList overlaps(const Page& page)
{
    QList<Word> words = page.words;
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return qRound(a.top) != qRound(b.top) ? a.top < b.top : a.left < b.left;
    });
    QStringList found;
    for (int i = 1; i < words.size(); ++i) {
        const Word& a = words.at(i - 1);
        const Word& b = words.at(i);
        if (qAbs(a.top - b.top) < 1.0 && a.right > b.left + 0.5)
            found << a.text + " / " + b.text;
    }
    return found;
}

} // namespace

class TstA4Wrap : public QObject
{
    Q_OBJECT

private slots:
    void everyTextStaysOnThePage_data();
    void everyTextStaysOnThePage();
};

void TstA4Wrap::everyTextStaysOnThePage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 2;
    QTest::newRow("German") << 7;
    QTest::newRow("Russian") << 6;
    QTest::newRow("Chinese") << 1;
}

void TstA4Wrap::everyTextStaysOnThePage()
{
    QFETCH(int, language);
    TestRoot root;
    UiTest::setLanguage(language);
    DeviceSettingIni::Instance()->setHosptialinfo(
        {QStringLiteral("Tierärztliche Gemeinschaftspraxis und Kleintierklinik am Stadtpark"),
         QString(), QString()});
    const AnalyzeResult record = liverPanel();
    QMap<QString, QString> names;
    const ReportText::View report = StoredReport::biochemistryView(record, language, 1, names);
    QWidget owner;
    QPointer<PleaseWaitWidget> overlay;
    int unitType = 1;
    StoredA4::save(&owner, record, StoredReport::Biochemistry, report.header, unitType, overlay);
    if (overlay)
        overlay->close();

    const QString pdf = SystemPaths::map(QStringLiteral("./report.pdf"));
    const QList<Page> pages = pdfPages(pdf);
    QVERIFY2(!pages.isEmpty(), qPrintable(pdf));
    // 8 mm margins; a glyph's box may reach a point past its advance.
    const double margin = 8.0 / 25.4 * 72.0;
    // The dashed rule under the last row, 3220 dots of 300 dpi below the margin.
    const double rule = margin + 3220 * 72.0 / 300.0;
    QStringList all;
    for (const Page& page : pages) {
        for (const Word& word : page.words) {
            QVERIFY2(word.left >= margin - 1 && word.right <= page.width - margin + 1,
                     qPrintable(QStringLiteral("%1 at %2-%3 of %4")
                                    .arg(word.text)
                                    .arg(word.left)
                                    .arg(word.right)
                                    .arg(page.width)));
            QVERIFY2(word.bottom <= rule || word.top >= rule,
                     qPrintable(QStringLiteral("%1 at %2-%3 crosses the rule at %4")
                                    .arg(word.text)
                                    .arg(word.top)
                                    .arg(word.bottom)
                                    .arg(rule)));
            all << word.text;
        }
        const QStringList covered = overlaps(page);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(", ")));
    }
    // Every word of the clinical meanings is whole: none is cut by a break.
    const QString words = all.join(' ');
    // The pet's long name is shortened in its column, not carried into the owner's.
    QVERIFY2(words.contains("Maximilian") && !words.contains("Dritte"), qPrintable(words));
    const QString remark =
        QCoreApplication::translate("OutputSelectDialog", "注：本次检验结果仅对该样本负责");
    if (language != 1) {
        for (const QString& word : remark.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(all.contains(word), qPrintable(word + " not whole in " + words));
    }
    for (const char* name : {"ALB", "ALT", "TBIL"}) {
        const QString meaning = AnalyzeResult::Getsignificance(name);
        if (language == 1)
            continue; // Chinese breaks between characters, not at blanks
        for (const QString& word : meaning.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(all.contains(word.trimmed()), qPrintable(word + " not whole in " + words));
    }
    const QString png = UiTest::galleryFile(
        QStringLiteral("export"), QStringLiteral("A4Wrap_%1").arg(QTest::currentDataTag()));
    ReportFiles::run("pdftoppm", {"-png", "-r", "50", pdf, png});
}

QTEST_MAIN(TstA4Wrap)
#include "tst_a4wrap.moc"
