// The stored-result report without a screen: the two result-tip tables, the
// report text of biochemistry, immune and error records, the receipt lines
// made of it, and the value rules of the A4 page, each against the cases
// that tell the outputs apart.

#include "config/interfacelanguage.h"
#include "export/a4rules.h"
#include "export/immanalytes.h"
#include "export/reporttext.h"
#include "export/storedreport.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using Cutoffs = QVector<double>;

// The defaults describe an ordinary in-range setup: reference 10-100, upper report limit 1000. The
// lower report limit comes last, after the unit, because only the marker rows with a value below
// the reference range set it; those rows therefore have to spell out the unit too.
TestDB bio(const QString& name, double value, double low = 10, double high = 100,
           double upper = 1000, const QString& unit = QStringLiteral("U/L"), double lower = 0)
{
    TestDB test;
    test.name = name;
    test.value = value;
    test.refLow = low;
    test.refHigh = high;
    test.upperLimit = upper;
    test.lowerLimit = lower;
    test.unit = unit;
    return test;
}

// The report limits come from the analyte table, so the expected "≥200" or "<1" follows that
// table, not this helper. The unit is a fixed ng/mL, which keeps the test's own unit apart from
// the units written in the band texts, such as nmol/L for cTT4.
ImmTestDB imm(const QString& name, double value, Cutoffs cutoffs = {})
{
    ImmTestDB test;
    test.name = name;
    test.value = value;
    // The result is null for a name the table does not hold. The limits then fall back to 1 and
    // 100, so "XYZ" with value 5 lies between them and prints uncapped.
    const ImmAnalytes::Analyte* analyte = ImmAnalytes::byName(name);
    test.lowerLimit = analyte ? analyte->reportLow : 1;
    test.upperLimit = analyte ? analyte->reportHigh : 100;
    test.refLow = 0.5;
    test.refHigh = 50;
    test.unit = QStringLiteral("ng/mL");
    test.cutoffs = cutoffs;
    return test;
}

// The base record mixes stored forms on purpose: sex and sample type in English, species in
// Chinese, and an owner of "未知". The age counts days, so 60 reads as "2 月". The tests change just
// the fields they are about.
AnalyzeResult patient()
{
    AnalyzeResult record;
    record.setPatientSpecies(QStringLiteral("狗"));
    record.setPetName(QStringLiteral("Rex"));
    record.setMasterName(QStringLiteral("未知"));
    record.setPatientId(QStringLiteral("P-9"));
    record.setPatientSex(QStringLiteral("female"));
    record.setPatientAge(60);
    record.setswatchType(QStringLiteral("Serum"));
    record.setDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    record.setDiscType(QStringLiteral("13-2603-7"));
    return record;
}

// The lookup uses the "ResultOutputDialog" context, the one the expected receipt lines are keyed
// under. Without a matching translation, translate() returns the source text, so the expectation
// holds either way.
QString view(const char* text)
{
    return QCoreApplication::translate("ResultOutputDialog", text);
}

// The items of an immune report text.
// The bands of an immune entry, each written range#label.
QString bandTexts(const ImmReport::TestEntry& entry)
{
    // Range and label go in as two separate entries, so an empty band still leaves its separators.
    // SDMA ends in "###ng/mL" because its fourth band is empty; an entry with no bands at all
    // gives an empty string.
    QStringList texts;
    for (const ImmReport::Band& band : entry.bands)
        texts << band.range << band.label;
    return texts.join('#');
}

// The tests of an immune view, each written name#value#tip#bands#unit.
QStringList items(const StoredReport::ImmuneView& report)
{
    QStringList rows;
    for (const ImmReport::TestEntry& entry : report.tests)
        rows << QStringList{entry.name, entry.value, entry.tip, bandTexts(entry), entry.unit}.join(
            '#');
    return rows;
}

// The rows of a report, each written name#value#flag#range#unit.
QStringList items(const ReportText::View& report)
{
    // A single blank and an empty string are different results here: an unset flag or a withheld
    // range reads "# #", while an empty unit leaves the row ending in "#".
    QStringList rows;
    for (const ReportText::Item& item : report.items)
        rows << QStringList{item.name, item.value, item.flag, item.range, item.unit}.join('#');
    return rows;
}

} // namespace

// Needed before QTest::addColumn and QFETCH can carry these structs. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace and ahead of the first use.
Q_DECLARE_METATYPE(TestDB)
Q_DECLARE_METATYPE(ImmTestDB)

class TstReportText : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. It fixes the interface language to Chinese, which the
    // expected texts rely on even where a test passes another report language.
    void initTestCase() { InterfaceLanguage::set(1); }

    // Qt Test calls a slot named with the suffix _data first and then runs the test slot once for
    // each row it added. Both have to be declared among the private slots, under exactly matching
    // names.
    void tips_data();
    void tips();
    void header_data();
    void header();
    void biochemistryItems_data();
    void biochemistryItems();
    void chineseNames();
    void controlShowsNoPatientRanges();
    void valuesWithoutRangePrintUnflagged();
    void immuneItems_data();
    void immuneItems();
    void shortCutoffListIsNotReadPastItsEnd();
    void errorRecord();
    void receiptTitles_data();
    void receiptTitles();
    void receiptItemLines();
    void receiptOfStoredRecords();
    void a4Results_data();
    void a4Results();
    void a4Markers_data();
    void a4Markers();
};

// The rows sit on the cut-offs themselves, because the side an edge belongs to differs between
// analytes. "cutoffs" is the list handed in and "after" is what the call must leave in it.
void TstReportText::tips_data()
{
    QTest::addColumn<bool>("a4");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<Cutoffs>("cutoffs");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<Cutoffs>("after");
    // The default list has six places, of which cCRP uses three. 10 already counts as mild, 50 is
    // still moderate, and 50.5 is severe: the first edge belongs to the band above it, the last
    // one to the band below.
    const Cutoffs crp = {10, 20, 50, 0, 0, 0};
    QTest::newRow("cCRP defaults at c0")
        << false << "cCRP" << 10.0 << Cutoffs{} << "轻度感染" << crp;
    QTest::newRow("cCRP at c2") << false << "cCRP" << 50.0 << Cutoffs{} << "中度感染" << crp;
    QTest::newRow("cCRP above c2") << false << "cCRP" << 50.5 << Cutoffs{} << "重度感染" << crp;
    // A list of nothing but zeros counts as unset and is replaced by the six-place defaults. The
    // value 13 equals the first default and falls into the band above it.
    QTest::newRow("cTT4 zeros replaced") << false << "cTT4" << 13.0 << Cutoffs{0, 0, 0}
                                         << "正常偏低" << Cutoffs{13, 26, 51, 0, 0, 0};
    // One non-zero entry is enough for the list to be kept as it is, with no defaults filled in
    // for the zeros.
    QTest::newRow("one cut-off kept low")
        << false << "cCRP" << 3.0 << Cutoffs{5, 0, 0} << "正常" << Cutoffs{5, 0, 0};
    // The kept zeros take part as cut-offs: 7 is above 5 and also above the zero in third place,
    // so the tip jumps straight to the top band.
    QTest::newRow("one cut-off kept high")
        << false << "cCRP" << 7.0 << Cutoffs{5, 0, 0} << "重度感染" << Cutoffs{5, 0, 0};
    // Here the first edge belongs to the lower band: 1.0 is still negative, whereas cCRP at its
    // first cut-off has already moved up.
    QTest::newRow("CPV at c0") << false << "CPV" << 1.0 << Cutoffs{} << "阴性"
                               << Cutoffs{1, 10, 25, 0, 0, 0};
    // The third edge belongs to the top band, again the reverse of cCRP, where the value at the
    // third cut-off stays one band lower.
    QTest::newRow("CPV at c2") << false << "CPV" << 25.0 << Cutoffs{} << "强阳性"
                               << Cutoffs{1, 10, 25, 0, 0, 0};
    QTest::newRow("CDV at c1") << false << "CDV" << 15.0 << Cutoffs{} << "阳性"
                               << Cutoffs{5, 15, 0, 0, 0, 0};
    // With two cut-offs, 10 is still positive and 10.1 is strongly positive, so the second edge
    // belongs to the band below it.
    QTest::newRow("FHV at c1") << false << "FHV" << 10.0 << Cutoffs{} << "阳性"
                               << Cutoffs{1, 10, 0, 0, 0, 0};
    QTest::newRow("FHV above c1") << false << "FHV" << 10.1 << Cutoffs{} << "强阳性"
                                  << Cutoffs{1, 10, 0, 0, 0, 0};
    QTest::newRow("SDMA view") << false << "SDMA" << 20.0 << Cutoffs{} << "疑似"
                               << Cutoffs{14, 20, 0, 0, 0, 0};
    // The A4 lookup has no SDMA entry of its own: the tip is empty and, unlike in the view lookup,
    // the empty list is not filled with defaults.
    QTest::newRow("SDMA A4") << true << "SDMA" << 20.0 << Cutoffs{} << "" << Cutoffs{};
    QTest::newRow("COR view") << false << "COR" << 70.0 << Cutoffs{20, 60, 0} << "高"
                              << Cutoffs{20, 60, 0};
    // A name without an A4 tip does not cost the caller its list: 20 and 60 come back unchanged,
    // although the tip is empty.
    QTest::newRow("COR A4 keeps a usable list")
        << true << "COR" << 70.0 << Cutoffs{20, 60, 0} << "" << Cutoffs{20, 60, 0};
    QTest::newRow("cCRP A4") << true << "cCRP" << 10.0 << Cutoffs{} << "轻度感染" << crp;
    QTest::newRow("FeLV Ag blank inside")
        << false << "FeLV Ag" << 1.5 << Cutoffs{} << "疑似" << Cutoffs{1, 2, 0, 0, 0, 0};
    // For a name outside the tip table the list is emptied, so the {1} passed in must not survive
    // the call.
    QTest::newRow("biochemistry name") << false << "ALT" << 3.0 << Cutoffs{1} << "" << Cutoffs{};
    QTest::newRow("case matters") << false << "ccrp" << 3.0 << Cutoffs{} << "" << Cutoffs{};
    // The defaults are still filled in, but NaN fails every ordered comparison and must end in no
    // tip instead of dropping through to the highest band.
    QTest::newRow("not a number") << false << "cCRP" << std::nan("") << Cutoffs{} << "" << crp;
    QTest::newRow("not a number A4")
        << true << "cPL" << std::nan("") << Cutoffs{} << "" << Cutoffs{150, 400, 600, 0, 0, 0};
}

void TstReportText::tips()
{
    QFETCH(bool, a4);
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(Cutoffs, cutoffs);
    QFETCH(QString, tip);
    QFETCH(Cutoffs, after);
    // Both lookups change the list in place. QFETCH made a local copy, so the row data stays
    // intact, and the list has to be compared after this call.
    const QString got = a4 ? StoredReport::a4Tip(value, name, cutoffs)
                           : StoredReport::viewTip(value, name, cutoffs);
    QCOMPARE(got, tip);
    QCOMPARE(cutoffs, after);
}

// The age rows fix the unit chosen: -1 prints nothing, 0 prints "0 岁", 730 days are 2 years, 60
// days are 2 months, and 45, no whole number of 30-day months, stays in days.
void TstReportText::header_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("errcode");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected"); // sex, age, date, quality
    QTest::newRow("not given") << "male" << -1 << 0 << 0 << 1
                               << QStringList{"雄性", "", "2026-03-04 09:05", " "};
    QTest::newRow("newborn") << "neuter" << 0 << 1 << 0 << 1
                             << QStringList{"中性", "0 岁", "2026-03-04 09:05", "黄疸"};
    // Error code 6 is 2 + 4, haemolysis and lipaemia. Grade bit 16 puts "2+" behind haemolysis;
    // lipaemia carries no grade. Language 2 also switches the date to day first.
    QTest::newRow("years") << "female" << 730 << 6 << 16 << 2
                           << QStringList{"雌性", "2 岁", "04/03/2026 09:05", "溶血 2+ 脂血"};
    // Grade 2 stands for icterus 2+ and grade 8 for haemolysis 1+, so one number holds both
    // grades: the low three bits for icterus, the next three for haemolysis.
    QTest::newRow("months") << "" << 60 << 7 << (2 | 8) << 1
                            << QStringList{"", "2 月", "2026-03-04 09:05", "黄疸 2+ 溶血 1+ 脂血"};
    // "Male" with a capital is not one of the stored keys and passes through untranslated. Bits 4
    // and 32 are the highest grade of their groups, giving 3+ twice.
    QTest::newRow("days") << "Male" << 45 << 3 << (4 | 32) << 7
                          << QStringList{"Male", "45 天", "04/03/2026 09:05", "黄疸 3+ 溶血 3+"};
}

void TstReportText::header()
{
    QFETCH(QString, sex);
    QFETCH(int, age);
    QFETCH(int, errcode);
    QFETCH(int, grade);
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    AnalyzeResult record = patient();
    record.setPatientSex(sex);
    record.setPatientAge(age);
    record.setPanelErrcode(errcode);
    record.setPanelGrade(grade);
    QMap<QString, QString> names;
    const ReportText::View report = StoredReport::biochemistryView(record, language, 1, names);
    const ReportText::Header& h = report.header;
    QVERIFY(report.items.isEmpty());
    // The extra parentheses keep the commas inside the braces from splitting the macro argument.
    // Without them the preprocessor would see too many arguments.
    QCOMPARE((QStringList{h.sex, h.age, h.dateTime, h.quality}), expected);
    // At this stage the owner is still the stored "未知"; blanking it is the work of shownHeader,
    // checked at the end of this test.
    QCOMPARE((QStringList{h.species, h.petName, h.owner, h.patientId}),
             (QStringList{"狗", "Rex", "未知", "P-9"}));
    QCOMPARE(h.discType, QStringLiteral("13-2603-7"));
    // An immune record has no sample quality.
    QCOMPARE(StoredReport::immuneView(record, language, 1, names).header.quality, QString());
    // Patient fields "未知" read empty.
    QCOMPARE(StoredReport::shownHeader(h, 1).owner, QString());
}

// Capping and flagging are separate decisions: the report limits shape the value text, the
// reference range sets the arrow. The expected plain values come from getResultStr, so these rows
// pin the choice of text and not its number of decimals.
void TstReportText::biochemistryItems_data()
{
    QTest::addColumn<TestDB>("test");
    QTest::addColumn<QString>("item");
    const QString altAt100 = AnalyzeResult::getResultStr("ALT", 100, 1);
    const QString crp = AnalyzeResult::getResultStr("cCRP", 200, 1);
    QTest::newRow("at the upper report limit") << bio("ALT", 1000) << "ALT#≥1000#↑#10-100#U/L";
    // Equal to the reference high is still inside: the arrow needs a value strictly above 100.
    QTest::newRow("at the reference high")
        << bio("ALT", 100) << "ALT#" + altAt100 + "# #10-100#U/L";
    // cCRP is capped strictly: 200 at a limit of 200 prints as a plain number, and ">200" appears
    // from 200.5. ALT in the first row already turns to "≥1000" at its limit. The arrow comes from
    // 200 exceeding the reference high of 10.
    QTest::newRow("cCRP at its limit")
        << bio("cCRP", 200, 0, 10, 200, "mg/L") << "cCRP#" + crp + "#↑#0-10#mg/L";
    QTest::newRow("cCRP above its limit")
        << bio("cCRP", 200.5, 0, 10, 200, "mg/L") << "cCRP#>200#↑#0-10#mg/L";
    // pH has fixed ends of its own, 7.20 and 7.70, that apply although the upper report limit here
    // is 8.
    QTest::newRow("pH low") << bio("pH", 7.2, 7.3, 7.5, 8, "") << "pH#≤7.20#↓#7.3-7.5#";
    QTest::newRow("pH high") << bio("pH", 7.7, 7.3, 7.5, 8, "") << "pH#≥7.70#↑#7.3-7.5#";
    QTest::newRow("pH inside") << bio("pH", 7.4, 7.3, 7.5, 8, "")
                               << "pH#" + AnalyzeResult::getResultStr("pH", 7.4, 1) + "# #7.3-7.5#";
    // Zero means no result, so it prints "---" and gets no down arrow, even though 0 lies below
    // the reference low of 10.
    QTest::newRow("clotting zero") << bio("APTT", 0, 10, 20, 100, "s") << "APTT#---# #10-20#s";
    QTest::newRow("no value") << bio("ALT", 0) << "ALT#---# #10-100#U/L";
    // A reference low of 0 alone does not make the range missing; it takes both ends at 0 for
    // that, as in the rows without a range.
    QTest::newRow("low limit 0") << bio("GLU", 0.5, 0, 100, 1000, "mmol/L")
                                 << "GLU#" + AnalyzeResult::getResultStr("GLU", 0.5, 1) +
                                        "# #0-100#mmol/L";
    // A computed ratio gets neither arrow nor range, though 500 lies far above the 20 given here.
    // Both fields hold a single blank.
    QTest::newRow("computed") << bio("BUN/CRE", 500, 10, 20, 1000, "")
                              << "BUN/CRE#" + AnalyzeResult::getResultStr("BUN/CRE", 500, 1) +
                                     "# # #";
    // As the report stores a computed item: without limits.
    QTest::newRow("computed without limits")
        << bio("AST/ALT", 2.24, 0, 0, 0, "")
        << "AST/ALT#" + AnalyzeResult::getResultStr("AST/ALT", 2.24, 1) + "# # #";
    // A species the reference ranges do not hold: the value alone, unflagged.
    QTest::newRow("no range held")
        << bio("ALT", 50, 0, 0) << "ALT#" + AnalyzeResult::getResultStr("ALT", 50, 1) + "# # #U/L";
    // A missing range takes away the arrow and the range text but not the cap, which depends on
    // the upper report limit alone.
    QTest::newRow("no range held, at the upper limit")
        << bio("ALT", 1000, 0, 0) << "ALT#≥1000# # #U/L";
    // Range ends print with six significant digits: 0.1234567 becomes 0.123457, and 1234567 turns
    // to exponent form.
    QTest::newRow("g6 range") << bio("TP", 50, 0.1234567, 1234567, 1e9, "g/L")
                              << "TP#" + AnalyzeResult::getResultStr("TP", 50, 1) +
                                     "# #0.123457-1.23457e+06#g/L";
}

void TstReportText::biochemistryItems()
{
    QFETCH(TestDB, test);
    QFETCH(QString, item);
    AnalyzeResult record = patient();
    record.setTestDB({test});
    QMap<QString, QString> names;
    QCOMPARE(items(StoredReport::biochemistryView(record, 2, 1, names)), QStringList{item});
}

void TstReportText::chineseNames()
{
    // Chinese names need both language 1 and a third argument of 0. Changing either one brings
    // back the code "ALB". The map passed in receives the pair from code to Chinese name.
    AnalyzeResult record = patient();
    record.setTestDB({bio("ALB", 30, 20, 40, 100, "g/L")});
    QMap<QString, QString> names;
    const QString value = AnalyzeResult::getResultStr("ALB", 30, 1);
    QCOMPARE(items(StoredReport::biochemistryView(record, 1, 0, names)).at(0),
             "白蛋白#" + value + "# #20-40#g/L");
    QCOMPARE(names.value("ALB"), QStringLiteral("白蛋白"));
    QCOMPARE(items(StoredReport::biochemistryView(record, 1, 1, names)).at(0).section('#', 0, 0),
             QStringLiteral("ALB"));
    QCOMPARE(items(StoredReport::biochemistryView(record, 2, 0, names)).at(0).section('#', 0, 0),
             QStringLiteral("ALB"));
}

// A control is no patient: its report carries the value and unit, and no
// range or flag from the reference ranges.
void TstReportText::controlShowsNoPatientRanges()
{
    AnalyzeResult record = patient();
    record.setTestDB({bio("ALT", 50), bio("ALB", 30, 20, 40, 100, "g/L")});
    // This calls ReportText directly because the switch for leaving out the ranges is its fourth
    // argument. Leaving that argument off gives the patient form used for comparison.
    const QStringList patientItems = items(ReportText::biochemistryView(record, 2, 1));
    QCOMPARE(patientItems.at(0).section('#', 2, 3), QStringLiteral(" #10-100"));
    const QStringList controlItems = items(ReportText::biochemistryView(record, 2, 1, false));
    QCOMPARE(controlItems.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Sections 2 and 3 are flag and range. Both must be a single blank, while name, value and
        // unit must match the patient row.
        QCOMPARE(controlItems.at(i).section('#', 2, 3), QStringLiteral(" # "));
        QCOMPARE(controlItems.at(i).section('#', 0, 1), patientItems.at(i).section('#', 0, 1));
        QCOMPARE(controlItems.at(i).section('#', 4), patientItems.at(i).section('#', 4));
    }
}

// A patient of a species the reference ranges do not hold: its values print
// without "0-0" and arrows, on the receipt and on a fault's report.
void TstReportText::valuesWithoutRangePrintUnflagged()
{
    // Reference limits of 0 and 0 stand for no range. Taken literally, 50 and 300 would both lie
    // above 0 and earn an arrow beside "0-0".
    AnalyzeResult record = patient();
    record.setPatientSpecies(QStringLiteral("Axolotl"));
    record.setTestDB({bio("ALT", 50, 0, 0), bio("ALB", 300, 0, 0, 1000, "g/L")});
    QMap<QString, QString> names;
    for (int language : {1, 2}) {
        const ReportText::View report = StoredReport::biochemistryView(record, language, 1, names);
        // The empty selection list leaves no item out, so both tests must reach the receipt.
        const ReceiptLines::Receipt receipt =
            ReceiptLines::biochemistry(report, record, {}, language, "", 0);
        QStringList itemLines;
        // Languages 1 and 2 keep their item lines within the general list, so they are picked out
        // by name. The count check that follows stops the loop below from passing on an empty
        // list.
        for (const QString& line : receipt.lines)
            if (line.startsWith("ALT") || line.startsWith("ALB"))
                itemLines << line;
        QCOMPARE(itemLines.size(), 2);
        for (const QString& line : itemLines) {
            QVERIFY2(!line.contains("0-0") && !line.contains("↑") && !line.contains("↓"),
                     qPrintable(line));
        }
    }
    record.setPanelErrcode(0x40);
    for (const QString& item : items(StoredReport::errorView(record, 2, 1, names)))
        QCOMPARE(item.section('#', 2, 3), QStringLiteral(" # "));
}

void TstReportText::immuneItems_data()
{
    QTest::addColumn<ImmTestDB>("test");
    QTest::addColumn<QString>("item");
    // cTT4 is capped strictly, so 128 at its limit prints plain. The bands show nmol/L from the
    // band table, while the last field keeps the test's own ng/mL.
    QTest::newRow("cTT4 at its limit")
        << imm("cTT4", 128)
        << "cTT4#128#偏高#<13nmol/L#低#13-26nmol/L#正常偏低#26-51nmol/L#正常#>51nmol/L#偏高#ng/mL";
    // The immune cCRP turns to "≥200" at its limit, whereas the biochemistry item of the same name
    // still prints the plain value there.
    QTest::newRow("cCRP at its limit") << imm("cCRP", 200)
                                       << "cCRP#≥200#重度感染#<10mg/L#正常#10-20mg/"
                                          "L#轻度感染#20-50mg/L#中度感染#>50mg/L#重度感染#ng/mL";
    QTest::newRow("SDMA above its limit")
        << imm("SDMA", 51)
        << "SDMA#>50#阳性#<14ug/dL#阴性#14-20ug/dL#疑似肾脏异常（建议进一步检查）#>20ug/"
           "dL#患肾脏疾病可能性高###ng/mL";
    // The value text is capped at the lower limit, but the tip is still chosen from the value: 0.5
    // is below the first cut-off of 1, hence negative.
    QTest::newRow("below the lower limit")
        << imm("FeLV Ag", 0.5, {1, 2, 0})
        << "FeLV Ag#<1#阴性#<1ng/mL#阴性#1-2ng/mL#感染风险高(需进一步检查)#>2ng/mL#阳性###ng/mL";
    QTest::newRow("CPV bands")
        << imm("CPV", 12, {1, 10, 25})
        << "CPV#12#阳性#≤1ug/mL#阴性#>1ug/mL#弱阳性#≥10ug/mL#阳性#≥25ug/mL#强阳性#ng/mL";
    // Without a band table, tip and bands are both empty, which leaves three separators in a row
    // before the unit.
    QTest::newRow("no band table") << imm("XYZ", 5) << "XYZ#5###ng/mL";
}

void TstReportText::immuneItems()
{
    QFETCH(ImmTestDB, test);
    QFETCH(QString, item);
    AnalyzeResult record = patient();
    record.setImmTestDB({test});
    QMap<QString, QString> names;
    QCOMPARE(items(StoredReport::immuneView(record, 1, 1, names)), QStringList{item});
}

// A list of exactly three cut-offs fills every band from them alone.
void TstReportText::shortCutoffListIsNotReadPastItsEnd()
{
    // The default lists have six places, this one three, so any access to a fourth cut-off would
    // leave the vector. The item is built directly, without a record or view around it.
    QCOMPARE(bandTexts(StoredReport::immuneItem(imm("cCRP", 15, {10, 20, 50}), "cCRP")),
             QStringLiteral("<10mg/L#正常#10-20mg/L#轻度感染#20-50mg/L#中度感染#>50mg/L#重度感染"));
}

void TstReportText::errorRecord()
{
    AnalyzeResult record = patient();
    // Three fault bits are set together, yet the report shows a single code. 0x20000000 gives
    // "0238" alone but must yield to the other two here.
    record.setPanelErrcode(0x40 | 0x20000 | 0x20000000);
    record.setTestDB({bio("ALT", 1000), bio("A/G", 5, 1, 2, 10, "")});
    QMap<QString, QString> names;
    const ReportText::View report = StoredReport::errorView(record, 1, 1, names);
    const ReportText::Header& h = report.header;
    // Stored in English, read in the Chinese interface.
    QCOMPARE((QStringList{h.sampleType, h.dateTime, h.faultCode, h.discType}),
             (QStringList{"血清", "2026-03-04 09:05", "0231", "13-2603-7"}));
    const QStringList f = items(report);
    // The fault report prints the plain number: 1000 at the upper limit gets no "≥", unlike in the
    // biochemistry view.
    QCOMPARE(f.at(0), "ALT#" + AnalyzeResult::getResultStr("ALT", 1000, 1) + "#↑#10-100#U/L");
    // A computed item does get its arrow and range on a fault report; the biochemistry view leaves
    // both blank.
    QCOMPARE(f.at(1), "A/G#" + AnalyzeResult::getResultStr("A/G", 5, 1) + "#↑#1-2#");
    QCOMPARE(f.size(), 2);

    // Pairs of bits show which one wins: 0x4000 alone is "0235", but together with 0x40000 the
    // code is "0232". The low bits 0x10 and 0x1 give no code at all.
    const QList<QPair<int, QString>> order = {{0x20 | 0x20000000, "0210"},
                                              {0x40000 | 0x4000, "0232"},
                                              {0x4000, "0235"},
                                              {0x20000000, "0238"},
                                              {0x10 | 0x1, ""}};
    for (const auto& [bits, code] : order)
        QCOMPARE(StoredReport::faultCode(bits), code);
}

void TstReportText::receiptTitles_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    // Chinese titles break after nine characters. Twenty leave two for the third line, which is
    // centred with (9 - 2) / 2 = 3 full-width blanks, rounded down.
    const QString zh = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
    QTest::newRow("Chinese, 20") << 1 << zh
                                 << QStringList{"   " + zh.mid(0, 9), "   " + zh.mid(9, 9),
                                                "   　　　" + zh.mid(18)};
    // English titles break after twenty characters. Of these 45, five remain, indented by (20 - 5)
    // / 2 = 7 blanks on top of the two that start every line.
    const QString en = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs");
    QTest::newRow("English, 45") << 2 << en
                                 << QStringList{"  " + en.mid(0, 20), "  " + en.mid(20, 20),
                                                "  " + QString(7, ' ') + en.mid(40)};
    // Twelve blanks before six letters is what centring in 30 columns gives, (30 - 6) / 2; a width
    // of twenty, as for English, would give seven.
    QTest::newRow("German, short")
        << 7 << "Praxis" << QStringList{"  " + QString(12, ' ') + "Praxis"};
    QTest::newRow("empty") << 1 << "" << QStringList{};
}

void TstReportText::receiptTitles()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QCOMPARE(ReceiptLines::titleLines(title, language), lines);
}

void TstReportText::receiptItemLines()
{
    // The fields are padded to fixed widths: name 15, value 9, flag 5, range 11. "ALT" thus takes
    // twelve blanks and "≥1000" four. The unit closes the line unpadded.
    QCOMPARE(ReceiptLines::itemLine({"ALT", "≥1000", "↑", "10-100", "U/L"}),
             "ALT" + QString(12, ' ') + "≥1000" + QString(4, ' ') + "↑" + QString(4, ' ') +
                 "10-100" + QString(5, ' ') + "U/L");
    // The Greek letter in the unit is replaced by a plain "u" on the receipt; the last six
    // characters are the whole unit.
    QCOMPARE(ReceiptLines::itemLine({"GLDH", "12", " ", "1-8", "μkat/L"}).right(6),
             QStringLiteral("ukat/L"));

    // Chinese names: eight characters print as two lines, the last two first.
    AnalyzeResult record = patient();
    record.setTestDB({bio("ALT", 50, 10, 100, 1000, "μkat/L")});
    ReportText::View report;
    // The header is filled by position, so the values follow the member order from species to
    // fault code. Inserting or moving a member means changing this list too.
    report.header = {"狗", "Rex", "", "P", "雌性", "2 月", "Serum", "2026-03-04 09:05",
                     " ",  "13",  ""};
    report.items = {{"一二三四五六七八", "50", " ", "10-100", "μkat/L"}};
    const ReceiptLines::Receipt r = ReceiptLines::biochemistry(report, record, {}, 1, "", 0);
    // The long name makes one list entry that contains a line break, so an entry is not always one
    // printed line. The search goes by "七八", the part printed first.
    const auto found = std::find_if(r.lines.begin(), r.lines.end(),
                                    [](const QString& l) { return l.startsWith("七八"); });
    QVERIFY(found != r.lines.end());
    const QString line = *found;
    QVERIFY2(line.startsWith("七八\n一二三四五六   50"), qPrintable(line));
    QVERIFY(line.endsWith("ukat/L\n"));
}

// What goes into which list, by language and record kind; unchecked items
// are left out.
void TstReportText::receiptOfStoredRecords()
{
    AnalyzeResult record = patient();
    record.setPanelID("50");
    record.setTestDB({bio("ALT", 50), bio("AST", 20)});
    QMap<QString, QString> names;
    const ReportText::View report = StoredReport::biochemistryView(record, 7, 1, names);

    // Only the first box is checked, so AST drops out. Language 7 delivers item and foot lines in
    // lists of their own.
    const ReceiptLines::Receipt de =
        ReceiptLines::biochemistry(report, record, {true, false}, 7, "Praxis", 1);
    QCOMPARE(de.itemLines.size(), 1);
    QVERIFY(de.itemLines.at(0).startsWith("ALT"));
    QCOMPARE(de.footLines.size(), 6);
    QCOMPARE(de.footLines.at(0), QString(32, '-'));
    QVERIFY(de.lines.contains(view("      　        演示用检测结果")));
    // contains() on a string list compares whole entries, so "0-0" has to be an entry by itself
    // and not part of an item line.
    QVERIFY(de.lines.contains(QStringLiteral("0-0")));
    QVERIFY(de.lines.contains(view("主人姓名: %1").arg(QString())));

    const ReceiptLines::Receipt en =
        ReceiptLines::biochemistry(report, record, {false, false}, 2, "Praxis", 1);
    // For English the separate lists stay empty and everything goes into the general one, with
    // rules of 47 dashes instead of the 32 in the German foot.
    QVERIFY(en.itemLines.isEmpty() && en.footLines.isEmpty());
    QCOMPARE(en.lines.count(QString(47, '-')), 2);
    // Joining first makes this a substring search, so "ALT" is ruled out anywhere in the text and
    // not just as a whole entry.
    QVERIFY(!en.lines.join('\n').contains("ALT"));
    QCOMPARE(en.lines.last(), view("本次检验结果仅对该样本负责"));

    // Immune: result lines, then the explanation with three or four bands.
    AnalyzeResult immune = patient();
    immune.setImmTestDB({imm("FeLV Ag", 1.5), imm("cCRP", 15)});
    const StoredReport::ImmuneView immView = StoredReport::immuneView(immune, 1, 1, names);
    const QStringList lines = ReceiptLines::immune(immView, 1, "").lines;
    const int felv = lines.indexOf(view("%1结果的解释").arg("FeLV Ag"));
    const int crp = lines.indexOf(view("%1结果的解释").arg("cCRP"));
    // One heading and three bands make four entries from one explanation to the next, so the empty
    // fourth FeLV Ag band must not print as a line.
    QVERIFY(felv > 0 && crp == felv + 4);
    // The range is padded to 15 columns: seven characters and eight blanks here.
    QCOMPARE(lines.at(felv + 1), "<1ng/mL" + QString(8, ' ') + "阴性");
    QCOMPARE(lines.at(crp + 4), ">50mg/L" + QString(8, ' ') + "重度感染");
    QCOMPARE(lines.at(crp + 5), QString(47, '-'));
    QVERIFY(lines.contains(view("检测卡批号: %1").arg("13-2603-7")));
    QVERIFY(!lines.contains(view("      　        生化检验报告单")));
    QCOMPARE(lines.first(), QString(16, ' ') + "免疫检验报告单");
    // The code-page languages print ">=" for "≥".
    immune.setImmTestDB({imm("CPV", 60, {1, 10, 25})});
    // CPV at 60 is above its report limit and would read "≥50". Replacing "≤" lengthens the range
    // to the eight characters "<=1ug/mL", and the seven blanks expected below show that padding is
    // done after the replacement.
    const ReceiptLines::Receipt pl =
        ReceiptLines::immune(StoredReport::immuneView(immune, 8, 1, names), 8, "");
    QVERIFY(pl.lines.contains(view("检验结果：%1%2").arg(">=50", "ng/mL")));
    QVERIFY(pl.lines.contains("<=1ug/mL" + QString(7, ' ') + view("阴性")));
    QCOMPARE(pl.footLines.size(), 6);
    // A test without a band table keeps its unit on its result line.
    immune.setImmTestDB({imm("XYZ", 3)});
    const QStringList bare =
        ReceiptLines::immune(StoredReport::immuneView(immune, 1, 1, names), 1, "").lines;
    QVERIFY2(bare.contains(view("检验结果：%1%2").arg("3", "ng/mL")), qPrintable(bare.join('\n')));
}

// The bar is dropped whenever the value is capped, missing, computed or without a reference range;
// a plain value inside or outside its range keeps it.
void TstReportText::a4Results_data()
{
    QTest::addColumn<TestDB>("test");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bar");
    const auto fmt = [](const char* name, double v) {
        return AnalyzeResult::getResultStr(name, v, 1);
    };
    QTest::newRow("at the upper limit") << bio("ALT", 1000) << "≥1000" << false;
    QTest::newRow("cCRP at its limit") << bio("cCRP", 200, 0, 10, 200) << fmt("cCRP", 200) << true;
    QTest::newRow("cCRP above") << bio("cCRP", 201, 0, 10, 200) << ">200" << false;
    QTest::newRow("pH 7.2") << bio("pH", 7.2, 7.3, 7.5, 8) << "≤7.20" << false;
    QTest::newRow("pH 7.7") << bio("pH", 7.7, 7.3, 7.5, 8) << "≥7.70" << false;
    // The upper limit is tested before the fixed pH end: 8 prints "≥8", not "≥7.70".
    QTest::newRow("pH at its limit first") << bio("pH", 8, 7.3, 7.5, 8) << "≥8" << false;
    QTest::newRow("pH 7.4") << bio("pH", 7.4, 7.3, 7.5, 8) << fmt("pH", 7.4) << true;
    QTest::newRow("APTT 0") << bio("APTT", 0, 10, 20, 100) << "---" << false;
    // APTT ignores the upper limit: 500 against 100 prints as it is and keeps its bar.
    QTest::newRow("APTT uncapped") << bio("APTT", 500, 10, 20, 100) << fmt("APTT", 500) << true;
    QTest::newRow("computed") << bio("A/G", 1.5, 1, 2, 10) << fmt("A/G", 1.5) << false;
    // A computed item never has a bar, but its value is still capped once a limit is given.
    QTest::newRow("computed at its limit") << bio("A/G", 10, 1, 2, 10) << "≥10" << false;
    // An upper limit of 0 counts as none. Otherwise 2.24 would be at or above it and print as
    // "≥0".
    QTest::newRow("computed without limits")
        << bio("AST/ALT", 2.24, 0, 0, 0) << fmt("AST/ALT", 2.24) << false;
    QTest::newRow("no range held") << bio("ALT", 50, 0, 0) << fmt("ALT", 50) << false;
}

void TstReportText::a4Results()
{
    QFETCH(TestDB, test);
    QFETCH(QString, text);
    QFETCH(bool, bar);
    const A4Rules::BiochemistryResult r = A4Rules::biochemistryResult(test, 1);
    QCOMPARE(r.text, text);
    QCOMPARE(r.bar, bar);
}

// The reference range spans x 1600 to 1900, so 55, halfway from 10 to 100, lands on 1750. Values
// above it run from 1935 to 2015 in Chinese or 2065 in English, values below it from 1565 down to
// 1450 or 1400.
void TstReportText::a4Markers_data()
{
    QTest::addColumn<TestDB>("test");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("colour");
    const int black = int(A4Rules::MarkerColour::Black);
    const int blue = int(A4Rules::MarkerColour::Blue);
    const int amber = int(A4Rules::MarkerColour::Amber);
    QTest::newRow("at L") << bio("ALT", 10) << 1 << 1600 << black;
    QTest::newRow("at H") << bio("ALT", 100) << 2 << 1900 << black;
    QTest::newRow("middle") << bio("ALT", 55) << 1 << 1750 << black;
    // Positions are cut, not rounded: 899.99 / 900 of the 80 steps is just under 80, so 1935 plus
    // that gives 2014 and not 2015.
    QTest::newRow("under Hr, zh") << bio("ALT", 999.99) << 1 << 2014 << blue;
    QTest::newRow("under Hr, en") << bio("ALT", 999.99) << 2 << 2064 << blue;
    // The position has to be limited before it becomes an int, since converting a double outside
    // the int range is undefined. The 1e300 row makes that order matter.
    QTest::newRow("far above, zh") << bio("APTT", 1e12, 10, 20, 100) << 1 << 2015 << blue;
    QTest::newRow("far above, en") << bio("APTT", 1e300, 10, 20, 100) << 2 << 2065 << blue;
    QTest::newRow("below Lr, zh") << bio("ALT", 1, 10, 100, 1000, "U/L", 5) << 1 << 1450 << amber;
    QTest::newRow("below Lr, en") << bio("ALT", 1, 10, 100, 1000, "U/L", 5) << 2 << 1400 << amber;
    // 7.5 is half of the way from 10 down to 5. Half of the 165 steps is 82.5, and 1565 - 82.5 =
    // 1482.5 is cut to 1482.
    QTest::newRow("half way down")
        << bio("ALT", 7.5, 10, 100, 1000, "U/L", 5) << 2 << 1482 << amber;
    // Equal limits would divide by zero. The marker then rests at the start of its zone: 1600
    // here, 1935 above the range and 1565 below it in the next two rows.
    QTest::newRow("L equals H") << bio("ALT", 10, 10, 10) << 1 << 1600 << black;
    QTest::newRow("Hr equals H") << bio("ALT", 150, 10, 100, 100) << 1 << 1935 << blue;
    QTest::newRow("L equals Lr") << bio("ALT", 5, 10, 100, 1000, "U/L", 10) << 2 << 1565 << amber;
}

void TstReportText::a4Markers()
{
    QFETCH(TestDB, test);
    QFETCH(int, language);
    QFETCH(int, x);
    QFETCH(int, colour);
    const A4Rules::Marker m = A4Rules::marker(test, language);
    QCOMPARE(m.x, x);
    QCOMPARE(int(m.colour), colour);
    // The immune page caps only cProg and cTT4 strictly; the report text
    // caps SDMA strictly as well.
    QCOMPARE(A4Rules::immuneResult(imm("SDMA", 50)), QStringLiteral("≥50"));
    // At exactly 128 a strict cap leaves the number plain, while SDMA at exactly 50 has already
    // become "≥50" on this page.
    QCOMPARE(A4Rules::immuneResult(imm("cTT4", 128)), QStringLiteral("128"));
    QCOMPARE(A4Rules::immuneResult(imm("cProg", 0.5)), QStringLiteral("<1"));
    // cProg prints no reference range, although the helper sets one of 0.5 to 50.
    QCOMPARE(A4Rules::immuneRange(imm("cProg", 3)), QString());
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstReportText)
#include "tst_reporttext.moc"
