#pragma once

#include "export/immreport.h"
#include "export/reporttext.h"
#include "store/analyzeresult.h"

#include <QMap>
#include <QString>
#include <QVector>

// The report of a stored record, as the stored-result view builds it once
// for every output of that record.
//
// Biochemistry and error records are a ReportText::View. An error record's
// header holds only the sample type, date and time, fault code and disc
// type; its rows show the plain formatted value.
//
// Immune records are a text that readers take by position: species, pet
// name, owner, patient id, sex, age, sample type, date and time, an empty
// sample quality, card type, then one item per stored value, every field
// followed by "|". An item is name#value#tip, the four band ranges and
// words, and the unit (twelve parts), or name#value#tip##unit for a test
// without band table.
//
// Words are translated in the context "ResultOutputDialog".
namespace StoredReport {

enum RecordType
{
    Biochemistry = 1,
    Immune = 2,
    Error = 3,
};

// The result tip of the report view: every immune test of the band table.
// An unusable cut-off list (fewer than three entries, or the first three
// all 0) is replaced in place by the test's defaults (or emptied for a test
// without defaults). Values that are not numbers give the empty text.
QString viewTip(double value, const QString& name, QVector<double>& cutoffs);
// The older copy the A4 page uses: the same without "cNT-proBNP",
// "fNT-proBNP", "COR", "SDMA" and "FeLV Ag", for which it gives no tip and
// knows no defaults. Translated in the context "OutputSelectDialog".
QString a4Tip(double value, const QString& name, QVector<double>& cutoffs);

// The fault code of an error record: the first set bit of 0x20 "0210",
// 0x20000 "0231", 0x40 "0211", 0x40000 "0232", 0x4000 "0235",
// 0x20000000 "0238"; empty for none.
QString faultCode(int errcode);

// One immune item; `shownName` heads it, the rules read the stored name.
// An analyte with a band table shows all four of its rows.
ImmReport::TestEntry immuneItem(const ImmTestDB& test, const QString& shownName);

// A stored immune record as the records screen and its receipt show it:
// the header (no sample quality; patient fields that read "未知" empty) and
// one entry per test value.
struct ImmuneView
{
    ReportText::Header header;
    QVector<ImmReport::TestEntry> tests;
};

// The reports. Chinese names (language 1 and print type 0) come from
// `names`, which the call fills with the name table of the record's kind.
ReportText::View biochemistryView(const AnalyzeResult& record, int language, int printType,
                                  QMap<QString, QString>& names);
ReportText::View errorView(const AnalyzeResult& record, int language, int printType,
                           QMap<QString, QString>& names);
ImmuneView immuneView(const AnalyzeResult& record, int language, int printType,
                      QMap<QString, QString>& names);
// The number of stored values of the record's kind.
int testCount(const AnalyzeResult& record, int recordType);

// The header as the view shows it: the patient fields (species to age, or
// only the sample type of an error record) that read "未知" are empty.
ReportText::Header shownHeader(const ReportText::Header& header, int recordType);

} // namespace StoredReport
