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

// The computed items: stored without flag and range.
bool isComputedItem(const QString& name);
QString sexText(const QString& sex);
QString ageText(int days);
// The icterus, haemolysis and lipaemia words of the error code's three low
// bits with their grades; " " when none is set.
QString sampleQuality(int errcode, int grade);
// The value, flag and range parts of one biochemistry value.
QString valueText(const TestDB& test);
QString flagText(const TestDB& test);
QString rangeText(const TestDB& test);
// "g6": %g with six significant digits.
QString g6(double value);
// The report text of a biochemistry record. With Chinese names (language 1
// and print type 0) the items show the Chinese name of the name table.
QString biochemistryText(const AnalyzeResult& record, int language, int printType);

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
// The title lines of a report title.
QStringList titleLines(const QString& title, int language);
// One item line in English abbreviations (name, result, flag, range, unit).
QString itemLine(const QStringList& parts);

} // namespace ReceiptLines
