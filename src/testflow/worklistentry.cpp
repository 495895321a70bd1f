/*
 * Turns the texts of a worklist entry into the keys and codes a test works with, and drops deleted
 * entries from the list. The functions keep no state between calls. Input they do not know gives a
 * fallback instead of an error: the text itself, an empty string or -1.
 */
#include "worklistentry.h"

#include <QPair>

namespace WorklistEntry {

namespace {

// Entry text in English, species key.
const QPair<const char*, const char*> kSpecies[] = {
    {"dog", "狗"},      {"cat", "猫"},      {"horse", "马"},      {"cow", "奶牛"},
    {"ox", "牛"},       {"rabbit", "兔子"}, {"elephant", "大象"}, {"goat", "山羊"},
    {"monkey", "猴子"}, {"sheep", "绵羊"},  {"pig", "猪"},        {"rat", "大鼠"},
    {"mouse", "小鼠"}};

// Text that is no number counts as 0, so a missing month or day enters the age sum as 0.
int number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString speciesKey(const QString& species)
{
    for (const auto& [english, key] : kSpecies) {
        const QString chinese = QString::fromUtf8(key);
        if (species == chinese || species == QLatin1String(english))
            return chinese;
    }
    return species;
}

QString patientSex(const QString& code)
{
    if (code == QLatin1String("M"))
        return QStringLiteral("male");
    if (code == QLatin1String("F"))
        return QStringLiteral("female");
    if (code == QLatin1String("N"))
        return QStringLiteral("neuter");
    return QString();
}

int sampleTypeCode(const QString& sample)
{
    if (sample == QStringLiteral("全血") || sample == QLatin1String("whole blood"))
        return 2;
    if (sample == QStringLiteral("血清") || sample == QLatin1String("serum"))
        return 0;
    if (sample == QStringLiteral("血浆") || sample == QLatin1String("plasma"))
        return 1;
    return -1;
}

// Ages are coarse: from two years on 365 days a year, below that mostly 30 days a month. A birth
// in month 11 of last year seen in month 3 gives dm = -8, so 30 * -8 + 360 = 120 days.
int ageInDays(const QString& birthday, const QDate& today)
{
    if (birthday.isEmpty())
        return -1;
    const int dy = today.year() - number(birthday.mid(0, 4));
    const int dm = today.month() - number(birthday.mid(4, 2));
    const int dd = today.day() - number(birthday.mid(6, 2));
    if (dy > 1)
        return 365 * dy;
    if (dy == 1)
        return dm < 0 ? 30 * dm + 360 : 365;
    if (dy < 0)
        return -1;
    if (dm > 0)
        return 30 * dm;
    return dd > 0 ? dd : -1;
}

QVector<PatientGet> withoutChecked(const QVector<PatientGet>& current,
                                   const QVector<PatientGet>& shown, const QSet<int>& checked)
{
    QVector<PatientGet> kept;
    for (int i = 0; i < current.size(); ++i) {
        // The size test guards shown.at(i), as `current` may have grown longer. If an earlier
        // entry has gone meanwhile, index 2 holds a different entry, the comparison fails and it
        // stays.
        const bool leaves = checked.contains(i) && i < shown.size() && current.at(i) == shown.at(i);
        if (!leaves)
            kept << current.at(i);
    }
    return kept;
}

} // namespace WorklistEntry
