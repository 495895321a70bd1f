#pragma once

#include "store/sqlcondition.h"

#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The calibration-records chain without its screens: the record condition
// of a date range, a panel and a lot; the panel tables; what the calibration
// store lets through; where the paged buttons and rows stand; and the lines
// a set of coefficients makes.
namespace CalibrationRecords {

// The stored panel results of the days from `start` to `end`, both whole.
SqlCondition dateRange(const QDate& start, const QDate& end);
// The condition narrowed to one panel id, or to one panel lot (compared as text).
SqlCondition withPanel(SqlCondition condition, int panelId);
SqlCondition withLot(SqlCondition condition, const QString& lot);

// The panel script name of a panel id (the calibration store's panel key);
// empty for an id the table does not list.
QString projectname(int id);
// The source text of a panel button's caption; null for an id the table
// does not list.
const char* projectnameChange(int id);
// The caption in the interface language: the store's display name of the
// panel, or the chooser's own text where it has one; empty for an id the
// table does not list.
QString caption(int id);
// The captions of panel buttons shown together, `captions[i]` being that of
// `ids[i]`: a caption two of them share (72 and 86 both read "血气检测盘片")
// is followed by " #" and the panel id, so that the buttons can be told apart.
QStringList distinctCaptions(const QStringList& captions, const QVector<int>& ids);

// The ids (in their order) whose panel the calibration store holds.
QVector<int> calibratedPanels(const QVector<int>& ids);
// The lots (in their order) for which some test of `panel` holds a line.
QStringList calibratedLots(const QString& panel, const QStringList& lots);

inline constexpr int kLotsPerPage = 6;
inline constexpr int kRowsPerPage = 4;
// The page and place of lot button `index` of `count` lots.
int pageOf(int index, int perPage);
int pageCount(int count, int perPage);
QPoint lotButtonPosition(int index, int count);
// The y of editor row `index` of `count` rows on its page.
int editorRowY(int index, int count);

// The editor's tests: the database's names, in their order and once each,
// that have a line in `lines` (test name -> [k, b]).
QVector<QString> editorTests(const QVector<QString>& names, const QVariantMap& lines);

// A coefficient as typed: a finite number above 0, else false.
bool parseCoefficient(const QString& text, double* value);
// The calibration entries (test -> lot -> [c k, c b]) of the coefficients
// (test -> c): a coefficient of exactly 1 changes nothing; Na+ and Cl- take
// their second lines "Na+(2)" and "Cl-(2)" along.
QVariantMap scaledEntries(const QString& lot, const QMap<QString, double>& coefficients,
                          const QVariantMap& lines);

} // namespace CalibrationRecords
