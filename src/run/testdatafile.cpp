/*
 * Appends lines to one test's text file, opening and closing it within the call, so no handle is
 * held between calls.
 */
#include "run/testdatafile.h"

#include "config/cfgencrypt.h"
#include "platform/systempaths.h"
#include "run/runarchive.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace TestDataFile {

bool append(const QString& runFolder, const QString& name, const QStringList& lines, bool plain)
{
    // Tested before the folder is made, so a refused name leaves nothing on disk.
    if (!RunArchive::isPlainFileName(name))
        return false;
    const QString folder = SystemPaths::map(runFolder);
    if (!QDir().mkpath(folder))
        return false;
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    // The line break is added after scrambling, so it stays readable as a separator.
    for (const QString& line : lines)
        out << (plain ? line : CfgEncrypt::scramble(line)) << '\n';
    return true;
}

} // namespace TestDataFile
