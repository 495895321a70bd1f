/*
 * Reads and writes the range files as whole byte arrays and turns them into trees and back.
 * readTree() joins readCreating() and parse(), and writeTree() joins serialize() and write();
 * sync() is left to the caller.
 */
#include "refrange/rangefiles.h"

#include "common/json.h"
#include "platform/savefile.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QFile>

namespace RangeFiles {

QString path(const char* name)
{
    return SystemPaths::map(QString::fromLatin1(name));
}

bool read(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

bool readCreating(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    // ReadWrite keeps the existing content, but fails on a file that may only be read.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    *bytes = file.readAll();
    return true;
}

bool write(const QString& path, const QByteArray& bytes)
{
    return SaveFile::writeWhole(path, bytes);
}

void sync()
{
    SystemCommand::execute(QStringLiteral("sync"));
}

QVariantMap parse(const QByteArray& bytes, bool* ok)
{
    const QVariant value = Json::parse(bytes, ok);
    // toMap() makes an empty tree of anything but an object, so only `ok` tells a parse failure
    // from an empty file.
    return value.toMap();
}

QVariantMap readTree(const QString& path, bool* ok)
{
    QByteArray bytes;
    if (!readCreating(path, &bytes)) {
        if (ok)
            *ok = false;
        return {};
    }
    return parse(bytes, ok);
}

QByteArray serialize(const QVariantMap& tree)
{
    return Json::serialize(tree);
}

bool writeTree(const QString& path, const QVariantMap& tree)
{
    return write(path, serialize(tree));
}

} // namespace RangeFiles
