#include "numberformat.h"

#include <cstdio>

namespace NumberFormat {

QString number(double value, char format, int precision)
{
    switch (format) {
    case 'f': case 'e': case 'E': case 'g': case 'G': break;
    default: format = 'g';
    }
    if (precision < 0)
        precision = 6;
    const char spec[] = {'%', '.', '*', format, '\0'};
    char buffer[400];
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
