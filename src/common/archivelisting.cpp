/*
 * Walks an archive listing line by line and remembers the last path, so that the attributes after
 * it can be tied to their entry.
 */
#include "archivelisting.h"

#include <QRegularExpression>

namespace ArchiveListing {

namespace {

// One entry of a "7za l -slt" listing escapes its folder.
bool escapes(const QString& path, bool symlink)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (symlink || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) ||
        drive.match(path).hasMatch())
        return true;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Whole parts are compared: "a/../b" escapes, "a..b" does not.
    return path.split(separators).contains(QStringLiteral(".."));
}

} // namespace

QStringList unsafeEntries(const QString& listing)
{
    QStringList unsafe;
    const QStringList lines = listing.split(QLatin1Char('\n'));
    // The Path line above the dashes names the archive itself, so reading starts below them.
    const int start = lines.indexOf(QStringLiteral("----------"));
    QString path;
    for (int i = start + 1; start >= 0 && i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(QLatin1String("Path = "))) {
            path = line.mid(7);
            if (escapes(path, false))
                unsafe << path;
        } else if (line.startsWith(QLatin1String("Attributes = "))) {
            // The second word is the Unix mode: "A_ lrwxrwxrwx" gives "lrwxrwxrwx", whose leading
            // l marks a symbolic link.
            const QString mode = line.mid(13).section(QLatin1Char(' '), 1, 1);
            if (mode.startsWith(QLatin1Char('l')) && !unsafe.contains(path))
                unsafe << path;
        }
    }
    return unsafe;
}

} // namespace ArchiveListing
