/*
 * Decides what the home screen's fault, notice and clock lines show and when its two offers are
 * due. The functions keep no changing state of their own: the scroll index and the last sponge
 * reminder belong to the caller, are updated through references and must be passed in again next
 * time.
 */
#include "homerules.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "store/analyzeresult.h"

namespace {

constexpr qint64 kDaySeconds = 86400;

} // namespace

namespace HomeRules {

const QVector<int>& selfCheckCodes()
{
    static const QVector<int> codes{0x0202, 0x0203, 0x0107, 0x0101, 0x0102, 0x0103, 0x0105,
                                    0x0104, 0x0108, 0x0220, 0x0221, 0x0222, 0x0223, 0x0224,
                                    0x0225, 0x0301, 0x0302, 0x0303, 0x0109, 0x0304};
    return codes;
}

const QVector<int>& immuneCodes()
{
    static const QVector<int> codes{IMMSELFCHK_0001, IMMSELFCHK_0006, IMMSELFCHK_0004,
                                    IMMSELFCHK_0503, IMMSELFCHK_0504, IMMSELFCHK_0507,
                                    IMMSELFCHK_0509};
    return codes;
}

QString codeText(int code)
{
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0'));
}

int immuneCodeOf(const QString& text)
{
    for (int code : immuneCodes()) {
        if (codeText(code) == text)
            return code;
    }
    return 0;
}

QString faultCodes(const QHash<int, QString>& selfCheckTable, int selfCheckCode,
                   const QHash<int, QString>& immuneTable, int immuneCode)
{
    QString text;
    if (selfCheckCode != 0)
        text = selfCheckTable.value(selfCheckCode);
    // The blank is added even when the self-check part is empty, so an immune code alone gives a
    // text that starts with a blank.
    if (immuneCode != 0 && immuneTable.contains(immuneCode))
        text += QLatin1Char(' ') + immuneTable.value(immuneCode);
    return text;
}

QString noticeLine(const QString& notice, int& index)
{
    if (notice.isEmpty())
        return QString();
    // For "ABC", index 0 gives "ABCABC", 1 gives "BCABC" and 3 gives just "ABC". Index 3 already
    // shows the start of the notice, so the wrap goes to 1; going to 0 would put "ABC" at the left
    // edge twice running.
    const QString line = notice.mid(index) + notice;
    if (++index > notice.size())
        index = 1;
    return line;
}

QString clockText(const QDateTime& now, int language)
{
    return now.toString(language == InterfaceLanguage::CH ? QStringLiteral("yyyy-MM-dd HH:mm")
                                                          : QStringLiteral("dd/MM/yyyy HH:mm"));
}

bool rebootOfferDue(const QDateTime& now, bool testRunning, qint64 lastReboot, qint64 started)
{
    const int hour = now.time().hour();
    if (hour < 2 || hour > 5 || testRunning)
        return false;
    const qint64 stamp = AnalyzeResult::GetTimestamp(now);
    // Exactly 86400 seconds is enough. Both conditions must hold, so a program started an hour ago
    // makes no offer however old the last reboot is.
    return stamp - lastReboot >= kDaySeconds && stamp - started >= kDaySeconds;
}

bool spongeReminderDue(Sponge& stored, const QDate& today)
{
    if (stored.year == 0 && stored.month == 0) {
        stored = {today.year(), today.month()};
        return false;
    }
    // The year is compared first because the month alone fails at the turn of the year: from
    // December to January, 12 < 1 is false. A stored date later than today matches neither test
    // and stays unchanged.
    if (stored.year < today.year()) {
        stored = {today.year(), today.month()};
        return true;
    }
    if (stored.year == today.year() && stored.month < today.month()) {
        stored.month = today.month();
        return true;
    }
    return false;
}

} // namespace HomeRules
