#pragma once

#include "disc/immcodeinfo.h"
#include "export/reporttext.h"
#include "store/analyzeresult.h"
#include "store/patientinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// What the immune report makes of a finished card, without a screen: the
// analyte of a card, the test value it stores, the interpretation band of a
// value, the fault line of a failed run, and the report view every output
// of the report reads (the patient block and one entry per test value).
// Texts are translated in the context "ImmCheckResultDialog".
namespace ImmReport {

// The patient block of the result and fault reports, as shown.
struct PatientFields
{
    QString species;
    QString petName;
    QString ownerName;
    QString patientId;
    QString sex;
    QString age;
    QString sampleType;
    QString testTime;
    QString cardIdentity;
};

// One row of a test's interpretation table.
struct Band
{
    QString range;
    QString label;
};

// One test value as shown: its bands are the four rows of its analyte's
// table, or none for an analyte without one (or without usable cut-offs).
struct TestEntry
{
    QString name;
    QString value;
    QString tip;
    QVector<Band> bands;
    QString unit;
};

struct TestReport
{
    PatientFields patient;
    QVector<TestEntry> tests;
};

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

// The report view of a record. Chinese test names (language 1, print type
// 0) come from `chineseNames`.
TestReport testReport(const AnalyzeResult& record, int language, int printType,
                      const QMap<QString, QString>& chineseNames);
// The patient block of a fault report: the typed patient, the record's
// test time and card.
PatientFields patientFields(const PatientInfo& patient, const AnalyzeResult& record);
// The species text of a fixed species key translated; others unchanged.
QString speciesText(const QString& key);

// Thermal print lines of a result (title, patient, results, bands, footer)
// and of a fault (title, patient, the wrapped fault line, footer).
ReceiptLines::Receipt resultLines(const TestReport& report, int language, const QString& title);
QStringList errorLines(const PatientFields& patient, const QString& faultLine, int language,
                       const QString& title);

} // namespace ImmReport
