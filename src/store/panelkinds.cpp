/*
 * Keeps the fixed tables that describe panel kinds: one maps a kind id to its Chinese source name,
 * four others group kind ids. Each table is a function-local static, built on the first call and
 * then handed out by const reference, so callers share one copy and cannot change it. Nothing here
 * translates or searches; callers do both.
 */
#include "panelkinds.h"

#include <QtGlobal>

namespace PanelKinds {

// The ids have gaps: 50 to 52, 55, 57, 60 to 77 and 79 to 111. Look a kind up by its id, not by
// its position; id 60, for example, stands at index 5. Kinds 53, 54, 56, 58 and 59 have a script
// in kPanelScripts but no name here, so a lookup must cope with finding nothing.
const QVector<DisplayName>& displayNames()
{
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves the Chinese source in the
    // table. Its context must stay equal to kContext, or the lookup misses the translation. Names
    // are not unique: 55 and 88, 72 and 86, and 81 and 82 share theirs, so a name cannot be turned
    // back into an id.
    static const QVector<DisplayName> names = {
        {50, QT_TRANSLATE_NOOP("SqliteInterface", "演示盘片")},
        {51, QT_TRANSLATE_NOOP("SqliteInterface", "手术前检测盘片")},
        {52, QT_TRANSLATE_NOOP("SqliteInterface", "急重症检测盘片")},
        {55, QT_TRANSLATE_NOOP("SqliteInterface", "健康检查盘片")},
        {57, QT_TRANSLATE_NOOP("SqliteInterface", "电解质检测盘片")},
        {60, QT_TRANSLATE_NOOP("SqliteInterface", "肝肾检查盘片")},
        {61, QT_TRANSLATE_NOOP("SqliteInterface", "肝功检查盘片")},
        {62, QT_TRANSLATE_NOOP("SqliteInterface", "肾功检查盘片")},
        {63, QT_TRANSLATE_NOOP("SqliteInterface", "手术前+检查盘片")},
        {64, QT_TRANSLATE_NOOP("SqliteInterface", "复查两项盘片")},
        {65, QT_TRANSLATE_NOOP("SqliteInterface", "复查三项盘片")},
        {66, QT_TRANSLATE_NOOP("SqliteInterface", "大动物检测盘片")},
        {67, QT_TRANSLATE_NOOP("SqliteInterface", "血氨检查盘片")},
        {68, QT_TRANSLATE_NOOP("SqliteInterface", "异宠健康检查盘片")},
        {69, QT_TRANSLATE_NOOP("SqliteInterface", "糖脂同型半胱氨酸检测盘片")},
        {70, QT_TRANSLATE_NOOP("SqliteInterface", "电解质pH值检测盘片")},
        {71, QT_TRANSLATE_NOOP("SqliteInterface", "胰腺炎检测盘片")},
        {72, QT_TRANSLATE_NOOP("SqliteInterface", "血气检测盘片")},
        {73, QT_TRANSLATE_NOOP("SqliteInterface", "糖尿病检测盘片")},
        {74, QT_TRANSLATE_NOOP("SqliteInterface", "肾功检测盘片")},
        {75, QT_TRANSLATE_NOOP("SqliteInterface", "马检测盘片")},
        {76, QT_TRANSLATE_NOOP("SqliteInterface", "电解质4项检测盘片")},
        {77, QT_TRANSLATE_NOOP("SqliteInterface", "健康19项检查盘片")},
        {79, QT_TRANSLATE_NOOP("SqliteInterface", "总胆汁酸检测盘片")},
        {80, QT_TRANSLATE_NOOP("SqliteInterface", "综合23项检查盘片")},
        {81, QT_TRANSLATE_NOOP("SqliteInterface", "综合24项检查盘片")},
        {82, QT_TRANSLATE_NOOP("SqliteInterface", "综合24项检查盘片")},
        {83, QT_TRANSLATE_NOOP("SqliteInterface", "犬炎症检查盘片")},
        {84, QT_TRANSLATE_NOOP("SqliteInterface", "凝血四项检查盘片")},
        {85, QT_TRANSLATE_NOOP("SqliteInterface", "猫炎症检查盘片")},
        {86, QT_TRANSLATE_NOOP("SqliteInterface", "血气检测盘片")},
        {87, QT_TRANSLATE_NOOP("SqliteInterface", "炎症检查盘片")},
        {88, QT_TRANSLATE_NOOP("SqliteInterface", "健康检查盘片")},
        {89, QT_TRANSLATE_NOOP("SqliteInterface", "综合检查盘片(20+7)")},
        {90, QT_TRANSLATE_NOOP("SqliteInterface", "综合检查盘片(20+5)")},
        {91, QT_TRANSLATE_NOOP("SqliteInterface", "血气检查盘片(13+4)")},
        {92, QT_TRANSLATE_NOOP("SqliteInterface", "肝功检查盘片(11+4)")},
        {93, QT_TRANSLATE_NOOP("SqliteInterface", "肾功检查盘片(11+6)")},
        {94, QT_TRANSLATE_NOOP("SqliteInterface", "手术前＋检查盘片(10+4)")},
        {95, QT_TRANSLATE_NOOP("SqliteInterface", "马检查盘片(15+4)")},
        {96, QT_TRANSLATE_NOOP("SqliteInterface", "电解质检查盘片(4+2)")},
        {97, QT_TRANSLATE_NOOP("SqliteInterface", "综合检查盘片(19+5)")},
        {98, QT_TRANSLATE_NOOP("SqliteInterface", "健康+检查盘片(15+5)")},
        {99, QT_TRANSLATE_NOOP("SqliteInterface", "健康检查盘片(14+5)")},
        {100, QT_TRANSLATE_NOOP("SqliteInterface", "糖尿病检查盘片(4)")},
        {101, QT_TRANSLATE_NOOP("SqliteInterface", "异宠检查盘片(12+4)")},
        {102, QT_TRANSLATE_NOOP("SqliteInterface", "大动物检查盘片(10+3)")},
        {103, QT_TRANSLATE_NOOP("SqliteInterface", "犬炎症检查盘片(7+2)")},
        {104, QT_TRANSLATE_NOOP("SqliteInterface", "猫炎症检查盘片(10+3)")},
        {105, QT_TRANSLATE_NOOP("SqliteInterface", "凝血检查盘片(4)")},
        {106, QT_TRANSLATE_NOOP("SqliteInterface", "肝肾检查盘片(9+4)")},
        {107, QT_TRANSLATE_NOOP("SqliteInterface", "炎症检查盘片(6+2)")},
        {108, QT_TRANSLATE_NOOP("SqliteInterface", "大综合检查盘片(25+7)")},
        {109, QT_TRANSLATE_NOOP("SqliteInterface", "健康检查盘片(13+4)")},
        {110, QT_TRANSLATE_NOOP("SqliteInterface", "手术前检测盘片(7+3)")},
        {111, QT_TRANSLATE_NOOP("SqliteInterface", "手术前+检查盘片(9+2)")},
    };
    return names;
}

// Kind 63 is here and in oriIds() too, so the groups are not exclusive, and the order in which a
// caller tests them can matter.
const QVector<int>& astIds()
{
    static const QVector<int> ids = {55, 60, 61, 63, 66, 68, 75,  82,  88,  89,
                                     90, 92, 94, 95, 97, 99, 101, 102, 106, 109};
    return ids;
}

// Its one id, 67, is in none of the other groups.
const QVector<int>& xaIds()
{
    static const QVector<int> ids = {67};
    return ids;
}

// 72 and 86 carry the same display name but are separate kinds, so both are listed.
const QVector<int>& xqIds()
{
    static const QVector<int> ids = {70, 72, 86};
    return ids;
}

// Of the two kinds with the same 24-item name, 81 belongs here and 82 to astIds().
const QVector<int>& oriIds()
{
    static const QVector<int> ids = {63, 81};
    return ids;
}

} // namespace PanelKinds
