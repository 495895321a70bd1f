#include "confinedpath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ConfinedPath {

QString resolve(const QString& root, const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) ||
        relative.startsWith(QLatin1Char('\\')))
        return QString();
    static const QRegularExpression kSeparators(QStringLiteral("[/\\\\]"));
    if (relative.split(kSeparators).contains(QStringLiteral("..")))
        return QString();
    const QString top = QFileInfo(root).canonicalFilePath();
    if (top.isEmpty())
        return QString();
    const QString full = QDir::cleanPath(top + QLatin1Char('/') + relative);
    // The nearest part that exists decides where links lead.
    QString existing = full;
    while (!QFileInfo::exists(existing) && existing.size() > top.size())
        existing = QFileInfo(existing).absolutePath();
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (real == top || real.startsWith(top + QLatin1Char('/')))
        return full;
    return QString();
}

} // namespace ConfinedPath
