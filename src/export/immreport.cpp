/*
 * Builds an immune card's stored test value and the texts reports show for it, then lays these out
 * as thermal print lines. A run's number passes through testValue, which rounds it and settles
 * limits and cut-offs; testReport later turns a record's values into entries through testEntry,
 * where valueText, Getresulttip and the band table each supply a part. resultLines prints such a
 * report, while a fault line and the block from patientFields go to errorLines. No changing state
 * is shared: language, print type and names come in as arguments.
 */
#include "export/immreport.h"

#include "common/numberformat.h"
#include "export/immanalytes.h"
#include "export/recordwords.h"

#include <QCoreApplication>

namespace ImmReport {

namespace {

// A text of the report's words, kept under the result screen's name.
QString translated(const char* text)
{
    return QCoreApplication::translate("ImmCheckResultDialog", text);
}

using ReportText::g6;

// The analytes whose value text says ">" at the upper report limit's
// excess only; the others say "≥" from the limit on.
bool strictUpperLimit(const QString& name)
{
    // Matching is exact and case-sensitive. With an upper limit of 50, a value of exactly 50 shows
    // as 50 for these names and as ≥50 for the rest.
    static const QStringList names = {"cProg", "cTT4", "cNT-proBNP", "fNT-proBNP",
                                      "COR",   "SDMA", "FeLV Ag"};
    return names.contains(name);
}

bool groupB(int language)
{
    // Must stay the same range as ReceiptLines::codePageLanguage: resultLines places the footer by
    // this test, and ReceiptLines::fitted cuts footLines to the paper only when that one holds.
    return language >= 5 && language <= 13;
}

QString dateText(const QDate& date, int language)
{
    return date.toString(language == 1 ? QStringLiteral("yyyy-MM-dd")
                                       : QStringLiteral("dd/MM/yyyy"));
}

QString bandRange(const ImmAnalytes::RecordBand& row, const QVector<double>& cutoffs)
{
    // Cut-off positions count from 0, and QVector::value gives 0 for one past the end. The pattern
    // "%1-%2" with cut 0 and cut-offs 10, 20, 30 becomes 10-20.
    if (!row.range)
        return QString();
    QString range = QString::fromUtf8(row.range);
    range.replace(QLatin1String("%1"), g6(cutoffs.value(row.cut)));
    range.replace(QLatin1String("%2"), g6(cutoffs.value(row.cut + 1)));
    return range;
}

TestEntry testEntry(const ImmTestDB& test, const QString& shownName)
{
    // A copy, because Getresulttip may overwrite the list with the analyte's defaults: the record
    // stays as stored, and the band rows below use the same list as the tip.
    QVector<double> cutoffs = test.cutoffs;
    TestEntry entry{
        shownName, valueText(test), Getresulttip(test.value, test.name, cutoffs), {}, test.unit};
    const ImmAnalytes::RecordBand* rows = ImmAnalytes::recordBands(test.name);
    if (cutoffs.size() > 2 && rows) {
        // Empty rows are appended too, so a band's position equals its table row; resultLines
        // counts rows by position and skips the blank ones.
        for (int i = 0; i < 4; ++i)
            entry.bands.append({bandRange(rows[i], cutoffs),
                                rows[i].label ? translated(rows[i].label) : QString()});
    }
    return entry;
}

// The eight patient lines of both prints. The stored species and sample
// type read in the receipt's language.
QStringList patientLines(const PatientFields& f)
{
    return {
        QCoreApplication::translate("ImmCheckResultDialog", "宠物种类: %1")
            .arg(RecordWords::species(f.species)),
        QCoreApplication::translate("ImmCheckResultDialog", "宠物昵称: %1").arg(f.petName),
        QCoreApplication::translate("ImmCheckResultDialog", "主人姓名: %1").arg(f.ownerName),
        QCoreApplication::translate("ImmCheckResultDialog", "病历号: %1").arg(f.patientId),
        QCoreApplication::translate("ImmCheckResultDialog", "宠物性别: %1").arg(f.sex),
        QCoreApplication::translate("ImmCheckResultDialog", "宠物年龄: %1").arg(f.age),
        QCoreApplication::translate("ImmCheckResultDialog", "样本类型: %1")
            .arg(RecordWords::sampleType(f.sampleType)),
        QCoreApplication::translate("ImmCheckResultDialog", "检测卡批号: %1").arg(f.cardIdentity)};
}

QString separator(int language)
{
    return QString(groupB(language) ? 32 : 47, QLatin1Char('-'));
}

} // namespace

QString gettestname(int projectIndex)
{
    return ImmAnalytes::name(projectIndex);
}

QString Getresulttip(double value, const QString& name, QVector<double>& cutoffs)
{
    const ImmAnalytes::Analyte* analyte = ImmAnalytes::byName(name);
    // The list is settled before the analyte is checked: an unusable one becomes the defaults of a
    // known name, or an empty list for an unknown one. bandText needs at least three cut-offs and
    // is called for known names only.
    if (ImmAnalytes::unusableCutoffs(cutoffs))
        cutoffs = ImmAnalytes::defaultCutoffs(analyte);
    const char* text = analyte ? ImmAnalytes::bandText(*analyte, value, cutoffs) : nullptr;
    return text ? translated(text) : QString();
}

QString Geterrcontent(int faultMask, int language, int machineType, const QString& serviceMail)
{
    struct Fault
    {
        int bit;
        const char* code;
        const char* chinese;
        const char* other; // a whole translated line; null: code and the contact line
    };
    static const Fault faults[] = {
        {1, "0401", "0401 通讯指令故障。请重启免疫设备，重新连接USB数据线。",
         QT_TRANSLATE_NOOP("ImmCheckResultDialog", "0401 通讯故障")},
        {2, "0402",
         "0402 通讯线或USB接口故障。请重新连接USB数据线，如重复报错请联系官微《Vextal客户服务中心》"
         "。",
         QT_TRANSLATE_NOOP("ImmCheckResultDialog", "0402 通讯线已断开，请重新连接")},
        {8, "0405", "0405 样本异常，请更换检测卡重新检测。", nullptr},
        {16, "0406", "0406 软件运行异常，请更换检测卡重新检测。", nullptr},
        {32, "0407", "0407 请联系官微《Vextal客户服务中心》。", nullptr},
    };
    // Table order is the priority, so a mask with several bits reports one fault: 10 is 8 + 2 and
    // gives 0402. A bit without a row, such as 4, is passed over.
    for (const Fault& fault : faults) {
        if (!(faultMask & fault.bit))
            continue;
        if (language == 1)
            return QString::fromUtf8(fault.chinese);
        if (fault.other)
            return translated(fault.other);
        const QString contact =
            machineType == 0
                ? QCoreApplication::translate("ImmCheckResultDialog", "请联系当地经销商或%1")
                      .arg(serviceMail)
                : QCoreApplication::translate("ImmCheckResultDialog", "请联系当地经销商");
        return QLatin1String(fault.code) + QLatin1Char(' ') + contact;
    }
    return QString();
}

// For an index without an analyte the name is empty, the report limits stay as ImmTestDB sets
// them, and unusable cut-offs become an empty list.
ImmTestDB testValue(const ImmCodeInfo& card, double runValue)
{
    ImmTestDB test;
    test.name = gettestname(card.projectindex);
    test.refLow = card.dbvalue1;
    test.refHigh = card.dbvalue2;
    test.unit = card.unit;
    if (const ImmAnalytes::Analyte* analyte = ImmAnalytes::byIndex(card.projectindex)) {
        test.lowerLimit = analyte->reportLow;
        test.upperLimit = analyte->reportHigh;
    }
    // Rounded by way of text, so the limits and cut-offs are later compared with the rounded
    // number: 12.346 with two decimals is kept as 12.35. A negative decimals count is taken as 0.
    test.value = NumberFormat::number(runValue, 'f', qMax(0, card.decimals)).toDouble();
    test.rangeType = card.dbint;
    test.cutoffs = card.cutoffs;
    if (ImmAnalytes::unusableCutoffs(test.cutoffs))
        test.cutoffs = ImmAnalytes::defaultCutoffs(ImmAnalytes::byIndex(card.projectindex));
    return test;
}

// With limits 5 and 50, a value of 50 gives ≥50 (plain 50 for a strict name), 4.9 gives <5, and
// exactly 5 shows as 5. The stored value itself is not clamped.
QString valueText(const ImmTestDB& test)
{
    const double r = test.value;
    if (strictUpperLimit(test.name) ? test.upperLimit < r : test.upperLimit <= r)
        return (strictUpperLimit(test.name) ? QStringLiteral(">") : QStringLiteral("≥")) +
               g6(test.upperLimit);
    if (test.lowerLimit > r)
        return QLatin1Char('<') + g6(test.lowerLimit);
    return g6(r);
}

QString speciesText(const QString& key)
{
    static const QStringList keys = {"猫",   "狗",   "马",   "奶牛", "牛",   "兔子", "大象",
                                     "山羊", "猴子", "绵羊", "猪",   "大鼠", "小鼠"};
    // The key doubles as the source text of the translation. The temporary from toUtf8 lives until
    // translate returns, so its pointer is valid for the call.
    return keys.contains(key) ? QCoreApplication::translate("QObject", key.toUtf8().constData())
                              : key;
}

TestReport testReport(const AnalyzeResult& record, int language, int printType,
                      const QMap<QString, QString>& chineseNames)
{
    TestReport report;
    // Filled by position in the order of PatientFields; the fields are all strings, so a swap
    // would compile unnoticed.
    report.patient = {record.getPatientSpecies(),
                      record.getPetName(),
                      record.getMasterName(),
                      record.getPatientId(),
                      ReportText::sexText(record.getPatientSex()),
                      ReportText::ageText(record.getPatientAge()),
                      record.getswatchType(),
                      dateText(record.getDate(), language) + QLatin1Char(' ') +
                          record.getTime().toString(QStringLiteral("hh:mm")),
                      record.getDiscType()};
    const bool chinese = language == 1 && printType == 0;
    for (const ImmTestDB& test : record.getImmTestDB()) {
        // A name missing from the map falls back to its code. The code also stays in the test
        // itself, which testEntry uses for its lookups.
        const QString shown =
            chinese && chineseNames.contains(test.name) ? chineseNames.value(test.name) : test.name;
        report.tests.append(testEntry(test, shown));
    }
    return report;
}

PatientFields patientFields(const PatientInfo& patient, const AnalyzeResult& record)
{
    return {speciesText(patient.getSpecies()),
            patient.getPetName(),
            patient.getMasterName(),
            patient.getID(),
            ReportText::sexText(patient.getSex()),
            ReportText::ageText(patient.getAge()),
            patient.getSwatchType(),
            record.getDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
                record.getTime().toString(QStringLiteral("hh:mm")),
            record.getDiscType()};
}

ReceiptLines::Receipt resultLines(const TestReport& report, int language, const QString& title)
{
    ReceiptLines::Receipt receipt;
    QStringList& lines = receipt.lines;
    // The title must come first: fitted recognises the title lines by their count at the head of
    // the list.
    lines << ReceiptLines::titleLines(title, language) << ReceiptLines::immuneReportLine(language)
          << patientLines(report.patient) << separator(language);
    for (const TestEntry& entry : report.tests) {
        QString value = entry.value;
        if (groupB(language))
            value = ReceiptLines::plainGreater(value);
        lines << QCoreApplication::translate("ImmCheckResultDialog", "检验项目：%1").arg(entry.name)
              << QCoreApplication::translate("ImmCheckResultDialog", "检验结果：%1%2")
                     .arg(value, entry.unit)
              << QCoreApplication::translate("ImmCheckResultDialog", "结果提示：%1").arg(entry.tip)
              << QStringLiteral(" ");
    }
    for (const TestEntry& entry : report.tests) {
        lines
            << QCoreApplication::translate("ImmCheckResultDialog", "%1结果的解释").arg(entry.name);
        const int rows = ImmAnalytes::isThreeBand(entry.name) ? 3 : 4;
        for (int row = 0; row < rows; ++row) {
            // An entry without bands yields empty ones here, so its heading prints with no rows
            // below it.
            const Band band = entry.bands.value(row);
            if (!band.range.isEmpty() || !band.label.isEmpty())
                lines << ReceiptLines::bandLine(band.range, band.label, language);
        }
    }
    // Group B languages keep the footer in its own list; for the others fitted returns footLines
    // uncut, so the footer has to join the body.
    QStringList& foot = groupB(language) ? receipt.footLines : receipt.lines;
    foot << separator(language)
         << QCoreApplication::translate("ImmCheckResultDialog", "报告时间：%1")
                .arg(report.patient.testTime)
         << QCoreApplication::translate("ImmCheckResultDialog", "检验医师: ")
         << QCoreApplication::translate("ImmCheckResultDialog", "审核医师: ")
         << QCoreApplication::translate("ImmCheckResultDialog", "本次检验结果仅对该样本负责");
    return ReceiptLines::fitted(receipt, language,
                                int(ReceiptLines::titleLines(title, language).size()));
}

QStringList errorLines(const PatientFields& patient, const QString& faultLine, int language,
                       const QString& title)
{
    const QString blank = QStringLiteral("  ");
    QStringList wrapped;
    AnalyzeResult::Change(faultLine, 0, wrapped);
    QStringList lines;
    lines
        << ReceiptLines::titleLines(title, language) << ReceiptLines::immuneReportLine(language)
        << patientLines(patient) << separator(language) << blank << blank << wrapped << blank << blank << separator(language)
        << QCoreApplication::translate("ImmCheckResultDialog", "报告时间：%1").arg(patient.testTime)
        << QCoreApplication::translate("ImmCheckResultDialog", "检验医师: ")
        << QCoreApplication::translate("ImmCheckResultDialog", "审核医师: ");
    // The footer sits in lines whatever the language, because that is the one list returned;
    // anything in footLines would be lost.
    return ReceiptLines::fitted({lines, {}, {}}, language,
                                int(ReceiptLines::titleLines(title, language).size()))
        .lines;
}

} // namespace ImmReport
