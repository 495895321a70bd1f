/*
 * Turns the typed date and time fields into one checked text and sets both clocks from it. apply
 * relies on dateTimeText returning an empty text for a bad entry, so no command runs unless the
 * date and the three fields are valid.
 */
#include "clocksetting.h"

#include "platform/systemcommand.h"

#include <QDebug>

namespace ClockSetting {

namespace {

// The field as a two-digit number up to `max`; -1 when it is not one.
int fieldValue(const QString& text, int max)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // `ok` is needed because a failed toInt returns 0, a valid hour. The length limit refuses
    // entries such as "007", whose value alone would pass.
    return ok && value >= 0 && value <= max && text.trimmed().size() <= 2 ? value : -1;
}

} // namespace

QString dateFormat(int language)
{
    return language == 1 ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd/MM/yyyy");
}

QString dateTimeText(const QDate& date, const QString& hour, const QString& minute,
                     const QString& second)
{
    const int h = fieldValue(hour, 23);
    const int m = fieldValue(minute, 59);
    const int s = fieldValue(second, 59);
    if (!date.isValid() || h < 0 || m < 0 || s < 0)
        return QString();
    // Numbers are padded to two digits, so 9, 5 and 0 give "09:05:00".
    return QStringLiteral("%1 %2:%3:%4")
        .arg(date.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

bool apply(const QDate& date, const QString& hour, const QString& minute, const QString& second)
{
    const QString text = dateTimeText(date, hour, minute, second);
    if (text.isEmpty()) {
        qWarning() << "date and time refused:" << date << hour << minute << second;
        return false;
    }
    if (SystemCommand::execute(QStringLiteral("date"), {QStringLiteral("-s"), text}) != 0) {
        qWarning() << "date -s failed for" << text;
        return false;
    }
    // hwclock copies the system time, so it has to follow "date -s". A failure here returns false
    // with the system clock already changed.
    if (SystemCommand::execute(QStringLiteral("hwclock"), {QStringLiteral("-w")}) != 0) {
        qWarning() << "hwclock -w failed";
        return false;
    }
    return true;
}

} // namespace ClockSetting
