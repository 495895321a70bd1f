/*
 * Builds the pieces the calibration-records screens need, from finding records to writing
 * corrected lines. dateRange starts a record condition that withPanel and withLot narrow further.
 * projectname turns a panel id into the key under which calibratedPanels asks the calibration
 * store, while the caption functions produce the text shown for the same id. The layout functions
 * share pageOf, so page numbers and positions agree. Typed coefficients pass through
 * parseCoefficient, and scaledEntries then turns them into entries ready for the store. No state
 * is kept between calls.
 */
#include "calibrationrecords.h"

#include "calc/calibrateinfo.h"
#include "store/panelkinds.h"
#include "store/panelscripttable.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace CalibrationRecords {

SqlCondition dateRange(const QDate& start, const QDate& end)
{
    // Dates as "yyyy-MM-dd" text: the stored times compare in time order.
    SqlCondition condition;
    // The bound is the day after `end` and exclusive, so the last day counts whole: a time of
    // 14:00 on `end` sorts below the bare date of the next day. A bound of `end` itself would lose
    // that day, since "date time" sorts above "date".
    condition.where(QStringLiteral("chkdatetime"), SqlCondition::Less,
                    end.addDays(1).toString(Qt::ISODate));
    condition.where(QStringLiteral("chkdatetime"), SqlCondition::GreaterOrEqual,
                    start.toString(Qt::ISODate));
    return condition;
}

// The condition is taken by value, so a caller can narrow one date range to several panels or lots
// without changing its own copy.
SqlCondition withPanel(SqlCondition condition, int panelId)
{
    return condition.equals(QStringLiteral("panelid"), panelId);
}

SqlCondition withLot(SqlCondition condition, const QString& lot)
{
    return condition.equals(QStringLiteral("panellot"), lot);
}

namespace {

struct PanelRow
{
    int id;
    const char* name;
};

// The panels whose calibration records can be edited; their script names
// are the database's panel table.
const int kEditablePanels[] = {50, 51, 52,  55,  57,  60,  61,  62,  63,  64,  65,  66, 67, 68,
                               69, 70, 71,  72,  73,  74,  75,  76,  77,  79,  80,  81, 82, 83,
                               84, 85, 86,  87,  88,  89,  90,  91,  92,  93,  94,  95, 96, 97,
                               98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 109, 110};

// The chooser's captions are the store's display names but for two: it
// writes 110 its own way, and it translates the internal disc's name.
const char kOwnContext[] = "ChkTypeSelectDialog";
const PanelRow kOwnCaptions[] = {
    {110, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "手术前检查盘片(7+3)")},
    {PanelKinds::kInternalElectrolyteId,
     QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "电解质内部检测盘片")},
};

template <std::size_t N> const char* lookup(const PanelRow (&table)[N], int id)
{
    for (const PanelRow& row : table)
        if (row.id == id)
            return row.name;
    return nullptr;
}

} // namespace

QString projectname(int id)
{
    // The editable list is checked before the script table, so a panel that has a script but is
    // not editable also gives an empty name, which calibratedPanels takes as a reason to skip it.
    if (std::find(std::begin(kEditablePanels), std::end(kEditablePanels), id) ==
        std::end(kEditablePanels))
        return QString();
    for (const DbSchema::PanelScript& row : DbSchema::kPanelScripts) {
        if (row.id == id)
            return QString::fromLatin1(row.name);
    }
    return QString();
}

const char* projectnameChange(int id)
{
    // The chooser's own texts come first; looked up second, they would be hidden by any store
    // display name for the same id.
    if (const char* own = lookup(kOwnCaptions, id))
        return own;
    for (const PanelKinds::DisplayName& name : PanelKinds::displayNames())
        if (name.id == id)
            return name.source;
    return nullptr;
}

QString caption(int id)
{
    // An own caption must be translated in the context it was marked with above. In the store's
    // context the lookup would find no entry and return the source text untranslated.
    if (const char* own = lookup(kOwnCaptions, id))
        return QCoreApplication::translate(kOwnContext, own);
    const char* source = projectnameChange(id);
    return source ? QCoreApplication::translate(PanelKinds::kContext, source) : QString();
}

QStringList distinctCaptions(const QStringList& captions, const QVector<int>& ids)
{
    QStringList shown = captions;
    for (int i = 0; i < shown.size() && i < ids.size(); ++i) {
        // Counting runs over the untouched `captions`, not `shown`: once the first of a pair has
        // its suffix, a count in `shown` would find the second one alone and leave it bare. Two
        // equal captions for 72 and 86 thus end in " #72" and " #86".
        if (captions.count(captions.at(i)) > 1)
            shown[i] += QStringLiteral(" #%1").arg(ids.at(i));
    }
    return shown;
}

QVector<int> calibratedPanels(const QVector<int>& ids)
{
    QVector<int> kept;
    CalibrateInfo* store = CalibrateInfo::Instance();
    for (int id : ids) {
        const QString name = projectname(id);
        // An empty name means the id is not an editable panel, and the store is not asked for it.
        if (!name.isEmpty() && store->getCalibratename(name))
            kept.append(id);
    }
    return kept;
}

QStringList calibratedLots(const QString& panel, const QStringList& lots)
{
    QStringList kept;
    CalibrateInfo* store = CalibrateInfo::Instance();
    for (const QString& lot : lots)
        if (store->getCalibratelot(panel, lot))
            kept.append(lot);
    return kept;
}

int pageOf(int index, int perPage)
{
    return index / perPage;
}

int pageCount(int count, int perPage)
{
    // Rounds up: 7 lots at 6 per page give (7 + 5) / 6 = 2 pages, 6 lots give 1, and none give 0.
    return (count + perPage - 1) / perPage;
}

namespace {

// How many of `count` items stand on the page of item `index`.
int onPage(int index, int count, int perPage)
{
    // A full page except perhaps the last: item 7 of 8 at 6 per page is on page 1, which holds
    // min(6, 8 - 6) = 2.
    return qMin(perPage, count - pageOf(index, perPage) * perPage);
}

} // namespace

QPoint lotButtonPosition(int index, int count)
{
    const int slot = index % kLotsPerPage;
    const int x = slot % 2 == 0 ? 7 : 243;
    const int row = slot / 2;
    // A page with few lots is moved down, and a single one also sits between the two columns. Lot
    // 7 of 8 has slot 1 on a page of 2 and stands at (243, 23); lot 5 of 6 has row 2 on a full
    // page and stands at (243, 94).
    switch (onPage(index, count, kLotsPerPage)) {
    case 1:
        return {125, 23};
    case 2:
    case 3:
    case 4:
        return {x, 23 + 47 * row};
    default:
        return {x, 47 * row};
    }
}

int editorRowY(int index, int count)
{
    const int row = index % kRowsPerPage;
    // Rows are 47 apart, and the block starts about half a row lower for each row missing from the
    // page. Row 5 of 6 is the second on a page of two: 46 + 47 = 93.
    switch (onPage(index, count, kRowsPerPage)) {
    case 1:
        return 69;
    case 2:
        return 46 + 47 * row;
    case 3:
        return 23 + 47 * row;
    default:
        return 47 * row;
    }
}

QVector<QString> editorTests(const QVector<QString>& names, const QVariantMap& lines)
{
    QVector<QString> tests;
    for (const QString& name : names)
        if (lines.contains(name) && !tests.contains(name))
            tests.append(name);
    return tests;
}

bool parseCoefficient(const QString& text, double* value)
{
    bool ok = false;
    const double c = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(c) || c <= 0)
        return false;
    *value = c;
    return true;
}

namespace {

QVariantList scaled(const QVariant& line, double c)
{
    const QVariantList kb = line.toList();
    // Slope and offset are both multiplied, which scales the whole line: c = 1.5 turns [2, 0.4]
    // into [3, 0.6]. An element missing from the list reads as 0.
    return {c * kb.value(0).toDouble(), c * kb.value(1).toDouble()};
}

} // namespace

QVariantMap scaledEntries(const QString& lot, const QMap<QString, double>& coefficients,
                          const QVariantMap& lines)
{
    static const QMap<QString, QString> kSecondLines{
        {QStringLiteral("Na+"), QStringLiteral("Na+(2)")},
        {QStringLiteral("Cl-"), QStringLiteral("Cl-(2)")}};
    QVariantMap entries;
    for (auto it = coefficients.cbegin(); it != coefficients.cend(); ++it) {
        const double c = it.value();
        // The exact comparison is sound because a typed "1" or "1.00" parses to exactly 1.0.
        if (c == 1.0 || !lines.contains(it.key()))
            continue;
        entries.insert(it.key(), QVariantMap{{lot, scaled(lines.value(it.key()), c)}});
        const QString second = kSecondLines.value(it.key());
        // The second line takes the first one's coefficient. Should `coefficients` also name the
        // second line with a factor other than 1, that one wins: the map runs in key order, "Na+"
        // before "Na+(2)", and the later insert replaces the earlier.
        if (!second.isEmpty() && lines.contains(second))
            entries.insert(second, QVariantMap{{lot, scaled(lines.value(second), c)}});
    }
    return entries;
}

} // namespace CalibrationRecords
