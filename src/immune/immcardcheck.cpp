/*
 * Answers the questions asked of an immune card before a test: whether it is still in date, which
 * incubation prompt to show and which species it implies. One project table drives the names,
 * prompts and species, keyed by the same indexes 1 to 22 as the analyte table. A project holds a
 * prompt letter for each mode, and the letter selects the text. An index not in the table yields
 * an empty string.
 */
#include "immcardcheck.h"

#include <QCoreApplication>

namespace ImmCardCheck {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP entries; with any other value the lookup
// finds no translation and returns the Chinese source.
constexpr char kContext[] = "ImmCardCheck";
constexpr int kMonthsOfUse = 18;

// The incubation prompts by letter; F names the minutes.
const char* const kPrompts[] = {
    /* A */ QT_TRANSLATE_NOOP("ImmCardCheck",
                              "检测卡是否已在设备外37℃恒温孵育15分钟？\n（请严格按照上述时间完成"
                              "孵育，以免造成检测失败）"),
    /* B */
    QT_TRANSLATE_NOOP("ImmCardCheck", "检测卡是否已在设备外37℃恒温孵育10分钟？\n（请严格按照上述"
                                      "时间完成孵育，以免造成检测失败）"),
    /* C */
    QT_TRANSLATE_NOOP("ImmCardCheck",
                      "是否加样后已经室温孵育10分钟？\n（请严格按照上述时间完成孵育，以免造成检测失"
                      "败）"),
    /* D */
    QT_TRANSLATE_NOOP("ImmCardCheck",
                      "是否加样后已经室温孵育15分钟？\n（请严格按照上述时间完成孵育，以免造成检测失"
                      "败）"),
    /* E */
    QT_TRANSLATE_NOOP("ImmCardCheck", "是否避光操作，稀释液孵育5 min后加样检测\n再室温孵育10分钟"
                                      "？\n（请严格按照上述时间完成孵育，以免造成检测失败）"),
    /* F */
    QT_TRANSLATE_NOOP("ImmCardCheck",
                      "检测卡是否已在设备外孵育%1分钟？\n（请严格按照上述时间完成孵育，以免造成检测"
                      "失败）"),
    /* G */
    QT_TRANSLATE_NOOP("ImmCardCheck", "是否避光操作，稀释液孵育5 min后加样检测？\n（请严格按照上述"
                                      "时间完成孵育，以免造成检测失败）"),
};

// A letter is turned into a position in kPrompts by subtracting 'A', so the prompts must stay in
// letter order and a new letter needs its text at the end.
struct Project
{
    int index;
    const char* name;
    char quickPrompt;         // 'A' .. 'G'
    char standardPrompt;      // 0: none
    const char* quickSpecies; // null: unchanged
};

// Handed out by quickSpecies() as plain UTF-8 text, without translation.
const char kDog[] = "狗";
const char kCat[] = "猫";

const Project kProjects[] = {
    {1, QT_TRANSLATE_NOOP("ImmCardCheck", "犬C-反应蛋白"), 'F', 0, kDog},
    {2, QT_TRANSLATE_NOOP("ImmCardCheck", "猫血清淀粉样蛋白A"), 'F', 0, kCat},
    {3, QT_TRANSLATE_NOOP("ImmCardCheck", "犬瘟热病毒抗体"), 'F', 0, kDog},
    {4, QT_TRANSLATE_NOOP("ImmCardCheck", "犬细小病毒抗体"), 'F', 0, kDog},
    {5, QT_TRANSLATE_NOOP("ImmCardCheck", "猫瘟热病毒抗体"), 'F', 0, kCat},
    {6, QT_TRANSLATE_NOOP("ImmCardCheck", "猫疱疹病毒抗体"), 'F', 0, kCat},
    {7, QT_TRANSLATE_NOOP("ImmCardCheck", "猫杯状病毒抗体"), 'F', 0, kCat},
    {8, QT_TRANSLATE_NOOP("ImmCardCheck", "犬细小病毒"), 'F', 0, kDog},
    {9, QT_TRANSLATE_NOOP("ImmCardCheck", "犬瘟热病毒"), 'F', 0, kDog},
    {10, QT_TRANSLATE_NOOP("ImmCardCheck", "犬冠状病毒"), 'F', 0, kDog},
    {11, QT_TRANSLATE_NOOP("ImmCardCheck", "犬孕酮"), 'B', 'B', kDog},
    {12, QT_TRANSLATE_NOOP("ImmCardCheck", "猫胰腺特异性脂肪酶"), 'F', 0, kCat},
    {13, QT_TRANSLATE_NOOP("ImmCardCheck", "犬胰腺特异性脂肪酶"), 'F', 0, kDog},
    {14, QT_TRANSLATE_NOOP("ImmCardCheck", "猫冠状病毒"), 'F', 0, kCat},
    {15, QT_TRANSLATE_NOOP("ImmCardCheck", "猫疱疹病毒"), 'F', 0, kCat},
    {16, QT_TRANSLATE_NOOP("ImmCardCheck", "猫瘟热病毒"), 'F', 0, kCat},
    {17, QT_TRANSLATE_NOOP("ImmCardCheck", "犬总甲状腺素"), 'A', 'A', kDog},
    {18, QT_TRANSLATE_NOOP("ImmCardCheck", "犬B型脑钠肽前体"), 'C', 0, kDog},
    {19, QT_TRANSLATE_NOOP("ImmCardCheck", "猫B型脑钠肽前体"), 'C', 0, kCat},
    {20, QT_TRANSLATE_NOOP("ImmCardCheck", "皮质醇"), 'E', 'G', nullptr},
    {21, QT_TRANSLATE_NOOP("ImmCardCheck", "对称二甲基精氨酸"), 'C', 0, nullptr},
    {22, QT_TRANSLATE_NOOP("ImmCardCheck", "猫白血病抗原"), 'D', 0, kCat},
};

const Project* projectOf(int index)
{
    for (const Project& project : kProjects) {
        if (project.index == index)
            return &project;
    }
    return nullptr;
}

QString translated(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

} // namespace

QDate lastDayOfUse(const QString& yyMMdd)
{
    // The century is added because QDate reads a two-digit year as 19yy.
    const QDate made = QDate::fromString(QStringLiteral("20") + yyMMdd, QStringLiteral("yyyyMMdd"));
    if (!made.isValid())
        return QDate();
    // The day of manufacture counts as the first day: 240115 gives 2025-07-15 after 18 months, so
    // the last day is 2025-07-14. addMonths() falls back to the end of a shorter month: 240831
    // reaches 2026-02-28 and ends on 2026-02-27.
    return made.addMonths(kMonthsOfUse).addDays(-1);
}

bool expired(const QString& yyMMdd, const QDate& today)
{
    const QDate last = lastDayOfUse(yyMMdd);
    // An unreadable date counts as expired, and the last day itself is still usable.
    return !last.isValid() || today > last;
}

PanelLotIndex identityOf(const ImmCodeInfo& card)
{
    // The index, lot and serial come from the card, the lot as decimal text; the other two members
    // start empty and zero.
    return {card.projectindex, QString::number(card.lot), card.serial, QString(), 0};
}

QHash<int, QString> projectNames()
{
    QHash<int, QString> names;
    for (const Project& project : kProjects)
        names.insert(project.index, translated(project.name));
    // Names are translated at the time of the call, so a map kept across a language change holds
    // the old ones.
    return names;
}

QString prompt(int projectIndex, int mode, int testSeconds)
{
    const Project* project = projectOf(projectIndex);
    if (!project)
        return QString();
    // Any mode other than Quick takes the standard letter, which most projects leave at 0 for no
    // prompt.
    const char letter = mode == Quick ? project->quickPrompt : project->standardPrompt;
    if (letter == 0)
        return QString();
    const QString text = translated(kPrompts[letter - 'A']);
    // Only F has a placeholder. Whole minutes are shown, rounded down: 900 s gives 15, 599 s gives
    // 9.
    return letter == 'F' ? text.arg(testSeconds / 60) : text;
}

QString quickSpecies(int projectIndex)
{
    const Project* project = projectOf(projectIndex);
    // An empty result covers both an unknown project and one that fits no single species, such as
    // 20 or 21.
    return project && project->quickSpecies ? QString::fromUtf8(project->quickSpecies) : QString();
}

} // namespace ImmCardCheck
