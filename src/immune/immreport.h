#pragma once

#include "export/reporttext.h"
#include "run/immcodeinfo.h"
#include "store/analyzeresult.h"
#include "store/patientinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// What the immune report makes of a finished card, without a screen: the
// analyte of a card, the test value it stores, the interpretation band of a
// value, the fault line of a failed run, and the two flat records every
// output of the report reads. The test record is "|"-separated: species,
// pet name, owner, patient id, sex, age, sample type, test time, card
// identification, then one "#"-separated entry per test value (name, value
// text, tip, four pairs of band range and label, unit) and an empty last
// field. An entry without band table has five subfields (name, value, tip,
// empty, unit). The patient record has the nine patient fields only.
// Texts are translated in the context "ImmCheckResultDialog".
namespace ImmReport {

// The analyte code of a project index; empty outside 1..22.
QString gettestname(int projectIndex);
// The band text of a value. An unusable cut-off list (fewer than three
// entries, or the first three all 0) is replaced by the analyte's
// defaults, so the caller sees the list used; unknown names and values
// that are not numbers give the empty text.
QString Getresulttip(double value, const QString& name, QVector<double>& cutoffs);
// The fault line of a fault mask: code, blank and message, by the first
// of the bits 1, 2, 8, 16, 32 that is set; empty for none.
QString Geterrcontent(int faultMask, int language, int machineType, const QString& serviceMail);

// The test value of a card: analyte, reference range, unit, report
// limits, the run's value rounded to the card's decimals, card integer and
// cut-offs (the analyte's defaults when the card's are unusable).
ImmTestDB testValue(const ImmCodeInfo& card, double runValue);
// The value as reports show it: the limit with ">" or "≥" above the upper
// report limit, with "<" below the lower one, else the number.
QString valueText(const ImmTestDB& test);

// The record strings. Chinese test names (language 1, print type 0) come
// from `chineseNames`.
QString getTestStr(const AnalyzeResult& record, int language, int printType,
                   const QMap<QString, QString>& chineseNames);
QString getPatientStr(const PatientInfo& patient, const AnalyzeResult& record);
// The species text of a fixed species key translated; others unchanged.
QString speciesText(const QString& key);

// The "#"-separated parts of a test entry, always twelve (missing ones empty;
// a five-part entry keeps its unit last).
QStringList entryParts(const QString& entry);
// The test entries of a test record.
QStringList testEntries(const QString& testStr);

// Thermal print lines of a result (title, patient, results, bands, footer)
// and of a fault (title, patient, the wrapped fault line, footer).
ReceiptLines::Receipt resultLines(const QString& testStr, int language, const QString& title);
QStringList errorLines(const QString& patientStr, const QString& faultLine, int language,
                       const QString& title);

} // namespace ImmReport
