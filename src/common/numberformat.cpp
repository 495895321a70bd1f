/*
 * Turns doubles into printf-style text. number() and write() each pass a callback to one shared
 * formatter, which tries std::to_chars on a stack buffer first and falls back to snprintf, with a
 * heap buffer for long results. The callback must copy the characters before it returns, since the
 * buffer dies with the formatter.
 */
#include "numberformat.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace NumberFormat {

namespace {

// Hands printf's text for the conversion to `take` (a pointer and a length,
// -1 when printf fails).
template <typename Take> void format(double value, char format, int precision, Take take)
{
    switch (format) {
    case 'f':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        break;
    // Any other letter becomes 'g', so it never reaches the snprintf spec built below.
    default:
        format = 'g';
    }
    if (precision < 0)
        precision = 6;
    char buffer[400];
    // std::to_chars writes what printf writes for the same conversion and
    // precision, several times faster; not-a-number and infinity keep
    // printf's own spelling.
    if (std::isfinite(value)) {
        const std::chars_format kind = format == 'f' ? std::chars_format::fixed
                                       : format == 'g' || format == 'G'
                                           ? std::chars_format::general
                                           : std::chars_format::scientific;
        const auto [end, error] =
            std::to_chars(buffer, buffer + sizeof(buffer), value, kind, precision);
        // Fails when the text outgrows the buffer: the largest double with 'f' and 6 decimals
        // takes at most 317 characters, but a precision of 500 falls through to snprintf.
        if (error == std::errc()) {
            if (format == 'E' || format == 'G')
                for (char* c = buffer; c != end; ++c)
                    *c = char(std::toupper(static_cast<unsigned char>(*c)));
            take(buffer, end - buffer);
            return;
        }
    }
    const char spec[] = {'%', '.', '*', format, '\0'};
    const int n = std::snprintf(buffer, sizeof(buffer), spec, precision, value);
    if (n < 0) {
        take(buffer, -1);
        return;
    }
    if (static_cast<size_t>(n) < sizeof(buffer)) {
        take(buffer, n);
        return;
    }
    QByteArray large(n + 1, '\0');
    std::snprintf(large.data(), large.size(), spec, precision, value);
    take(large.constData(), n);
}

} // namespace

QString number(double value, char format, int precision)
{
    QString text;
    // The name is qualified because the char parameter `format` hides the template; a failed
    // conversion leaves the text null.
    NumberFormat::format(value, format, precision, [&text](const char* digits, qsizetype size) {
        if (size >= 0)
            text = QString::fromLatin1(digits, size);
    });
    return text;
}

qsizetype write(char* out, qsizetype size, double value, char format, int precision)
{
    qsizetype length = 0;
    NumberFormat::format(value, format, precision,
                         [out, size, &length](const char* digits, qsizetype count) {
                             // A failed conversion's -1 becomes 0, so the caller sees an empty
                             // text and memcpy gets no negative count.
                             length = std::max<qsizetype>(count, 0);
                             if (length <= size)
                                 std::memcpy(out, digits, size_t(length));
                         });
    return length;
}

QString general(double value)
{
    return number(value, 'g', 6);
}

QString arg(const QString& pattern, double value)
{
    // The number goes in as finished text, so QString::arg applies no number formatting of its
    // own.
    return pattern.arg(general(value));
}

} // namespace NumberFormat
