/*
 * Turns a stored record into the cells its readers show: a ReportText::View for biochemistry and
 * error records, an ImmuneView for immune ones. Immune values run from immuneView through
 * immuneItem to viewTip, with one cut-off list passed by reference, so that the tip and the band
 * ranges rest on the same numbers. Band words stay source text until the last step, where they are
 * translated in the context of the reader, the view or the A4 page. The name map belongs to the
 * caller and is filled here before a name is looked up in it.
 */
#include "storedreport.h"

#include "export/immanalytes.h"
#include "export/immreport.h"
#include "export/recordwords.h"
#include "export/reporttext.h"

#include <QCoreApplication>

namespace StoredReport {

namespace {

using ReportText::g6;

// The source arrives in a variable, which Qt's extraction tool cannot read. A word passed here
// therefore also needs a QT_TRANSLATE_NOOP mark, as in the table below; without an entry in the
// translation files, translate() hands back the source text itself.
QString text(const char* source)
{
    return QCoreApplication::translate("ResultOutputDialog", source);
}

// The words the two tip tables and the view's band table give, in the
// contexts in which they are looked up (the table of the words themselves
// is the immune analyte table).
[[maybe_unused]] const char* const kViewWords[] = {
    QT_TRANSLATE_NOOP("ResultOutputDialog", "正常"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "轻度感染"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "中度感染"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "重度感染"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "观察期"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "炎症期"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "严重感染"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "阴性"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "抗体水平低"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "抗体水平中等"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "抗体水平高"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "弱阳性"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "阳性"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "强阳性"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "偏高"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "乏情期"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "发情前期"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "发情期"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "间情期"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "低"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "正常偏低"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "疑似"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "高"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "B型脑钠肽前体浓度正常"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "疑似心功能异常 浓度含量较高建议进一步检查"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "建议对心功能进一步检查"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "肾上腺皮质功能异常，结合其它检查仪器判断"),
    QT_TRANSLATE_NOOP("ResultOutputDialog",
                      "肾上腺皮质功能异常，结合临床症状和其它检查结果进一步判断"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "疑似肾脏异常（建议进一步检查）"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "患肾脏疾病可能性高"),
    QT_TRANSLATE_NOOP("ResultOutputDialog", "感染风险高(需进一步检查)"),
};
// Qt looks a word up by context as well as by text, so the words of a4Tip need entries of their
// own even where the view has the same word.
[[maybe_unused]] const char* const kA4Words[] = {
    QT_TRANSLATE_NOOP("OutputSelectDialog", "正常"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "轻度感染"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "中度感染"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "重度感染"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "观察期"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "炎症期"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "严重感染"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "阴性"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "抗体水平低"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "抗体水平中等"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "抗体水平高"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "弱阳性"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "阳性"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "强阳性"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "偏高"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "乏情期"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "发情前期"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "发情期"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "间情期"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "低"),
    QT_TRANSLATE_NOOP("OutputSelectDialog", "正常偏低"),
};

// The tests the A4 page's tip table never learnt.
bool missingFromA4Tips(const QString& name)
{
    // The match is exact, including case and the blank in "FeLV Ag".
    static const QStringList names = {"cNT-proBNP", "fNT-proBNP", "COR", "SDMA", "FeLV Ag"};
    return names.contains(name);
}

// Gives the untranslated tip, or null when there is no analyte, and leaves the choice of context
// to the caller. The cut-off check comes first and also runs without an analyte, so the caller's
// list can change although null comes back.
const char* tipSource(double value, const ImmAnalytes::Analyte* analyte, QVector<double>& cutoffs)
{
    if (ImmAnalytes::unusableCutoffs(cutoffs))
        cutoffs = ImmAnalytes::defaultCutoffs(analyte);
    return analyte ? ImmAnalytes::bandText(*analyte, value, cutoffs) : nullptr;
}

// A cut-off in g6; a list too short for it gives the empty text.
QString cutoffText(const QVector<double>& cutoffs, int index)
{
    // Only the upper end is checked, so the index must not be negative. With three cut-offs, index
    // 2 gives the last one and index 3 the empty text.
    return index < cutoffs.size() ? g6(cutoffs.at(index)) : QString();
}

// Fills a band's range pattern: "%1" takes the cut-off at band.cut and "%2" the one after it. With
// cut-offs 10, 20, 30 and cut 1, a pattern "%1-%2" becomes "20-30". A pattern without one of the
// marks is left as it is by that replacement.
QString bandRange(const ImmAnalytes::RecordBand& band, const QVector<double>& cutoffs)
{
    if (!band.range)
        return QString();
    QString range = QString::fromUtf8(band.range);
    range.replace(QLatin1String("%1"), cutoffText(cutoffs, band.cut));
    range.replace(QLatin1String("%2"), cutoffText(cutoffs, band.cut + 1));
    return range;
}

// A name the table does not hold falls back to the stored name, so a row keeps its heading.
QString shownName(const QString& name, const QMap<QString, QString>& names, bool chinese)
{
    return chinese ? names.value(name, name) : name;
}

// The error record's item: the plain formatted value, the flag also on the
// computed items, and the reference range wherever one is held.
ReportText::Item errorItem(const TestDB& test, const QString& shown)
{
    const QString value = AnalyzeResult::getResultStr(
        test.name, test.value, AnalyzeResult::getUnittype(test.name, test.unit));
    // Limits of 3.5 and 12 read "3.5-12"; without a held range the cell is a single blank, not an
    // empty text.
    const QString range = ReportText::hasRange(test)
                              ? g6(test.refLow) + QLatin1Char('-') + g6(test.refHigh)
                              : QStringLiteral(" ");
    return {shown, value, ReportText::flagText(test, false), range, test.unit};
}

} // namespace

// The list may hold other numbers on return than on entry; immuneItem builds its band ranges from
// what is left in it.
QString viewTip(double value, const QString& name, QVector<double>& cutoffs)
{
    const char* source = tipSource(value, ImmAnalytes::byName(name), cutoffs);
    return source ? text(source) : QString();
}

QString a4Tip(double value, const QString& name, QVector<double>& cutoffs)
{
    // A null analyte sends the excluded tests down the same path as an unknown name, so they find
    // neither a band text nor defaults.
    const ImmAnalytes::Analyte* analyte =
        missingFromA4Tips(name) ? nullptr : ImmAnalytes::byName(name);
    const char* source = tipSource(value, analyte, cutoffs);
    return source ? QCoreApplication::translate("OutputSelectDialog", source) : QString();
}

QString faultCode(int errcode)
{
    // The order of the table is the priority, not the size of the bits: 0x20040 has both 0x20000
    // and 0x40 set and gives "0231", because that row stands first. The codes are texts, which
    // keeps their leading zero.
    static const struct
    {
        int bit;
        const char* code;
    } faults[] = {{0x20, "0210"},    {0x20000, "0231"}, {0x40, "0211"},
                  {0x40000, "0232"}, {0x4000, "0235"},  {0x20000000, "0238"}};
    for (const auto& fault : faults) {
        if (errcode & fault.bit)
            return QString::fromLatin1(fault.code);
    }
    return QString();
}

ImmReport::TestEntry immuneItem(const ImmTestDB& test, const QString& shownName)
{
    // A copy, because the record is const and viewTip may replace the list.
    QVector<double> cutoffs = test.cutoffs;
    // This must run before the band ranges are built. If the stored cut-offs are 0, 0, 0, viewTip
    // puts the defaults in their place; built earlier, the ranges would show the zeros beside a
    // tip chosen from the defaults.
    const QString tip = viewTip(test.value, test.name, cutoffs);
    ImmReport::TestEntry entry{shownName, ImmReport::valueText(test), tip, {}, test.unit};
    if (const ImmAnalytes::RecordBand* bands = ImmAnalytes::recordBands(test.name)) {
        // The table must hold at least four rows. A row without range or label still adds an entry
        // with empty texts, so the later bands keep their position. A test without a table leaves
        // the list empty.
        for (int i = 0; i < 4; ++i)
            entry.bands.append(
                {bandRange(bands[i], cutoffs), bands[i].label ? text(bands[i].label) : QString()});
    }
    return entry;
}

ReportText::View biochemistryView(const AnalyzeResult& record, int language, int printType,
                                  QMap<QString, QString>& names)
{
    // The map is filled for the caller; the report call below does not receive it and goes by the
    // language and print type.
    if (language == 1 && printType == 0)
        AnalyzeResult::setchinesename(names);
    return ReportText::biochemistryView(record, language, printType);
}

ImmuneView immuneView(const AnalyzeResult& record, int language, int printType,
                      QMap<QString, QString>& names)
{
    const bool chinese = language == 1 && printType == 0;
    // Filled in every language, unlike the biochemistry names, so a filled map does not mean that
    // Chinese names are shown; the flag passed to shownName decides that.
    AnalyzeResult::setimmchinesename(names);
    ImmuneView view{ReportText::withoutUnknownPatient(ReportText::header(record, language, false)),
                    {}};
    for (const ImmTestDB& test : record.getImmTestDB())
        view.tests << immuneItem(test, shownName(test.name, names, chinese));
    return view;
}

ReportText::View errorView(const AnalyzeResult& record, int language, int printType,
                           QMap<QString, QString>& names)
{
    const bool chinese = language == 1 && printType == 0;
    if (chinese)
        AnalyzeResult::setchinesename(names);
    ReportText::View view;
    // The sample type is kept as RecordWords gives it; emptying "未知" is left to shownHeader.
    view.header.sampleType = RecordWords::sampleType(record.getswatchType());
    view.header.dateTime = ReportText::dateTime(record, language);
    view.header.faultCode = faultCode(record.getPanelErrcode());
    view.header.discType = record.getDiscType();
    for (const TestDB& test : record.getTestDB())
        view.items << errorItem(test, shownName(test.name, names, chinese));
    return view;
}

int testCount(const AnalyzeResult& record, int recordType)
{
    // Error records count the same list as biochemistry ones, which is also the list errorView
    // makes its rows from.
    return recordType == Immune ? record.getImmTestDB().size() : record.getTestDB().size();
}

ReportText::Header shownHeader(const ReportText::Header& header, int recordType)
{
    // A header from immuneView has been through this already; a second pass changes nothing, since
    // an emptied field no longer reads "未知".
    if (recordType != Error)
        return ReportText::withoutUnknownPatient(header);
    ReportText::Header shown = header;
    if (shown.sampleType == QStringLiteral("未知"))
        shown.sampleType.clear();
    return shown;
}

} // namespace StoredReport
