#pragma once

#include "store/analyzeresult.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The report of a biochemistry result as every reader shows it (screens,
// receipts, A4 pages): the patient and test header and one row per stored
// value, each cell as it is shown. It is built once from the record; a
// reader takes the cells by name, so a "|" or "#" typed into a patient field
// stays text. The words it adds are translated in the context
// "ResultOutputDialog".
namespace ReportText {

struct Header
{
    QString species;
    QString petName;
    QString owner;
    QString patientId;
    QString sex;
    QString age;
    QString sampleType;
    QString dateTime;
    // The sample quality words; empty where the report has none.
    QString quality;
    QString discType;
    // The fault code of a failed run's record.
    QString faultCode;
};

struct Item
{
    QString name;
    QString value;
    QString flag;
    QString range;
    QString unit;
};

struct View
{
    Header header;
    QVector<Item> items;
};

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
// False for a value whose reference ranges hold no range (low and high both
// 0, as for a species they do not know): it is shown without range or flag.
bool hasRange(const TestDB& test);
// "g6": %g with six significant digits.
QString g6(double value);
// The test date and time: "yyyy-MM-dd hh:mm" in language 1, else
// "dd/MM/yyyy hh:mm".
QString dateTime(const AnalyzeResult& record, int language);
// The header of a record; the sample quality only with `withQuality`,
// else empty. Species and sample type read in the interface language,
// whichever language the record was made in.
Header header(const AnalyzeResult& record, int language, bool withQuality);
// The header with the patient fields (species to age) that read "未知"
// (not given) emptied, as the receipts and the stored view show them.
Header withoutUnknownPatient(Header header);
// The report of a biochemistry record. With Chinese names (language 1 and
// print type 0) the items show the Chinese name of the name table.
// A record of a control (`patientRanges` false) shows no range and no flag:
// the patient's reference ranges say nothing about a control material.
View biochemistryView(const AnalyzeResult& record, int language, int printType,
                      bool patientRanges = true);

} // namespace ReportText

namespace StoredReport {
struct ImmuneView;
}

namespace ReceiptLines {

// The lines of one receipt. Languages 5 to 13 keep the item lines and the
// footer apart; the others hold everything in `lines`.
struct Receipt
{
    QStringList lines;
    QStringList itemLines;
    QStringList footLines;
};

// The receipt of a biochemistry report; `printed` tells, per item, whether
// it is printed (missing entries count as printed). `remarks` follow the
// items.
Receipt biochemistry(const ReportText::View& report, const AnalyzeResult& record,
                     const QVector<bool>& printed, int language, const QString& title,
                     int printType, const QStringList& remarks = {});
// The title lines of a report title, each fitting the paper.
QStringList titleLines(const QString& title, int language);
// The line that names an immunoassay receipt, below the title lines, as the
// biochemistry receipt names its own.
QString immuneReportLine(int language);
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
// One item line in English abbreviations.
QString itemLine(const ReportText::Item& item);
// The receipt of a stored immune record: result lines of every test, then
// their band lines (three or four, empty for a test without bands).
Receipt immune(const StoredReport::ImmuneView& report, int language, const QString& title);

// Languages 5 to 13 print in a code page of their own.
bool codePageLanguage(int language);
// A text for the code-page printers, which have no "≥": ">=" and the text
// between its first "≥" and the next.
QString plainGreater(const QString& text);
// A band line: the range padded to 15 columns, then its word; for the
// code-page languages "≥" and "≤" become ">=" and "<=" first.
QString bandLine(QString range, const QString& label, int language);

} // namespace ReceiptLines
