#pragma once

#include "export/reporttext.h"
#include "store/analyzeresult.h"
#include "store/sqlcondition.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The stored biochemistry QC values as the QC screens chain them: test
// names of a date range, lots of a name, values of a lot grouped by their
// analysis time; their display names, resend and printed lines.
namespace QcRecords {

// The disc panel's display name of a stored QC test name (translated in the
// context "QCChkTypeSelectDialog"); a name outside the table is unchanged.
QString displayName(const QString& name);

// The condition narrowed to one test name, lot or analysis time.
SqlCondition withName(SqlCondition where, const QString& name);
SqlCondition withLot(SqlCondition where, const QString& lot);
SqlCondition withTime(SqlCondition where, const QTime& time);

// The display lines of the lot, one group per distinct analysis time (time
// of day only), in the order the times were stored.
QVector<QVector<QCDisplayStruct>> groups(const SqlCondition& lotCondition);

// Every QC run of the names: one list of values per name, lot and analysis
// time, in that order.
QVector<QVector<QualityControlResult>> runs(const SqlCondition& where, const QStringList& names);
// Sends each run once to the serial PC link (port open), to Bluetooth and
// to the LIS (connected); the LIS link sends from its own thread.
void resend(const QVector<QVector<QualityControlResult>>& runs);

// "disc type-C-L" of a group's first value: C and L are the curve stamp and
// the last calibration time as "yyMMddhhmm", or "0" for none.
QString lotText(const QCDisplayStruct& first);
// The name shown for an analyte: the Chinese full name of `names` when they
// are shown (Chinese, print type 0), else the abbreviation.
bool showsChineseNames(int language, int printType);

// The thermal receipt of one group. Languages 5 to 13 keep the value lines
// and the tail apart; the others hold every line in `lines`.
ReceiptLines::Receipt thermalReceipt(const QVector<QCDisplayStruct>& group, int language,
                                     int printType, const QMap<QString, QString>& chineseNames);

} // namespace QcRecords
