#pragma once

#include <QString>

// Number texts as the stored files, reports and peers have them: C printf
// formatting, which rounds exact ties to even (4.5 -> "4", 0.125 -> "0.12").
// Qt 6's QString::number(x, 'f', n) rounds such ties away from zero, so every
// number the program formats for a file, a report or a wire goes through here.
namespace NumberFormat {

// printf "%.<precision><format>" with format 'f', 'e', 'E', 'g' or 'G'.
QString number(double value, char format = 'g', int precision = 6);
// The same text written to `out` when it fits in `size` bytes (no NUL
// follows it), for a writer that builds bytes without a string for each
// number; its length either way, as snprintf returns it.
qsizetype write(char* out, qsizetype size, double value, char format = 'g', int precision = 6);
// The text that QString::arg(double) gave in the program's first toolkit:
// printf "%g" (6 significant digits).
QString general(double value);
// pattern.arg(value) in the first toolkit's form.
QString arg(const QString& pattern, double value);

} // namespace NumberFormat
