#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace NumberFormat {

QString number(double value, char format, int precision)
{
    switch (format) {
    case 'f':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        break;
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
        if (error == std::errc()) {
            QString text = QString::fromLatin1(buffer, end - buffer);
            return format == 'E' || format == 'G' ? text.toUpper() : text;
        }
    }
    const char spec[] = {'%', '.', '*', format, '\0'};
    const int n = std::snprintf(buffer, sizeof(buffer), spec, precision, value);
    if (n < 0)
        return QString();
    if (static_cast<size_t>(n) < sizeof(buffer))
        return QString::fromLatin1(buffer, n);
    QByteArray large(n + 1, '\0');
    std::snprintf(large.data(), large.size(), spec, precision, value);
    return QString::fromLatin1(large.constData(), n);
}

QString general(double value)
{
    return number(value, 'g', 6);
}

QString arg(const QString& pattern, double value)
{
    return pattern.arg(general(value));
}

} // namespace NumberFormat
