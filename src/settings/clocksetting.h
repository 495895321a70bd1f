#pragma once

#include <QDate>
#include <QString>

// Setting the system and hardware clocks from the date and time page.
namespace ClockSetting {

// The date format of the interface language.
QString dateFormat(int language);

// The "yyyy-MM-dd hh:mm:ss" text for the date command; empty when the date
// is invalid or a field is not a number in its range (hour 0-23, minute
// and second 0-59).
QString dateTimeText(const QDate& date, const QString& hour, const QString& minute,
                     const QString& second);

// Sets the system clock with "date -s" and copies it to the hardware clock
// with "hwclock -w"; true only when the entry is valid and both succeed.
bool apply(const QDate& date, const QString& hour, const QString& minute, const QString& second);

} // namespace ClockSetting
