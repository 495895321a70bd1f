#pragma once

#include "store/patientget.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QVector>

// What a test started from the worklist takes from a worklist entry, and
// the worklist's delete.
namespace WorklistEntry {

// The species key of an entry's species text ("dog" and "狗" give "狗");
// any other text, also in another letter case, is kept as it is.
QString speciesKey(const QString& species);
// The patient record's sex of a sex code: "M" male, "F" female, "N" neuter,
// anything else empty.
QString patientSex(const QString& code);
// The sample-type code of an entry's sample text (2 whole blood, 0 serum,
// 1 plasma), -1 when the text names none of them.
int sampleTypeCode(const QString& sample);
// The age in days of a "yyyyMMdd" birth date on `today`, -1 when the date
// is empty or lies ahead.
int ageInDays(const QString& birthday, const QDate& today);

// The worklist after a delete of the entries `checked` (indices into
// `shown`, the list as the table showed it): an entry leaves only when it
// still stands at its shown place; everything else stays in order, also
// the entries a link appended since the table was built.
QVector<PatientGet> withoutChecked(const QVector<PatientGet>& current,
                                   const QVector<PatientGet>& shown, const QSet<int>& checked);

} // namespace WorklistEntry
