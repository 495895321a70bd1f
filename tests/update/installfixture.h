#pragma once

#include "testroot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Packages as the download server holds them, made by the host's tools.
namespace InstallTest {

inline QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
        .toUpper();
}

inline bool run(const QString& program, const QStringList& arguments, const QString& dir,
                QByteArray* output = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(60000) && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    return ok;
}

// A 7z archive at `path` holding the files (name -> contents).
inline bool pack(const QString& path, const QMap<QString, QByteArray>& files)
{
    QTemporaryDir staging;
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!TestRoot::writeFile(staging.filePath(it.key()), it.value()))
            return false;
    }
    QFile::remove(path);
    return run(QStringLiteral("7za"), QStringList{QStringLiteral("a"), path} + files.keys(),
               staging.path());
}

// A version.xml with entries (node -> key -> value) under "Corvianta1".
inline QByteArray versionXml(const QMap<QString, QMap<QString, QString>>& nodes)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<update><Corvianta1>";
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        xml += "<" + node.key().toLatin1() + ">";
        for (auto entry = node.value().begin(); entry != node.value().end(); ++entry)
            xml += "<item key=\"" + entry.key().toLatin1() + "\" value=\"" +
                   entry.value().toLatin1() + "\"/>";
        xml += "</" + node.key().toLatin1() + ">";
    }
    return xml + "</Corvianta1></update>\n";
}

// An Intel HEX text of `bytes` placed at `address`, made by objcopy.
inline QByteArray hexOf(const QByteArray& bytes, quint32 address)
{
    QTemporaryDir dir;
    if (!TestRoot::writeFile(dir.filePath(QStringLiteral("in.bin")), bytes))
        return QByteArray();
    if (!run(QStringLiteral("objcopy"),
             {QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"),
              QStringLiteral("ihex"), QStringLiteral("--change-addresses"),
              QStringLiteral("0x%1").arg(address, 0, 16), QStringLiteral("in.bin"),
              QStringLiteral("out.hex")},
             dir.path()))
        return QByteArray();
    return TestRoot::readFile(dir.filePath(QStringLiteral("out.hex")));
}

// Two HEX texts as one file: the first one's end record dropped.
inline QByteArray joinHex(const QByteArray& first, const QByteArray& second)
{
    QByteArray joined = first;
    joined.replace(":00000001FF\n", "");
    joined.replace(":00000001FF\r\n", "");
    return joined + second;
}

} // namespace InstallTest
