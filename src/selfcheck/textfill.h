#pragma once

#include "common/numberformat.h"

#include <QString>
#include <QStringList>

// Detail texts and log lines of the self-check: placeholders %1 ... %99
// filled in one pass, doubles in the general six-digit form.
namespace SelfCheckText {

QString fill(const QString& pattern, const QStringList& args);

// Negative zero (a negated zero absorbance) reads "0", as the first toolkit wrote it.
inline QString num(double value)
{
    return NumberFormat::general(value + 0.0);
}

inline QString num(int value)
{
    return QString::number(value);
}

// A fault line of the self-check goes to the log at debug and at warning level.
void logFault(const QString& text);

} // namespace SelfCheckText
