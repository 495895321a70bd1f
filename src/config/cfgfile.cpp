/*
 * Reads and writes text files as lists of lines, running the line scrambler over each line when
 * the caller asks for it. Both directions pass the path through SystemPaths::map().
 */
#include "cfgfile.h"

#include "config/cfgencrypt.h"
#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

int CfgFile::Load(QStringList& list, const QString& path, bool scrambled)
{
    QFile file(SystemPaths::map(path));
    if (!file.exists())
        return Missing;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return CannotOpen;
    list.clear();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        list << (scrambled ? CfgEncrypt::unscramble(line) : line);
    }
    return Done;
}

int CfgFile::Save(QStringList& list, const QString& path, bool scrambled)
{
    QByteArray bytes;
    // Each line gets its own line feed, the last one included, so an empty list is saved as zero
    // bytes.
    for (const QString& line : list)
        bytes += (scrambled ? CfgEncrypt::scramble(line) : line).toUtf8() + '\n';
    // Replaced whole: a power cut while saving leaves the old lines.
    QString error;
    if (!SaveFile::writeWhole(SystemPaths::map(path), bytes, &error)) {
        qWarning() << "could not write" << SystemPaths::map(path) << error;
        return CannotOpen;
    }
    return Done;
}
