#include "calibrationrecords.h"

#include "calc/calibrateinfo.h"
#include "store/panelscripttable.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace CalibrationRecords {

SqlCondition dateRange(const QDate& start, const QDate& end)
{
    // Dates as "yyyy-MM-dd" text: the stored times compare in time order.
    SqlCondition condition;
    condition.where(QStringLiteral("chkdatetime"), SqlCondition::Less,
                    end.addDays(1).toString(Qt::ISODate));
    condition.where(QStringLiteral("chkdatetime"), SqlCondition::GreaterOrEqual,
                    start.toString(Qt::ISODate));
    return condition;
}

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

const PanelRow kCaptions[] = {
    {50, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "演示盘片")},
    {51, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "手术前检测盘片")},
    {52, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "急重症检测盘片")},
    {55, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "健康检查盘片")},
    {57, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "电解质检测盘片")},
    {60, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "肝肾检查盘片")},
    {61, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "肝功检查盘片")},
    {62, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "肾功检查盘片")},
    {63, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "手术前+检查盘片")},
    {64, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "复查两项盘片")},
    {65, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "复查三项盘片")},
    {66, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "大动物检测盘片")},
    {67, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "血氨检查盘片")},
    {68, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "异宠健康检查盘片")},
    {69, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "糖脂同型半胱氨酸检测盘片")},
    {70, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "电解质pH值检测盘片")},
    {71, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "胰腺炎检测盘片")},
    {72, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "血气检测盘片")},
    {73, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "糖尿病检测盘片")},
    {74, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "肾功检测盘片")},
    {75, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "马检测盘片")},
    {76, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "电解质4项检测盘片")},
    {77, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "健康19项检查盘片")},
    {79, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "总胆汁酸检测盘片")},
    {80, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "综合23项检查盘片")},
    {81, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "综合24项检查盘片")},
    {82, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "综合24项检查盘片")},
    {83, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "犬炎症检查盘片")},
    {84, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "凝血四项检查盘片")},
    {85, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "猫炎症检查盘片")},
    {86, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "血气检测盘片")},
    {87, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "炎症检查盘片")},
    {88, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "健康检查盘片")},
    {89, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "综合检查盘片(20+7)")},
    {90, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "综合检查盘片(20+5)")},
    {91, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "血气检查盘片(13+4)")},
    {92, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "肝功检查盘片(11+4)")},
    {93, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "肾功检查盘片(11+6)")},
    {94, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "手术前＋检查盘片(10+4)")},
    {95, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "马检查盘片(15+4)")},
    {96, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "电解质检查盘片(4+2)")},
    {97, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "综合检查盘片(19+5)")},
    {98, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "健康+检查盘片(15+5)")},
    {99, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "健康检查盘片(14+5)")},
    {100, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "糖尿病检查盘片(4)")},
    {101, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "异宠检查盘片(12+4)")},
    {102, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "大动物检查盘片(10+3)")},
    {103, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "犬炎症检查盘片(7+2)")},
    {104, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "猫炎症检查盘片(10+3)")},
    {105, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "凝血检查盘片(4)")},
    {106, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "肝肾检查盘片(9+4)")},
    {107, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "炎症检查盘片(6+2)")},
    {108, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "大综合检查盘片(25+7)")},
    {109, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "健康检查盘片(13+4)")},
    {110, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "手术前检查盘片(7+3)")},
    {111, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "手术前+检查盘片(9+2)")},
    {999, QT_TRANSLATE_NOOP("ChkTypeSelectDialog", "电解质内部检测盘片")},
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
    return lookup(kCaptions, id);
}

QStringList distinctCaptions(const QStringList& captions, const QVector<int>& ids)
{
    QStringList shown = captions;
    for (int i = 0; i < shown.size() && i < ids.size(); ++i) {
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
    return (count + perPage - 1) / perPage;
}

namespace {

// How many of `count` items stand on the page of item `index`.
int onPage(int index, int count, int perPage)
{
    return qMin(perPage, count - pageOf(index, perPage) * perPage);
}

} // namespace

QPoint lotButtonPosition(int index, int count)
{
    const int slot = index % kLotsPerPage;
    const int x = slot % 2 == 0 ? 7 : 243;
    const int row = slot / 2;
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
        if (c == 1.0 || !lines.contains(it.key()))
            continue;
        entries.insert(it.key(), QVariantMap{{lot, scaled(lines.value(it.key()), c)}});
        const QString second = kSecondLines.value(it.key());
        if (!second.isEmpty() && lines.contains(second))
            entries.insert(second, QVariantMap{{lot, scaled(lines.value(second), c)}});
    }
    return entries;
}

} // namespace CalibrationRecords
