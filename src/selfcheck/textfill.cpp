/*
 * Fills numbered placeholders from left to right in one pass, so a percent sign inside an inserted
 * argument is not expanded again, and writes fault lines to the log.
 */
#include "textfill.h"

#include <QDebug>

namespace SelfCheckText {

QString fill(const QString& pattern, const QStringList& args)
{
    QString out;
    out.reserve(pattern.size() + 16 * args.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern.at(i) == QLatin1Char('%') && i + 1 < pattern.size() &&
                            pattern.at(i + 1).isDigit();
        if (!marker) {
            out += pattern.at(i);
            continue;
        }
        int index = pattern.at(i + 1).digitValue();
        int length = 2;
        if (i + 2 < pattern.size() && pattern.at(i + 2).isDigit()) {
            const int twoDigits = index * 10 + pattern.at(i + 2).digitValue();
            // Two digits count only if that many arguments exist: with 9 arguments "%12" is
            // argument 1 followed by "2", with 12 it is argument 12.
            if (twoDigits <= args.size()) {
                index = twoDigits;
                length = 3;
            }
        }
        if (index >= 1 && index <= args.size())
            out += args.at(index - 1);
        else
            out += pattern.mid(i, length);
        i += length - 1;
    }
    return out;
}

void logFault(const QString& text)
{
    qDebug().noquote() << text;
    qWarning().noquote() << text;
}

} // namespace SelfCheckText
