#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

struct Sponge;

// The immunoassay module's start-up fault codes; like the self-check codes,
// each value's hexadecimal digits read as the four-digit code.
enum IMMSELFCHK_ERROR : int
{
    IMMSELFCHK_0001 = 0x0001,
    IMMSELFCHK_0004 = 0x0004,
    IMMSELFCHK_0006 = 0x0006,
    IMMSELFCHK_0503 = 0x0503,
    IMMSELFCHK_0504 = 0x0504,
    IMMSELFCHK_0507 = 0x0507,
    IMMSELFCHK_0509 = 0x0509
};

// The decisions of the home screen that need no screen: what its notice
// line, clock and fault line show, and when it offers the nightly reboot or
// the monthly sponge reminder.
namespace HomeRules {

// The self-check codes the fault line names, in the order the table is filled.
const QVector<int>& selfCheckCodes();
// The immune start-up codes the fault line names, in the order the table is filled.
const QVector<int>& immuneCodes();
// The four-digit text of a code value (0x0503 is "0503").
QString codeText(int code);
// The immune start-up code of a reported four-digit text, or 0 when the
// text is none of the seven.
int immuneCodeOf(const QString& text);

// The codes of the fault line: the self-check code's text, then a blank and
// the immune code's text; a code without a table entry (0 among them) adds
// nothing.
QString faultCodes(const QHash<int, QString>& selfCheckTable, int selfCheckCode,
                   const QHash<int, QString>& immuneTable, int immuneCode);

// The notice line at scroll position `index`: the notice from that
// character on, then the whole notice; `index` moves on by one and wraps
// from past the end to 1. An empty notice shows nothing.
QString noticeLine(const QString& notice, int& index);

// The clock: "yyyy-MM-dd HH:mm" in Chinese, "dd/MM/yyyy HH:mm" otherwise.
QString clockText(const QDateTime& now, int language);

// Whether to offer the nightly reboot: between 02:00 and 05:59, with no
// test running, a whole day after both the last reboot and the program's
// start (time stamps in the results store's seconds).
bool rebootOfferDue(const QDateTime& now, bool testRunning, qint64 lastReboot, qint64 started);

// Whether the monthly sponge reminder is due on `today`; `stored` is the
// last reminder (year and month, both 0 before the first start) and becomes
// the month to store. A first start stores the month without a reminder.
bool spongeReminderDue(Sponge& stored, const QDate& today);

} // namespace HomeRules
