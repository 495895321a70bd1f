#pragma once

#include "store/analyzeresult.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The report text of a stored biochemistry result and the thermal receipt
// lines made of it. The text is one "|"-separated list: species, pet name,
// owner, patient id, sex, age, sample type, date and time, sample quality,
// disc type, then one "name#value#flag#range#unit" item per stored value
// and an empty last field. Screens, receipts and exports read it by
// position. The words it adds are translated in the context
// "ResultOutputDialog".
namespace ReportText {

QString sexText(const QString& sex);
QString ageText(int days);
// The icterus, haemolysis and lipaemia words of the error code's three low
// bits with their grades; " " when none is set.
QString sampleQuality(int errcode, int grade);
// The value, flag and range parts of one biochemistry value.
QString valueText(const TestDB& test);
// `computedBlank`: the computed items get no flag (a stored report; an
// error record flags them like any value).
QString flagText(const TestDB& test, bool computedBlank = true);
QString rangeText(const TestDB& test);
// "g6": %g with six significant digits.
QString g6(double value);
// The test date and time: "yyyy-MM-dd hh:mm" in language 1, else
// "dd/MM/yyyy hh:mm".
QString dateTime(const AnalyzeResult& record, int language);
// The ten header fields of a record; the sample quality only with
// `withQuality`, else empty. Species and sample type read in the interface
// language, whichever language the record was made in.
QStringList headerFields(const AnalyzeResult& record, int language, bool withQuality);
// The fields of a report text; the patient fields 0 to `lastPatientField`
// that read "未知" (not given) are emptied.
QStringList splitFields(const QString& reportText, int lastPatientField = 5);
// The report text of a biochemistry record. With Chinese names (language 1
// and print type 0) the items show the Chinese name of the name table.
// A record of a control (`patientRanges` false) shows no range and no flag:
// the patient's reference ranges say nothing about a control material.
QString biochemistryText(const AnalyzeResult& record, int language, int printType,
                         bool patientRanges = true);

} // namespace ReportText

namespace ReceiptLines {

// The lines of one receipt. Languages 5 to 13 keep the item lines and the
// footer apart; the others hold everything in `lines`.
struct Receipt
{
    QStringList lines;
    QStringList itemLines;
    QStringList footLines;
};

// The receipt of a biochemistry report text; `printed` tells, per item,
// whether it is printed (missing entries count as printed). `remarks`
// follow the items.
Receipt biochemistry(const QString& reportText, const AnalyzeResult& record,
                     const QVector<bool>& printed, int language, const QString& title,
                     int printType, const QStringList& remarks = {});
// The title lines of a report title, each fitting the paper.
QStringList titleLines(const QString& title, int language);
// The lines as the printer prints them from the character set `set`
// (PrinterCtl's code table or Chinese mode) at `magnification`: a line wider
// than the paper goes on over as many lines as it needs, broken at the last
// blank that fits, else between characters. A line that holds line feeds of
// its own keeps them and its pieces in it, last piece first when the
// receipt is `reversed` (printed last line first).
QStringList fittedLines(const QStringList& lines, int set, int magnification, bool reversed);
// The receipt as it prints in `language`, its first `titleLines` lines in
// the large font where the receipt is printed last line first.
Receipt fitted(const Receipt& receipt, int language, int titleLines);
// One item line in English abbreviations (name, result, flag, range, unit).
QString itemLine(const QStringList& parts);
// The receipt of an immune report text (ten header fields, then the immune
// items): result lines of every item, then their band lines.
Receipt immune(const QString& reportText, int language, const QString& title);

// Languages 5 to 13 print in a code page of their own.
bool codePageLanguage(int language);
// A text for the code-page printers, which have no "≥": ">=" and the text
// between its first "≥" and the next.
QString plainGreater(const QString& text);
// A band line: the range padded to 15 columns, then its word; for the
// code-page languages "≥" and "≤" become ">=" and "<=" first.
QString bandLine(QString range, const QString& label, int language);

} // namespace ReceiptLines
