// The immune report without a screen: interpretation bands at and around
// their cut-offs, default cut-offs, fault lines, the stored test value, the
// two record strings and the thermal print lines made of them.

#include "config/interfacelanguage.h"
#include "export/immanalytes.h"
#include "export/immreport.h"
#include "export/recordwords.h"
#include "export/storedreport.h"

#include <QtTest>

#include <cmath>

namespace {

// Looks texts up in the dialog's translation context. Expected texts pass through the same lookup
// as the report's, so the comparisons do not depend on whether a translation is loaded.
QString tip(const char* text)
{
    return QCoreApplication::translate("ImmCheckResultDialog", text);
}

// Builds a test value as a record would hold it. Reporting limits come from the analyte table, and
// an empty cut-off list is replaced by the defaults. For a name outside the table there is no
// analyte, so the limits keep their initial values and a test that needs them must set them
// itself.
ImmTestDB value(const QString& name, double result, QVector<double> cutoffs = {})
{
    ImmTestDB test;
    test.name = name;
    const ImmAnalytes::Analyte* analyte = ImmAnalytes::byName(name);
    if (analyte) {
        test.lowerLimit = analyte->reportLow;
        test.upperLimit = analyte->reportHigh;
    }
    test.refLow = 0.5;
    test.refHigh = 50;
    test.unit = QStringLiteral("mg/L");
    test.value = result;
    test.cutoffs = cutoffs.isEmpty() ? ImmAnalytes::defaultCutoffs(analyte) : cutoffs;
    return test;
}

// Wraps one test value in a record with a fixed patient, time and card identity; the print tests
// look for these literals again.
AnalyzeResult recordOf(const ImmTestDB& test)
{
    AnalyzeResult record;
    record.setPatientSpecies(QStringLiteral("狗"));
    record.setPetName(QStringLiteral("Rex"));
    record.setMasterName(QStringLiteral("Li"));
    record.setPatientId(QStringLiteral("P-9"));
    record.setPatientSex(QStringLiteral("male"));
    record.setPatientAge(730);
    record.setswatchType(QStringLiteral("Serum"));
    record.setDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    record.setDiscType(QStringLiteral("A1B2C3-9-H1-01-260307-12"));
    record.setImmTestDB({test});
    return record;
}

// An entry's texts in print order: name, value, tip, four band rows
// (range, label; empty where there is none) and the unit.
QStringList entryTexts(const ImmReport::TestEntry& entry)
{
    // The list has twelve texts whatever the test: three heads, four pairs and the unit.
    // value(row) gives an empty band past the end, so an entry with three bands or none can be
    // compared in the same way, with its bands at 3 to 10 and the unit at 11.
    QStringList texts = {entry.name, entry.value, entry.tip};
    for (int row = 0; row < 4; ++row)
        texts << entry.bands.value(row).range << entry.bands.value(row).label;
    return texts << entry.unit;
}

// The table of display names by analyte code, as testReport() takes it. Tests that pass {} instead
// get the code itself as the name.
QMap<QString, QString> chineseNames()
{
    QMap<QString, QString> names;
    AnalyzeResult::setimmchinesename(names);
    return names;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    // Some tests switch the language through a static setting, so it is put back to 1 before each
    // test and each data row.
    void init() { InterfaceLanguage::set(1); }

    void bands_data();
    void bands();
    void cutoffLists_data();
    void cutoffLists();
    void testNames();
    void faultLines_data();
    void faultLines();
    void storedValue_data();
    void storedValue();
    void valueTexts_data();
    void valueTexts();
    void ageAndSex_data();
    void ageAndSex();
    void testRecord();
    void recordBandsAndPageBandsKeepTheirWords();
    void chineseNames_data();
    void chineseNames();
    void patientRecord();
    void shortEntryIsNeverReadPastItsEnd();
    void resultPrint_data();
    void resultPrint();
    void errorPrint();
    void receiptOfTypedFields_data();
    void receiptOfTypedFields();
};

void TestReport::bands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The values sit on and just beside the cut-offs, because an edge does not fall to the same
    // side everywhere. With cCRP's 10, 20 and 50, the value 10 is already in the second band and
    // 20 in the third, but 50 is still in the third and 50.01 opens the fourth. For CPV, 1 is
    // still in the first band.
    const struct
    {
        const char* name;
        double value;
        const char* text;
    } rows[] = {
        {"cCRP", 9.99, "正常"},
        {"cCRP", 10, "轻度感染"},
        {"cCRP", 20, "中度感染"},
        {"cCRP", 50, "中度感染"},
        {"cCRP", 50.01, "重度感染"},
        {"fSAA", 1.9, "正常"},
        {"fSAA", 60, "严重感染"},
        {"CDV-Ab", 19.9, "阴性"},
        {"CDV-Ab", 20, "抗体水平低"},
        {"CDV-Ab", 64, "抗体水平中等"},
        {"CDV-Ab", 128, "抗体水平高"},
        {"CPV", 1, "阴性"},
        {"CPV", 1.01, "弱阳性"},
        {"CPV", 10, "阳性"},
        {"CPV", 25, "强阳性"},
        {"CDV", 5, "阴性"},
        {"CDV", 14.9, "弱阳性"},
        {"CDV", 15, "阳性"},
        {"FHV", 1, "阴性"},
        {"FHV", 10, "阳性"},
        {"FHV", 10.01, "强阳性"},
        {"cProg", 4.9, "乏情期"},
        {"cProg", 32, "发情期"},
        {"cProg", 33, "间情期"},
        {"cPL", 150, "偏高"},
        {"cTT4", 12, "低"},
        {"cTT4", 26, "正常"},
        {"SDMA", 13.9, "阴性"},
        {"SDMA", 14, "疑似"},
        {"SDMA", 20, "疑似"},
        {"SDMA", 20.5, "阳性"},
        {"COR", 19.9, "低"},
        {"COR", 60, "正常"},
        {"COR", 60.01, "高"},
        {"FeLV Ag", 2, "疑似"},
        {"cNT-proBNP", 2301, "阳性"},
    };
    // The row name joins analyte and value, as in "cCRP 9.99", so a failure names the edge that
    // moved.
    for (const auto& row : rows)
        QTest::addRow("%s %g", row.name, row.value) << row.name << row.value << tip(row.text);
}

void TestReport::bands()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QString, text);
    QVector<double> cutoffs;
    // The list goes in empty and is filled by the call, so the tip has to be asked for before the
    // cut-offs are compared on the next line.
    QCOMPARE(ImmReport::Getresulttip(value, name, cutoffs), text);
    QCOMPARE(cutoffs, ImmAnalytes::defaultCutoffs(ImmAnalytes::byName(name)));
}

// "given" is what the card brings and "used" what the list must hold after the call.
// Getresulttip() replaces a list it cannot use.
void TestReport::cutoffLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<double>>("given");
    QTest::addColumn<QVector<double>>("used");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A default list has six places: three cut-offs followed by three zeros.
    const QVector<double> crp = {10, 20, 50, 0, 0, 0};
    // The first three places decide: if all of them are 0 the list counts as not set, whatever
    // stands in the fourth. With the defaults 10, 20 and 50, the value 15 lies in the second band.
    QTest::newRow("zeros then 7: defaults")
        << "cCRP" << QVector<double>{0, 0, 0, 7} << crp << 15.0 << tip("轻度感染");
    // Fewer than three entries cannot mark off four bands, so the list is replaced as a whole and
    // not filled up.
    QTest::newRow("two entries: defaults")
        << "cCRP" << QVector<double>{1, 2} << crp << 15.0 << tip("轻度感染");
    // One cut-off other than 0 is enough to keep the list. 0.5 is not below either 0 and not above
    // 1, which makes it the third text.
    QTest::newRow("0, 0, 1 is used")
        << "cCRP" << QVector<double>{0, 0, 1} << QVector<double>{0, 0, 1} << 0.5 << tip("中度感染");
    // The list is used in the order given, without sorting. 45 is not below 10 or 40 and is above
    // 20, so the fourth text is chosen; the third would need a value of at least 40 that is not
    // above 20.
    QTest::newRow("unsorted: text 3 never")
        << "cCRP" << QVector<double>{10, 40, 20} << QVector<double>{10, 40, 20} << 45.0
        << tip("重度感染");
    // Without an analyte there are no defaults to fall back on: the list is emptied and there is
    // no text.
    QTest::newRow("unknown name, unusable list")
        << "XYZ" << QVector<double>{0, 0, 0} << QVector<double>{} << 5.0 << QString();
    // A NaN fails every comparison and could slip through to the last band; it must give no text
    // at all. The list, being usable, stays as it was.
    QTest::newRow("not a number") << "cCRP" << crp << crp << std::nan("") << QString();
}

void TestReport::cutoffLists()
{
    QFETCH(QString, name);
    QFETCH(QVector<double>, given);
    QFETCH(QVector<double>, used);
    QFETCH(double, value);
    QFETCH(QString, text);
    // given is passed by reference and rewritten in place, which the next line checks.
    QCOMPARE(ImmReport::Getresulttip(value, name, given), text);
    QCOMPARE(given, used);
}

void TestReport::testNames()
{
    QCOMPARE(ImmReport::gettestname(1), QStringLiteral("cCRP"));
    QCOMPARE(ImmReport::gettestname(22), QStringLiteral("FeLV Ag"));
    // Indexes run from 1 to 22; one step outside at either end gives an empty name.
    QCOMPARE(ImmReport::gettestname(0), QString());
    QCOMPARE(ImmReport::gettestname(23), QString());
    // Holds the whole table to its shape: six places per analyte, the last three 0. Code that
    // reads the first three cut-offs can rely on it.
    for (int index = 1; index <= 22; ++index) {
        const QVector<double> defaults = ImmAnalytes::defaultCutoffs(ImmAnalytes::byIndex(index));
        QCOMPARE(defaults.size(), 6);
        QCOMPARE(defaults.mid(3), QVector<double>({0, 0, 0}));
    }
    QCOMPARE(ImmAnalytes::defaultCutoffs(ImmAnalytes::byIndex(13)),
             QVector<double>({150, 400, 600, 0, 0, 0}));
}

// The mask may have several bits set, but one line at most is printed. The rows pin which bit
// wins, which masks give no line, and how language and machine type change the wording.
void TestReport::faultLines_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("machineType");
    QTest::addColumn<QString>("line");
    // The address is handed in by the caller; of these rows just the one for mask 16 expects to
    // find it in its line.
    const QString mail = QStringLiteral("care@example.org");
    // 3 is 1 + 2. Alone they give 0401 and 0402, and together the lower bit wins.
    QTest::newRow("3 gives 0401") << 3 << 1 << 0
                                  << "0401 通讯指令故障。请重启免疫设备，重新连接USB数据线。";
    // This bit has no line of its own, so a mask that is not 0 can still give an empty text.
    QTest::newRow("4 alone: none") << 4 << 1 << 0 << QString();
    QTest::newRow("0: none") << 0 << 2 << 0 << QString();
    // 40 is 8 + 32. The bit 32 alone gives 0407, so here too the lower bit decides.
    QTest::newRow("40 gives 0405") << 40 << 1 << 0 << "0405 样本异常，请更换检测卡重新检测。";
    QTest::newRow("2, Chinese")
        << 2 << 1 << 1
        << "0402 通讯线或USB接口故障。请重新连接USB数据线，如重复报错请联系官微《Vextal客户服务中心"
           "》。";
    QTest::newRow("1, English") << 1 << 2 << 0 << tip("0401 通讯故障");
    QTest::newRow("2, English") << 2 << 2 << 0 << tip("0402 通讯线已断开，请重新连接");
    QTest::newRow("16, own brand, with the mail")
        << 16 << 2 << 0 << "0406 " + tip("请联系当地经销商或%1").arg(mail);
    QTest::newRow("32, dealer brand") << 32 << 6 << 1 << "0407 " + tip("请联系当地经销商");
}

void TestReport::faultLines()
{
    QFETCH(int, mask);
    QFETCH(int, language);
    QFETCH(int, machineType);
    QFETCH(QString, line);
    QCOMPARE(
        ImmReport::Geterrcontent(mask, language, machineType, QStringLiteral("care@example.org")),
        line);
}

// Rounding of the run's value to the card's number of decimals before it is stored.
void TestReport::storedValue_data()
{
    QTest::addColumn<int>("project");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("run");
    QTest::addColumn<double>("stored");
    // 0.004 rounds to 0.00 and has to stay 0; it is not lifted to the smallest value that two
    // decimals can show.
    QTest::newRow("cCRP 0.004 at two decimals: 0, no made-up value") << 1 << 2 << 0.004 << 0.0;
    QTest::newRow("cCRP exactly 0.01 stays") << 1 << 2 << 0.01 << 0.01;
    QTest::newRow("cTT4 0.004 at three decimals") << 17 << 3 << 0.004 << 0.004;
    QTest::newRow("one decimal") << 8 << 1 << 0.04 << 0.0;
    // 0.125 is exact in binary and so a true tie. It goes to the even digit, 0.12, where rounding
    // half up would give 0.13.
    QTest::newRow("tie rounds as printf does") << 1 << 2 << 0.125 << 0.12;
    QTest::newRow("no decimals") << 13 << 0 << 412.6 << 413.0;
}

// Turns a card and a run value into the stored test value, then checks what is taken from the card
// and what from the analyte table.
void TestReport::storedValue()
{
    QFETCH(int, project);
    QFETCH(int, decimals);
    QFETCH(double, run);
    QFETCH(double, stored);
    ImmCodeInfo card;
    card.projectindex = project;
    card.decimals = decimals;
    // An arbitrary number that must come out as rangeType.
    card.dbint = 7;
    card.unit = QStringLiteral("mg/L");
    card.dbvalue1 = 0.5;
    card.dbvalue2 = 50;
    // Three zeros count as no cut-offs, so the analyte's defaults are expected in their place.
    card.cutoffs = {0, 0, 0};
    const ImmTestDB test = ImmReport::testValue(card, run);
    QCOMPARE(test.value, stored);
    QCOMPARE(test.name, ImmAnalytes::name(project));
    QCOMPARE(test.lowerLimit, ImmAnalytes::byIndex(project)->reportLow);
    QCOMPARE(test.upperLimit, ImmAnalytes::byIndex(project)->reportHigh);
    QCOMPARE(test.rangeType, 7);
    QCOMPARE(test.refHigh, 50.0);
    QCOMPARE(test.cutoffs, ImmAnalytes::defaultCutoffs(ImmAnalytes::byIndex(project)));
    // Usable cut-offs from the card are taken as they are, and not padded with zeros to six
    // places.
    card.cutoffs = {1, 2, 3};
    QCOMPARE(ImmReport::testValue(card, run).cutoffs, QVector<double>({1, 2, 3}));
}

// How a value at or beyond the reporting limits is written. The upper limit itself is the edge
// case, as analytes differ there.
void TestReport::valueTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("result");
    QTest::addColumn<QString>("text");
    // For cCRP the limit 200 already counts as beyond, so 200 and 250 print the same text.
    QTest::newRow("cCRP at its upper limit: ≥") << "cCRP" << 200.0 << "≥200";
    QTest::newRow("cCRP above") << "cCRP" << 250.0 << "≥200";
    QTest::newRow("cCRP inside") << "cCRP" << 12.5 << "12.5";
    // For SDMA the limit 50 is still a measured value; the sign appears above it, and is ">"
    // instead of "≥".
    QTest::newRow("SDMA at its upper limit: the value") << "SDMA" << 50.0 << "50";
    QTest::newRow("SDMA above: >") << "SDMA" << 50.5 << ">50";
    // Below the lower limit the limit is printed with "<", so 0.3 becomes "<0.5". A value equal to
    // the lower limit is printed as it is, as the next row shows.
    QTest::newRow("below the lower limit") << "CPV" << 0.3 << "<0.5";
    QTest::newRow("at the lower limit: the value") << "COR" << 10.0 << "10";
    QTest::newRow("CPV-Ab above") << "CPV-Ab" << 700.0 << "≥640";
}

void TestReport::valueTexts()
{
    QFETCH(QString, name);
    QFETCH(double, result);
    QFETCH(QString, text);
    QCOMPARE(ImmReport::valueText(value(name, result)), text);
}

// Ages are kept in days and shown in the largest unit that fits: 730 = 2 * 365 gives years, 60 = 2
// * 30 gives months, and 45 is no whole number of months and stays in days. 0 is shown in years,
// and -1 means not given and shows nothing.
void TestReport::ageAndSex_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("text");
    QTest::newRow("730 days") << 730
                              << "2 " + QCoreApplication::translate("ResultOutputDialog", "岁");
    QTest::newRow("60 days") << 60
                             << "2 " + QCoreApplication::translate("ResultOutputDialog", "月");
    QTest::newRow("45 days") << 45
                             << "45 " + QCoreApplication::translate("ResultOutputDialog", "天");
    QTest::newRow("0") << 0 << "0 " + QCoreApplication::translate("ResultOutputDialog", "岁");
    QTest::newRow("not given") << -1 << QString();
}

// The age reaches paper by two roads, from a stored record and from the patient entered for a
// test. Both must give the same text.
void TestReport::ageAndSex()
{
    QFETCH(int, age);
    QFETCH(QString, text);
    AnalyzeResult record = recordOf(value("cCRP", 12));
    record.setPatientAge(age);
    PatientInfo patient;
    patient.setAge(age);
    QCOMPARE(ImmReport::testReport(record, 1, 1, {}).patient.age, text);
    QCOMPARE(ImmReport::patientFields(patient, record).age, text);
}

void TestReport::testRecord()
{
    // 250 is above cCRP's upper limit of 200, so the value is printed as "≥200" while the tip
    // still comes from the bands.
    const AnalyzeResult record = recordOf(value("cCRP", 250));
    const ImmReport::TestReport report = ImmReport::testReport(record, 1, 1, {});
    const ImmReport::PatientFields& p = report.patient;
    QCOMPARE(report.tests.size(), 1);
    QCOMPARE(QStringList({p.species, p.petName, p.ownerName, p.patientId}),
             QStringList({"狗", "Rex", "Li", "P-9"}));
    QCOMPARE(p.testTime, QStringLiteral("2026-03-04 09:05"));
    QCOMPARE(p.cardIdentity, QStringLiteral("A1B2C3-9-H1-01-260307-12"));
    // Each cut-off stands in two neighbouring ranges, 10, 20 and 50 here, with the unit written
    // right behind the number.
    QCOMPARE(entryTexts(report.tests.at(0)),
             QStringList({"cCRP", "≥200", tip("重度感染"), "<10mg/L", tip("正常"), "10-20mg/L",
                          tip("轻度感染"), "20-50mg/L", tip("中度感染"), ">50mg/L", tip("重度感染"),
                          "mg/L"}));
    // Language 2 puts the day first: 4 March becomes 04/03/2026.
    QCOMPARE(ImmReport::testReport(record, 2, 1, {}).patient.testTime,
             QStringLiteral("04/03/2026 09:05"));

    // Three-row analytes leave row 4 empty; the antibody group says ≥.
    const QStringList cor =
        entryTexts(ImmReport::testReport(recordOf(value("COR", 30)), 1, 1, {}).tests.at(0));
    // mid(3, 8) takes the four range and label pairs. The ranges read ng/mL although value() sets
    // mg/L: the unit of a band belongs to the analyte, not to the test value.
    QCOMPARE(
        cor.mid(3, 8),
        QStringList({"<20ng/mL", tip("肾上腺皮质功能异常，结合其它检查仪器判断"), "20-60ng/mL",
                     tip("正常"), ">60ng/mL",
                     tip("肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断"), "", ""}));
    QCOMPARE(ImmReport::testReport(recordOf(value("CPV-Ab", 30)), 1, 1, {})
                 .tests.at(0)
                 .bands.at(3)
                 .range,
             QStringLiteral("≥160IU/L"));
}

// Printed record and page use separate band tables whose wording differs for some analytes, COR
// for one. The test pins the third row of both so that neither is brought into line with the other
// by accident.
void TestReport::recordBandsAndPageBandsKeepTheirWords()
{
    // "%1" in the page texts is the place for the cut-off. pageLines is the number of page rows,
    // which is 3 or 4 depending on the analyte.
    const struct
    {
        const char* name;
        const char* record3;
        const char* page3;
        int pageLines;
    } rows[] = {
        {"cNT-proBNP", "建议对心功能进一步检查", ">%1pmol/L 阳性", 3},
        {"fNT-proBNP", "建议对心功能进一步检查", ">%1pmol/L 阳性", 3},
        {"COR", "肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断",
         ">%1ng/mL 肾上腺皮质功能异常，建议结合临床症状和其它检查结果进一步判断", 3},
        {"CDV", "阳性", "≥%1ug/mL 阳性", 3},
        {"FHV", "强阳性", ">%1ug/mL 强阳性", 3},
        {"CPV", "阳性", "≥%1ug/mL 阳性", 4},
    };
    for (const auto& row : rows) {
        const ImmAnalytes::RecordBand* record = ImmAnalytes::recordBands(row.name);
        // Checked before record[2] is read, as a name without bands gives a null pointer.
        QVERIFY(record);
        QCOMPARE(QString::fromUtf8(record[2].label), QString::fromUtf8(row.record3));
        int count = 0;
        const ImmAnalytes::PageBand* page = ImmAnalytes::pageBands(row.name, count);
        QVERIFY(page);
        QCOMPARE(count, row.pageLines);
        QCOMPARE(QString::fromUtf8(page[2].text), QString::fromUtf8(row.page3));
    }
    // Starts at -1 so that the 0 below proves the call writes the count even when it finds
    // nothing. The lookup minds case: "ccrp" is not "cCRP".
    int count = -1;
    QVERIFY(!ImmAnalytes::pageBands(QStringLiteral("ccrp"), count));
    QCOMPARE(count, 0);
    // All 22 analytes have an entry in both tables, so a new index needs its rows in both.
    for (int index = 1; index <= 22; ++index) {
        QVERIFY(ImmAnalytes::recordBands(ImmAnalytes::name(index)));
        QVERIFY(ImmAnalytes::pageBands(ImmAnalytes::name(index), count));
    }
}

// The Chinese name is shown for language 1 with print type 0; changing either one brings back the
// code.
void TestReport::chineseNames_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("printType");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Chinese, print type 0") << 1 << 0 << "犬C-反应蛋白";
    QTest::newRow("Chinese, print type 1") << 1 << 1 << "cCRP";
    QTest::newRow("English, print type 0") << 2 << 0 << "cCRP";
}

void TestReport::chineseNames()
{
    QFETCH(int, language);
    QFETCH(int, printType);
    QFETCH(QString, shown);
    // The :: picks the helper that fills the name table; inside the class the bare name would mean
    // this test function.
    const QStringList entry = entryTexts(
        ImmReport::testReport(recordOf(value("cCRP", 250)), language, printType, ::chineseNames())
            .tests.at(0));
    QCOMPARE(entry.at(0), shown);
    // The value and bands follow the code, not the name shown.
    QCOMPARE(entry.at(1), QStringLiteral("≥200"));
    QCOMPARE(entry.at(3), QStringLiteral("<10mg/L"));
}

// The patient entered for a test against the record: species, names, sex, age and sample type
// follow the patient, while time and card identity come from the record. recordOf() fills in
// another patient, so a field taken from the wrong side shows up.
void TestReport::patientRecord()
{
    PatientInfo patient;
    patient.setSpecies(QStringLiteral("猫"));
    patient.setPetName(QStringLiteral("Mimi"));
    patient.setSex(QStringLiteral("female"));
    patient.setSwatchType(QStringLiteral("Plasma"));
    // Has to be set before patientFields() is called, which takes no language argument.
    InterfaceLanguage::set(2);
    const ImmReport::PatientFields fields =
        ImmReport::patientFields(patient, recordOf(value("cCRP", 5)));
    QCOMPARE(fields.species, QCoreApplication::translate("QObject", "猫"));
    QCOMPARE(fields.petName, QStringLiteral("Mimi"));
    // The owner was left out and stays empty, though the record has "Li"; gaps are not filled from
    // the record. The age below behaves the same way.
    QCOMPARE(fields.ownerName, QString());
    QCOMPARE(fields.sex, QCoreApplication::translate("ResultOutputDialog", "雌性"));
    QCOMPARE(fields.age, QString());
    QCOMPARE(fields.sampleType, QStringLiteral("Plasma"));
    QCOMPARE(fields.testTime, QStringLiteral("2026-03-04 09:05"));
    QCOMPARE(fields.cardIdentity, QStringLiteral("A1B2C3-9-H1-01-260307-12"));
    // A species without a known translation is passed on as typed.
    patient.setSpecies(QStringLiteral("Ferret"));
    QCOMPARE(ImmReport::patientFields(patient, AnalyzeResult()).species, QStringLiteral("Ferret"));
}

// A test outside the band table (or with two cut-offs) has no bands: every
// reader keeps to that. A stored report's five-part entry reads the same.
void TestReport::shortEntryIsNeverReadPastItsEnd()
{
    // Fails both conditions for bands at once: the name is not in the analyte table and there are
    // two cut-offs instead of three.
    ImmTestDB unknown = value(QStringLiteral("XYZ"), 3, {1, 2});
    unknown.unit = QStringLiteral("U/L");
    // value() finds no limits for this name. With 10 as the upper limit, 3 lies inside and prints
    // as a plain number.
    unknown.upperLimit = 10;
    const ImmReport::TestReport report = ImmReport::testReport(recordOf(unknown), 1, 1, {});
    const ImmReport::TestEntry& entry = report.tests.at(0);
    QCOMPARE(QStringList({entry.name, entry.value, entry.tip, entry.unit}),
             QStringList({"XYZ", "3", "", "U/L"}));
    QVERIFY(entry.bands.isEmpty());
    // The records screen's view of the same record keeps the unit of the entry.
    QMap<QString, QString> names;
    const StoredReport::ImmuneView stored =
        StoredReport::immuneView(recordOf(unknown), 1, 1, names);
    // entryTexts() fills absent bands with empty texts, so this compares name, value, tip and unit
    // and also shows that the stored view adds no band.
    QCOMPARE(entryTexts(stored.tests.value(0)), entryTexts(entry));
    const ReceiptLines::Receipt receipt = ImmReport::resultLines(report, 1, QString());
    QVERIFY(receipt.lines.contains(tip("检验结果：%1%2").arg("3", "U/L")));
    QVERIFY(receipt.lines.contains(tip("%1结果的解释").arg("XYZ")));
    // No band lines: the footer follows the heading.
    const int heading = receipt.lines.indexOf(tip("%1结果的解释").arg("XYZ"));
    // The rule of 47 dashes opens the footer. Finding it right behind the heading shows that no
    // empty band lines were printed.
    QCOMPARE(receipt.lines.at(heading + 1), QString(47, '-'));

    // Without tests: header and footer only.
    AnalyzeResult empty = recordOf(unknown);
    // Works on the record itself through the reference returned; setImmTestDB() would not do,
    // since it adds to the entries already there.
    empty.getImmTestDB().clear();
    const ImmReport::TestReport header = ImmReport::testReport(empty, 1, 1, {});
    QVERIFY(header.tests.isEmpty());
    // One heading line, eight patient lines, a rule, then the footer of a rule and four closing
    // lines: 15.
    QCOMPARE(ImmReport::resultLines(header, 2, QString()).lines.size(), 1 + 8 + 1 + 5);
}

// The expected lines may stand anywhere in the receipt, while the count fixes its length. The sums
// in the count follow the receipt from top to bottom.
void TestReport::resultPrint_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("result");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected"); // lines that must be present
    QTest::addColumn<int>("lines");            // in `lines`; -1: not checked
    const QString title10 = QStringLiteral("安宁动物医院急诊中心部");
    // A title of ten characters does not fit on one line: nine go on the first and the tenth on a
    // second, moved in by four full-width spaces.
    QTest::newRow("language 1, ten-character title")
        << 1 << "CPV-Ab" << 700.0 << title10.left(10)
        << QStringList{"   " + title10.left(9),
                       "   " + QString(4, QChar(0x3000)) + title10.mid(9, 1),
                       "≥160IU/L" + QString(6, ' ') + tip("抗体水平高")}
        << 2 + 1 + 8 + 1 + 4 + 1 + 4 + 1 + 4;
    // Here "≥" must become ">=" both in the value and in the band ranges, since the printer's code
    // page is used.
    QTest::newRow("language 6: >= for the code page")
        << 6 << "CPV-Ab" << 700.0 << "Clinic"
        << QStringList{tip("检验结果：%1%2").arg(">=640", "mg/L"),
                       ">=160IU/L" + QString(6, ' ') + tip("抗体水平高")}
        << -1;
    // With an empty title the receipt opens with a single line, and SDMA has three bands: 1 + 8 +
    // 1 + 4 + 1 + 3 + 1 + 4 = 23 lines.
    QTest::newRow("language 2, three bands")
        << 2 << "SDMA" << 12.0 << QString() << QStringList{tip("结果提示：%1").arg(tip("阴性"))}
        << 1 + 8 + 1 + 4 + 1 + 3 + 1 + 4;
}

void TestReport::resultPrint()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(double, result);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    QFETCH(int, lines);
    InterfaceLanguage::set(language);
    const ImmReport::TestReport report =
        ImmReport::testReport(recordOf(value(name, result)), language, 1, {});
    const ReceiptLines::Receipt receipt = ImmReport::resultLines(report, language, title);
    // A receipt comes in three lists, and which of them holds the footer depends on the language,
    // so the search runs over all of them joined.
    const QStringList all = receipt.lines + receipt.itemLines + receipt.footLines;
    for (const QString& line : expected)
        QVERIFY2(all.contains(line), qPrintable(line + "\n" + all.join('\n')));
    if (lines >= 0)
        QCOMPARE(receipt.lines.size(), lines);
    // From language 5 on the footer moves to footLines with five lines, and the rules shrink from
    // 47 to 32 dashes.
    const bool codePage = language >= 5;
    QCOMPARE(receipt.footLines.size(), codePage ? 5 : 0);
    QCOMPARE(all.filter(QRegularExpression("^-+$")).first().size(), codePage ? 32 : 47);
    QVERIFY(receipt.itemLines.isEmpty());
}

// The receipt printed for a fault instead of a result: same head as a result, then the fault text
// between empty lines, then the footer.
void TestReport::errorPrint()
{
    InterfaceLanguage::set(1);
    // Filled by position: species, pet, owner, patient id, sex, age, sample type, time and card
    // identity. A field added in the middle of the struct would shift the rest.
    const ImmReport::PatientFields patient{
        "狗", "Rex", "Li", "P-9", "雄性", "2 岁", "Serum", "2026-03-04 09:05", "X-1"};
    const QString fault = ImmReport::Geterrcontent(8, 1, 0, QString());
    const QStringList lines = ImmReport::errorLines(patient, fault, 1, QString());
    QStringList wrapped;
    // The expected line breaks come from the same wrapping function, so this test checks where the
    // text is placed and not how wide it runs.
    AnalyzeResult::Change(fault, 0, wrapped);
    QVERIFY(wrapped.size() >= 1);
    // Without a report title the receipt opens with the line naming it.
    QCOMPARE(lines.first(), QString(16, ' ') + tip("免疫检验报告单"));
    QCOMPARE(lines.at(1), tip("宠物种类: %1").arg("狗"));
    QCOMPARE(lines.at(8), tip("检测卡批号: %1").arg("X-1"));
    QCOMPARE(lines.mid(9, 3), QStringList({QString(47, '-'), "  ", "  "}));
    // The fault text starts at 12: one heading line, eight patient lines, a rule and two spacer
    // lines come before it.
    QCOMPARE(lines.mid(12, wrapped.size()), wrapped);
    // Takes everything up to the end, so an extra line after the signatures would fail as well.
    QCOMPARE(lines.mid(12 + wrapped.size()),
             QStringList({"  ", "  ", QString(47, '-'), tip("报告时间：%1").arg("2026-03-04 09:05"),
                          tip("检验医师: "), tip("审核医师: ")}));
}

void TestReport::receiptOfTypedFields_data()
{
    QTest::addColumn<QString>("petName");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two analytes, bands of four and three") << "Rex"
                                                           << "Li" << QStringList{"cCRP", "COR"};
    QTest::newRow("an analyte without bands") << "Rex"
                                              << "Li" << QStringList{"XYZ"};
    // Characters such as "|" and "#" in a name must come out on paper unchanged and must not split
    // the field or move the ones behind it.
    QTest::newRow("separators typed in the names") << "Rex|Max"
                                                   << "Li#Wang" << QStringList{"cCRP"};
}

// The receipt holds every field whole and in its place, one entry per test
// in the record's order; what an operator typed is never read as structure.
void TestReport::receiptOfTypedFields()
{
    QFETCH(QString, petName);
    QFETCH(QString, owner);
    QFETCH(QStringList, names);
    AnalyzeResult record = recordOf(value(names.first(), 30));
    record.setPetName(petName);
    record.setMasterName(owner);
    // setImmTestDB() adds to the list, so after the loop the record has one entry per name, in the
    // order of names.
    for (const QString& name : names.mid(1))
        record.setImmTestDB({value(name, 30)});
    const ReceiptLines::Receipt receipt =
        ImmReport::resultLines(ImmReport::testReport(record, 1, 1, {}), 1, QString());
    const QStringList& lines = receipt.lines;
    QCOMPARE(lines.mid(1, 4),
             QStringList({tip("宠物种类: %1").arg(RecordWords::species("狗")),
                          tip("宠物昵称: %1").arg(petName), tip("主人姓名: %1").arg(owner),
                          tip("病历号: %1").arg("P-9")}));
    QCOMPARE(lines.at(8), tip("检测卡批号: %1").arg("A1B2C3-9-H1-01-260307-12"));
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(lines.at(10 + 4 * i), tip("检验项目：%1").arg(names.at(i)));
        QVERIFY(lines.contains(tip("%1结果的解释").arg(names.at(i))));
    }
    // The explanations follow once all items are printed, in the same order: with two tests the
    // first heading is at 10 + 4 * 2 = 18.
    QCOMPARE(lines.at(10 + 4 * names.size()), tip("%1结果的解释").arg(names.first()));
    // Counted from the end, as the number of band lines in between differs from analyte to
    // analyte.
    QCOMPARE(lines.at(lines.size() - 4), tip("报告时间：%1").arg("2026-03-04 09:05"));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
