#pragma once

#include "store/analyzeresult.h"

#include <QMap>
#include <QString>
#include <QVector>

// The report text of a stored record, as the stored-result view builds it
// once and every output of that record reads it by position.
//
// Biochemistry and immune records: species, pet name, owner, patient id,
// sex, age, sample type, date and time, sample quality (empty for immune
// records), disc or card type, then one item per stored value, every field
// followed by "|". A biochemistry item is name#value#flag#range#unit (see
// ReportText); an immune item is name#value#tip, the four band ranges and
// words, and the unit (twelve parts), or name#value#tip##unit for a test
// without band table.
//
// Error records: sample type, date and time, fault code, disc type, then
// name#value#flag#range#unit per value with the plain formatted value.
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
QString immuneItem(const ImmTestDB& test, const QString& shownName);

// The report texts. Chinese names (language 1 and print type 0) come from
// `names`, which the call fills with the name table of the record's kind.
QString recordText(const AnalyzeResult& record, int recordType, int language, int printType,
                   QMap<QString, QString>& names);
QString errorText(const AnalyzeResult& record, int language, int printType,
                  QMap<QString, QString>& names);
// The number of stored values of the record's kind.
int testCount(const AnalyzeResult& record, int recordType);

// The fields of a report text; the patient fields (0 to 5, or only 0 for
// an error record) that read "未知" are empty.
QStringList fields(const QString& reportText, int recordType);
// The "#"-separated parts of an item, at least `count` of them.
QStringList itemParts(const QString& item, int count);

} // namespace StoredReport
