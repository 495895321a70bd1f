/*
 * Turns stored results into report texts and lays these out as fixed-column receipt lines cut to
 * the paper's width. In ReportText, biochemistryView joins the header with one Item per test,
 * whose value, flag and range are already text. ReceiptLines then builds the receipt in
 * biochemistry or immune and ends with fitted, which measures each list as it will be printed. For
 * code-page languages the body, biochemistry items and footer go into separate lists, since items
 * are measured in Chinese mode; other languages use the body list alone. Title lines must stay at
 * its head, because fitted finds them by count.
 */
#include "reporttext.h"

#include "common/numberformat.h"
#include "export/immanalytes.h"
#include "export/recordwords.h"
#include "export/storedreport.h"
#include "instrument/printerctl.h"

#include <QCoreApplication>

#include <algorithm>

namespace ReportText {

namespace {

bool isClotting(const QString& name)
{
    return name == QLatin1String("APTT") || name == QLatin1String("PT") ||
           name == QLatin1String("TT") || name == QLatin1String("FIB");
}

// The grade suffix of a quality word: the highest of its three grade bits.
QString gradeSuffix(int grade, int firstBit)
{
    // Grade 20 has bits 2 and 4 set: from firstBit 0 it reads as 3+, from firstBit 3 as 2+.
    if (grade & (1 << (firstBit + 2)))
        return QStringLiteral(" 3+");
    if (grade & (1 << (firstBit + 1)))
        return QStringLiteral(" 2+");
    if (grade & (1 << firstBit))
        return QStringLiteral(" 1+");
    return QString();
}

} // namespace

QString g6(double value)
{
    // Precision 6 with 'g' means six significant digits, not six decimals.
    return NumberFormat::number(value, 'g', 6);
}

QString sexText(const QString& sex)
{
    if (sex == QLatin1String("male"))
        return QCoreApplication::translate("ResultOutputDialog", "雄性");
    if (sex == QLatin1String("female"))
        return QCoreApplication::translate("ResultOutputDialog", "雌性");
    if (sex == QLatin1String("neuter"))
        return QCoreApplication::translate("ResultOutputDialog", "中性");
    return sex;
}

QString ageText(int days)
{
    // -1 stands for no age. Years are tried before months, and a unit is used only when it divides
    // the days exactly: 365 is 1 year, 60 is 2 months, 360 is 12 months, 400 stays 400 days. 0
    // reads as 0 years.
    if (days == -1)
        return QString();
    if (days % 365 == 0)
        return QString::number(days / 365) + QLatin1Char(' ') +
               QCoreApplication::translate("ResultOutputDialog", "岁");
    if (days % 30 == 0)
        return QString::number(days / 30) + QLatin1Char(' ') +
               QCoreApplication::translate("ResultOutputDialog", "月");
    return QString::number(days) + QLatin1Char(' ') +
           QCoreApplication::translate("ResultOutputDialog", "天");
}

QString sampleQuality(int errcode, int grade)
{
    QStringList words;
    if (errcode & 1)
        words << QCoreApplication::translate("ResultOutputDialog", "黄疸") + gradeSuffix(grade, 0);
    if (errcode & 2)
        words << QCoreApplication::translate("ResultOutputDialog", "溶血") + gradeSuffix(grade, 3);
    if (errcode & 4)
        words << QCoreApplication::translate("ResultOutputDialog", "脂血");
    // With no quality bit set the text is one blank, not empty. The third word carries no grade.
    return words.isEmpty() ? QStringLiteral(" ") : words.join(QLatin1Char(' '));
}

QString valueText(const TestDB& test)
{
    const QString formatted = AnalyzeResult::getResultStr(
        test.name, test.value, AnalyzeResult::getUnittype(test.name, test.unit));
    // These two return before the general rules below: a value equal to the limit is still shown
    // as a number, and 0 does not turn into dashes.
    if (test.name == QLatin1String("cCRP") || test.name == QLatin1String("fSAA"))
        return test.value > test.upperLimit ? QLatin1Char('>') + g6(test.upperLimit) : formatted;
    if (isClotting(test.name))
        return test.value <= 0 ? QStringLiteral("---") : formatted;
    if (test.name == QLatin1String("pH")) {
        // Both ends are fixed here and inclusive, so 7.2 already reads ≤7.20; the test's own upper
        // limit is not consulted.
        if (test.value <= 7.2)
            return QStringLiteral("≤7.20");
        if (test.value >= 7.7)
            return QStringLiteral("≥7.70");
        return formatted;
    }
    if (atUpperLimit(test))
        return QStringLiteral("≥") + g6(test.upperLimit);
    if (test.value <= 0)
        return QStringLiteral("---");
    return formatted;
}

bool hasRange(const TestDB& test)
{
    // Both ends at 0 mean that no range is set; a range such as 0-5 counts as one.
    return test.refLow != 0 || test.refHigh != 0;
}

QString flagText(const TestDB& test, bool computedBlank)
{
    // Values at or below 0 get no flag. The bounds belong to the range: for 10-20, both 10 and 20
    // stay blank, 9.9 gives ↓ and 20.1 gives ↑.
    if ((computedBlank && isComputedItem(test.name)) || test.value <= 0 || !hasRange(test))
        return QStringLiteral(" ");
    if (test.value < test.refLow && test.refLow > 0)
        return QStringLiteral("↓");
    if (test.value > test.refHigh)
        return QStringLiteral("↑");
    return QStringLiteral(" ");
}

QString rangeText(const TestDB& test)
{
    if (isComputedItem(test.name) || !hasRange(test))
        return QStringLiteral(" ");
    return g6(test.refLow) + QLatin1Char('-') + g6(test.refHigh);
}

QString dateTime(const AnalyzeResult& record, int language)
{
    const QString date = record.getDate().toString(language == 1 ? QStringLiteral("yyyy-MM-dd")
                                                                 : QStringLiteral("dd/MM/yyyy"));
    return date + QLatin1Char(' ') + record.getTime().toString(QStringLiteral("hh:mm"));
}

Header header(const AnalyzeResult& record, int language, bool withQuality)
{
    Header h;
    h.species = RecordWords::species(record.getPatientSpecies());
    h.petName = record.getPetName();
    h.owner = record.getMasterName();
    h.patientId = record.getPatientId();
    h.sex = sexText(record.getPatientSex());
    h.age = ageText(record.getPatientAge());
    h.sampleType = RecordWords::sampleType(record.getswatchType());
    h.dateTime = dateTime(record, language);
    if (withQuality)
        h.quality = sampleQuality(record.getPanelErrcode(), record.getPanelGrade());
    h.discType = record.getDiscType();
    return h;
}

Header withoutUnknownPatient(Header header)
{
    // The header is a copy, so the caller's stays as it was. A field is cleared only when the
    // placeholder is its whole text; sample type, time, disc and quality are left alone.
    for (QString* field : {&header.species, &header.petName, &header.owner, &header.patientId,
                           &header.sex, &header.age}) {
        if (*field == QStringLiteral("未知"))
            field->clear();
    }
    return header;
}

View biochemistryView(const AnalyzeResult& record, int language, int printType, bool patientRanges)
{
    View view{header(record, language, true), {}};
    QMap<QString, QString> names;
    const bool chineseNames = language == 1 && printType == 0;
    if (chineseNames)
        AnalyzeResult::setchinesename(names);
    const QString none = QStringLiteral(" ");
    for (const TestDB& test : record.getTestDB()) {
        // Items are filled by position: name, value, flag, range, unit. Without patient ranges,
        // flag and range become one blank each, while value and unit remain.
        view.items << Item{chineseNames ? names.value(test.name, test.name) : test.name,
                           valueText(test), patientRanges ? flagText(test) : none,
                           patientRanges ? rangeText(test) : none, test.unit};
    }
    return view;
}

} // namespace ReportText

namespace ReceiptLines {

namespace {

QString padTo(QString line, int column, int counted)
{
    // The caller passes the printed width, because some characters take two columns while size()
    // counts them as one. Text already at or past the column is left whole, and what follows moves
    // right.
    const int gap = column - counted;
    if (gap > 0)
        line += QString(gap, QLatin1Char(' '));
    return line;
}

bool hasCompare(const QString& text)
{
    return text.contains(QStringLiteral("≥")) || text.contains(QStringLiteral("≤"));
}

bool isArrow(const QString& text)
{
    return text == QStringLiteral("↓") || text == QStringLiteral("↑");
}

QString printedUnit(const QString& unit)
{
    return unit == QStringLiteral("μkat/L") ? QStringLiteral("ukat/L") : unit;
}

// A Chinese name column: pieces of six characters, last piece first.
QString chineseNameLine(const ReportText::Item& item)
{
    const QString& name = item.name;
    QString line;
    int c = 0;
    if (name.size() <= 6) {
        line = name;
        c = 2 * name.size();
    } else {
        // A name of eight characters becomes its last two, a newline, then its first six. The
        // value is appended after that, so it shares a row with the start of the name.
        QStringList pieces;
        for (int i = 0; i < name.size(); i += 6)
            pieces.prepend(name.mid(i, 6));
        line = pieces.join(QLatin1Char('\n'));
        // c is the printed width of the first six characters, at two columns each 12. The two
        // exceptions start with narrower characters: one hyphen makes 11, a Latin letter and a
        // hyphen make 10. The spaces below bring each to column 15.
        c = name == QStringLiteral("γ-谷氨酰基转移酶") ? 11
            : name == QStringLiteral("犬C-反应蛋白")   ? 10
                                                       : 12;
    }
    const int spaces = name == QStringLiteral("γ-谷氨酰基转移酶") ? 4
                       : name == QStringLiteral("犬C-反应蛋白")   ? 5
                                                                  : 15 - c;
    if (spaces > 0) {
        line += QString(spaces, QLatin1Char(' '));
        c += spaces;
    }
    const QString& result = item.value;
    line += result;
    // ≥ and ≤ print two columns wide but count as one character. From column 15, "≥50" adds 3 + 1
    // and reaches 19, so six blanks follow up to 25.
    c += result.size() + (hasCompare(line) ? 1 : 0);
    if (25 - c > 0) {
        line += QString(25 - c, QLatin1Char(' '));
        c = 25;
    }
    const QString& flag = item.flag;
    line += flag;
    c += flag.size() + (isArrow(flag) ? 1 : 0);
    if (31 - c > 0) {
        line += QString(31 - c, QLatin1Char(' '));
        c = 31;
    }
    const QString& range = item.range;
    line = padTo(line + range, 42, c + range.size());
    // The closing newline sends the entry down the branch of fittedLines that keeps it a single
    // entry.
    return line + printedUnit(item.unit) + QLatin1Char('\n');
}

} // namespace

// Columns start at 15, 25, 31 and 42. Each padding step recounts the whole line, so wide signs
// placed earlier must be added again: name ALT, value ≥50 and flag ↑ make 25 characters but 27
// columns, hence four blanks to reach 31. A range 10-20 then ends at column 36 and gets six more.
QString itemLine(const ReportText::Item& item)
{
    QString line = item.name;
    line = padTo(line, 15, line.size());
    line += item.value;
    line = padTo(line, 25, line.size() + (hasCompare(line) ? 1 : 0));
    const QString& flag = item.flag;
    line += flag;
    line = padTo(line, 31, line.size() + (isArrow(flag) ? 1 : 0) + (hasCompare(line) ? 1 : 0));
    line += item.range;
    const int arrows = line.contains(QStringLiteral("↑")) || line.contains(QStringLiteral("↓"));
    line = padTo(line, 42,
                 line.size() + arrows + line.count(QStringLiteral("≥")) +
                     line.count(QStringLiteral("≤")));
    return line + printedUnit(item.unit);
}

namespace {

constexpr int kTitleMagnification = 2;

// The longest start of `text` that prints within the paper.
int fittingLength(const QString& text, int set, int magnification)
{
    // Starting at 1 guarantees progress: even when a single character is too wide, fittedSegment
    // removes something each round and its loop ends.
    int fits = 1;
    for (int n = 1; n <= text.size(); ++n) {
        if (PrinterCtl::lineDots(text.left(n), set, magnification) <= PrinterCtl::kPaperDots)
            fits = n;
    }
    return fits;
}

QStringList fittedSegment(QString rest, int set, int magnification)
{
    QStringList pieces;
    while (PrinterCtl::lineDots(rest, set, magnification) > PrinterCtl::kPaperDots) {
        const int n = fittingLength(rest, set, magnification);
        // The search includes position n, so a blank just after the fitting part counts. If six
        // characters of "AAAA BBBB" fit, the cut falls at 4 and the blank is dropped. A blank with
        // nothing but blanks before it is refused, or the indentation would become a line of its
        // own.
        const int blank = rest.lastIndexOf(QLatin1Char(' '), n);
        const int cut = blank > 0 && rest.left(blank).trimmed().size() > 0 ? blank : n;
        pieces << rest.left(cut);
        rest = rest.mid(cut == blank ? cut + 1 : cut);
    }
    return pieces << rest;
}

} // namespace

QStringList fittedLines(const QStringList& lines, int set, int magnification, bool reversed)
{
    QStringList out;
    for (const QString& line : lines) {
        // An entry without a newline may turn into several entries, in reading order. One with
        // newlines stays one entry, its pieces joined again.
        if (!line.contains(QLatin1Char('\n'))) {
            out << fittedSegment(line, set, magnification);
            continue;
        }
        QStringList segments;
        for (const QString& segment : line.split(QLatin1Char('\n'))) {
            QStringList pieces = fittedSegment(segment, set, magnification);
            // Puts the last piece first within a segment, the order chineseNameLine uses for long
            // names; the segments keep their own order.
            if (reversed)
                std::reverse(pieces.begin(), pieces.end());
            segments << pieces;
        }
        out << segments.join(QLatin1Char('\n'));
    }
    return out;
}

Receipt fitted(const Receipt& receipt, int language, int titleLines)
{
    if (codePageLanguage(language)) {
        // Items are measured in Chinese mode even here, while the body and footer use the
        // language's own table. The title gets no magnification, so its count is not needed.
        const int table = PrinterCtl::printTableForLanguage(language);
        return {fittedLines(receipt.lines, table, 1, false),
                fittedLines(receipt.itemLines, PrinterCtl::kChineseMode, 1, false),
                fittedLines(receipt.footLines, table, 1, false)};
    }
    const int chinese = PrinterCtl::kChineseMode;
    // Titles are measured at double size, the rest at single. itemLines and footLines pass through
    // unmeasured; the builders leave them empty for these languages.
    return {fittedLines(receipt.lines.mid(0, titleLines), chinese, kTitleMagnification, true) +
                fittedLines(receipt.lines.mid(titleLines), chinese, 1, true),
            receipt.itemLines, receipt.footLines};
}

namespace {

QStringList unfittedTitleLines(const QString& title, int language)
{
    const int width = language == 1 ? 9 : codePageLanguage(language) ? 30 : 20;
    const QString prefix = language == 1 ? QStringLiteral("   %1") : QStringLiteral("  %1");
    QStringList lines;
    const int whole = title.size() / width;
    for (int i = 0; i < whole; ++i)
        lines << prefix.arg(title.mid(i * width, width));
    const int rest = title.size() % width;
    if (rest != 0) {
        // Half of the shortfall goes in front to centre the last line: in language 1, a rest of 4
        // characters out of 9 gets (9 - 4) / 2 = 2 fillers. They are full-width spaces there, to
        // match the characters. An empty title gives no lines.
        const QChar filler = language == 1 ? QChar(0x3000) : QLatin1Char(' ');
        lines << prefix.arg(QString((width - rest) / 2, filler) + title.mid(whole * width));
    }
    return lines;
}

} // namespace

QStringList titleLines(const QString& title, int language)
{
    // The result is already cut with the same table and size that fitted uses, so the second
    // fitting leaves the lines and their count as they are.
    const QStringList lines = unfittedTitleLines(title, language);
    if (codePageLanguage(language))
        return fittedLines(lines, PrinterCtl::printTableForLanguage(language), 1, false);
    return fittedLines(lines, PrinterCtl::kChineseMode, kTitleMagnification, true);
}

namespace {

QString separator(int language)
{
    return QString(codePageLanguage(language) ? 32 : 47, QLatin1Char('-'));
}

} // namespace

// Centred on the paper; a character outside ASCII takes two columns in the
// printer's Chinese mode.
QString immuneReportLine(int language)
{
    const QString name = QCoreApplication::translate("ImmCheckResultDialog", "免疫检验报告单");
    int columns = 0;
    for (const QChar c : name)
        columns += !codePageLanguage(language) && c.unicode() > 0x7F ? 2 : 1;
    // The separator's length serves as the line width. Seven Chinese characters take 14 of 47
    // columns, so 16 blanks go in front; a text wider than the line gets none.
    const int width = int(separator(language).size());
    return QString(qMax(0, (width - columns) / 2), QLatin1Char(' ')) + name;
}

namespace {

QStringList patientLines(const ReportText::Header& h)
{
    return {QCoreApplication::translate("ResultOutputDialog", "宠物种类: %1").arg(h.species),
            QCoreApplication::translate("ResultOutputDialog", "宠物昵称: %1").arg(h.petName),
            QCoreApplication::translate("ResultOutputDialog", "主人姓名: %1").arg(h.owner),
            QCoreApplication::translate("ResultOutputDialog", "病历号: %1").arg(h.patientId),
            QCoreApplication::translate("ResultOutputDialog", "宠物性别: %1").arg(h.sex),
            QCoreApplication::translate("ResultOutputDialog", "宠物年龄: %1").arg(h.age),
            QCoreApplication::translate("ResultOutputDialog", "样本类型: %1").arg(h.sampleType)};
}

QStringList footLines(const ReportText::Header& h, int language)
{
    return {separator(language),
            h.quality,
            QCoreApplication::translate("ResultOutputDialog", "报告时间：%1").arg(h.dateTime),
            QCoreApplication::translate("ResultOutputDialog", "检验医师: "),
            QCoreApplication::translate("ResultOutputDialog", "审核医师: "),
            QCoreApplication::translate("ResultOutputDialog", "本次检验结果仅对该样本负责")};
}

QString stampText(quint32 value)
{
    // A stamp of 0 is printed as 0 and not converted to a time.
    return value ? AnalyzeResult::ConvertTimeToString(int(value)) : QStringLiteral("0");
}

// Items from position 10 up to the empty last field.
} // namespace

Receipt biochemistry(const ReportText::View& report, const AnalyzeResult& record,
                     const QVector<bool>& printed, int language, const QString& title,
                     int printType, const QStringList& remarks)
{
    Receipt receipt;
    const bool b = codePageLanguage(language);
    QStringList& items = b ? receipt.itemLines : receipt.lines;
    const ReportText::Header header = ReportText::withoutUnknownPatient(report.header);
    receipt.lines << titleLines(title, language);
    // Comes after the title lines, so the count handed to fitted still covers the title alone.
    if (record.getPanelID() == QLatin1String("50"))
        receipt.lines << QCoreApplication::translate("ResultOutputDialog",
                                                     "      　        演示用检测结果");
    receipt.lines
        << QCoreApplication::translate("ResultOutputDialog", "      　        生化检验报告单")
        << patientLines(header)
        << QCoreApplication::translate("ResultOutputDialog", "盘片批号: %1").arg(header.discType)
        << stampText(record.curvestamp) + QLatin1Char('-') + stampText(record.lastcalibratetime)
        << separator(language)
        << QCoreApplication::translate("ResultOutputDialog",
                                       "检验项目       检验结果  提示  参考范围   单位\n");
    for (int i = 0; i < report.items.size(); ++i) {
        // printed goes by position in report.items. Positions past its end count as printed, so an
        // empty list prints every item.
        if (!printed.value(i, true))
            continue;
        const ReportText::Item& item = report.items.at(i);
        // Language 1 with print type 0 uses the Chinese name column; print type 1, or another
        // language, uses the plain one. For language 1, items already refers to receipt.lines.
        if (language != 1 || printType == 1)
            (language == 1 ? receipt.lines : items) << itemLine(item);
        else if (printType == 0)
            receipt.lines << chineseNameLine(item);
    }
    (language == 1 ? receipt.lines : items) << remarks;
    (b ? receipt.footLines : receipt.lines) << footLines(header, language);
    return fitted(receipt, language, int(titleLines(title, language).size()));
}

Receipt immune(const StoredReport::ImmuneView& report, int language, const QString& title)
{
    Receipt receipt;
    const bool b = codePageLanguage(language);
    const ReportText::Header& header = report.header;
    QStringList& lines = receipt.lines;
    lines
        << titleLines(title, language) << immuneReportLine(language) << patientLines(header)
        << QCoreApplication::translate("ResultOutputDialog", "检测卡批号: %1").arg(header.discType)
        << separator(language);
    for (const ImmReport::TestEntry& test : report.tests) {
        const QString value = b ? plainGreater(test.value) : test.value;
        lines << QCoreApplication::translate("ResultOutputDialog", "检验项目：%1").arg(test.name)
              << QCoreApplication::translate("ResultOutputDialog", "检验结果：%1%2")
                     .arg(value, test.unit)
              << QCoreApplication::translate("ResultOutputDialog", "结果提示：%1").arg(test.tip)
              << QStringLiteral(" ");
    }
    for (const ImmReport::TestEntry& test : report.tests) {
        lines << QCoreApplication::translate("ResultOutputDialog", "%1结果的解释").arg(test.name);
        const int pairs = ImmAnalytes::isThreeBand(test.name) ? 3 : 4;
        for (int pair = 0; pair < pairs; ++pair) {
            const ImmReport::Band band = test.bands.value(pair);
            // Empty rows are printed as well: a missing band gives 15 blanks, so each test takes a
            // fixed three or four rows.
            lines << bandLine(band.range, band.label, language);
        }
    }
    (b ? receipt.footLines : receipt.lines) << footLines(header, language);
    return fitted(receipt, language, int(titleLines(title, language).size()));
}

bool codePageLanguage(int language)
{
    // The builders choose their lists by this test and fitted measures by it, so both must keep
    // using the same one.
    return language >= 5 && language <= 13;
}

QString plainGreater(const QString& text)
{
    const QString ge = QStringLiteral("≥");
    // Keeps what follows the first sign and drops anything before it: "≥50" becomes ">=50".
    return text.contains(ge) ? QStringLiteral(">=") + text.section(ge, 1, 1) : text;
}

QString bandLine(QString range, const QString& label, int language)
{
    const QString ge = QStringLiteral("≥");
    const QString le = QStringLiteral("≤");
    if (codePageLanguage(language)) {
        range = plainGreater(range);
        if (range.contains(le))
            range = QStringLiteral("<=") + range.section(le, 1, 1);
    }
    // The label starts at column 15: "≥50" counts 4 and gets 11 blanks, as does its plain form
    // ">=50". A range of 15 columns or more runs straight into the label.
    const int width = range.size() + (range.contains(ge) ? 1 : 0) + (range.contains(le) ? 1 : 0);
    if (width < 15)
        range += QString(15 - width, QLatin1Char(' '));
    return range + label;
}

} // namespace ReceiptLines
