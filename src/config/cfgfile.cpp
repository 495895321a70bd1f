#include "cfgfile.h"

#include "config/cfgencrypt.h"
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
    QFile file(SystemPaths::map(path));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text | QIODevice::Truncate))
        return CannotOpen;
    QTextStream out(&file);
    for (const QString& line : list)
        out << (scrambled ? CfgEncrypt::scramble(line) : line) << '\n';
    // A full disc must not pass for a saved file.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush()) {
        qWarning() << "could not write" << file.fileName() << file.errorString();
        return CannotOpen;
    }
    return Done;
}
