/*
 * Reads the names and release notes of the 7z update packages and starts the installer for a kind.
 * AnaylzeFileName() splits a name into its fields, and its callers here take an empty md5 as the
 * sign that the name does not fit. SetChangelog() picks the software package in the working
 * folder, has 7za unpack its changelog.json and leaves the reading to ReadChangelog().
 */
#include "updateinterface.h"

#include "common/json.h"
#include "common/processinstance.h"
#include "config/interfacelanguage.h"
#include "platform/systemcommand.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

QStringList packagesIn(const QString& dir)
{
    // Sorting by name fixes which package counts as the first in FindUpdateFile() and the last in
    // SetChangelog().
    return QDir(dir).entryList({QStringLiteral("*.7z")}, QDir::Files, QDir::Name);
}

QString softwareLanguageCode()
{
    // The code serves both as the language field of a package name and as the key in
    // changelog.json; each language other than CH uses EN.
    return InterfaceLanguage::current() == InterfaceLanguage::CH ? QStringLiteral("ZH")
                                                                 : QStringLiteral("EN");
}

} // namespace

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<updateInterface> s_instance{&updateInterface::resetInstanceForTest};

} // namespace

updateInterface* updateInterface::Instance()
{
    return s_instance.get([] { return new updateInterface; });
}

void updateInterface::resetInstanceForTest()
{
    delete s_instance.take();
}

UpdatesFile updateInterface::AnaylzeFileName(const QString& name)
{
    UpdatesFile file;
    file.fileName = name;
    QString stem = name;
    stem.remove(QStringLiteral(".7z"));
    const QStringList parts = stem.split(QLatin1Char('_'));
    if (parts.size() != 5)
        return file;
    file.maker = parts.at(0);
    file.productTag = parts.at(1);
    file.language = parts.at(2);
    file.version = parts.at(3);
    file.md5 = parts.at(4);
    return file;
}

UpdatesFile updateInterface::FindUpdateFile(const QString& dir, const QString& tag,
                                            const QString& maker, const QString& language)
{
    for (const QString& name : packagesIn(dir)) {
        // A quick filter only: "CV4" also occurs in a name tagged "CV4B", which the exact
        // comparison of the product tag below then drops.
        if (!name.contains(tag))
            continue;
        const UpdatesFile file = AnaylzeFileName(name);
        if (file.productTag != tag || file.md5.isEmpty())
            continue;
        if ((!maker.isEmpty() && file.maker != maker) ||
            (!language.isEmpty() && file.language != language))
            continue;
        return file;
    }
    return UpdatesFile();
}

bool updateInterface::SetChangelog(QString& text)
{
    QString last;
    for (const QString& name : packagesIn(QDir::currentPath())) {
        if (name.contains(QLatin1String("CV4")))
            last = name;
    }
    const UpdatesFile file = AnaylzeFileName(last);
    const QString code = softwareLanguageCode();
    if (file.md5.isEmpty() || file.maker != QLatin1String("VEXTAL") ||
        file.productTag != QLatin1String("CV4") || file.language != code)
        return false;
    // The old file goes first, so that the notes of an earlier package cannot be read as this
    // one's.
    QFile::remove(QString::fromLatin1(kChangelogFile));
    if (SystemCommand::execute(QStringLiteral("7za"),
                               {QStringLiteral("x"), file.fileName,
                                QStringLiteral("changelog.json"), QStringLiteral("-y")}) != 0)
        return false;
    QString version;
    return ReadChangelog(code, version, text);
}

bool updateInterface::ReadChangelog(const QString& language, QString& version, QString& changes)
{
    QFile file(QString::fromLatin1(kChangelogFile));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot open file for reading";
        return false;
    }
    bool ok = false;
    const QVariantMap map = Json::parse(file.readAll(), &ok).toMap();
    if (!ok) {
        qWarning() << "Failed to parse JSON";
        return false;
    }
    if (!map.contains(language))
        return false;
    const QVariantMap entry = map.value(language).toMap();
    version = entry.value(QStringLiteral("version")).toString();
    const QVariantList lines = entry.value(QStringLiteral("changes")).toList();
    for (int i = 0; i < lines.size(); ++i)
        changes += QStringLiteral("%1. %2\n").arg(i + 1).arg(lines.at(i).toString());
    // Text already in `changes` would stay between this heading and the numbered lines, so pass it
    // in empty. Version "1.2" with the changes A and B gives the heading, "1. A" and "2. B" on
    // three lines. Filling the three places in one arg() call leaves a "%1" inside a change
    // untouched.
    changes = QStringLiteral("%1 %2:\n%3").arg(version, tr("更新说明"), changes);
    return true;
}

void updateInterface::Clear7zFiles()
{
    const QString dir = QDir::currentPath();
    for (const QString& name : packagesIn(dir)) {
        const QString path = dir + QLatin1Char('/') + name;
        // A file that cannot be removed is logged, and the loop goes on to the others.
        if (QFile::remove(path))
            qDebug() << "Removed file:" << path;
        else
            qWarning() << "Failed to remove file:" << path;
    }
}

void updateInterface::extractAndChkMd5File(updateType kind)
{
    switch (kind) {
    case UPDATE_SOFT:
        extractAndChkMd5File_Soft();
        break;
    case UPDATE_H606:
        extractAndChkMd5File_H606();
        break;
    case UPDATE_FPGA:
        extractAndChkMd5File_FPGA();
        break;
    case UPDATE_STM32:
        extractAndChkMd5File_STM32();
        break;
    default:
        break;
    }
}
