/*
 * Finds a named command in a receive buffer, cuts it out once all its bytes are there and turns
 * its two stamps into dates.
 */
#include "rangecommand.h"

#include "store/analyzeresult.h"

namespace RangeCommand {

namespace {

bool readStamp(const QByteArray& text, qint64* seconds)
{
    if (text.size() != kStampLength)
        return false;
    // Checked by hand because toLongLong() would also accept a sign or spaces.
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    *seconds = text.toLongLong();
    return true;
}

} // namespace

// For the 16 characters of "MSG_V_TIMESTAMP_" this is 16 + 20 + 1 = 37.
int length(const QByteArray& name)
{
    return int(name.size()) + 2 * kStampLength + 1;
}

Taken take(QByteArray& buffer, const QByteArray& name, QDate* from, QDate* to)
{
    const int at = int(buffer.indexOf(name));
    if (at < 0)
        return Taken::None;
    if (buffer.size() < at + length(name))
        return Taken::Incomplete;
    const int first = at + int(name.size());
    qint64 start = 0;
    qint64 end = 0;
    const bool numbers = readStamp(buffer.mid(first, kStampLength), &start) &&
                         readStamp(buffer.mid(first + kStampLength + 1, kStampLength), &end);
    // Removed before the verdict, so an invalid command is not found again by the next call. Bytes
    // around it stay.
    buffer.remove(at, length(name));
    if (!numbers)
        return Taken::Invalid;
    *from = AnalyzeResult::timestampToDateTime(start).date();
    *to = AnalyzeResult::timestampToDateTime(end).date();
    return Taken::Range;
}

} // namespace RangeCommand
