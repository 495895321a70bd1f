#include "packagestaging.h"

#include "common/confinedpath.h"
#include "config/md5.h"
#include "platform/savefile.h"
#include "platform/systemcommand.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kArchiveTimeoutMs = 600000;
constexpr int kDigestBlockBytes = 1 << 20;
const QString kStagingRoot = QStringLiteral("UpdateStaging");

bool escapes(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) ||
        (path.size() > 1 && path.at(1) == QLatin1Char(':')))
        return true;
    const QStringList parts =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

// The folder of the working folder that a staged file's folder names, made
// part by part where missing; empty when a part is a link or not a folder.
// The names come from the archive: no folder on the way may lead out, and
// a part is made only inside a folder just found to be the working one's.
QString workingFolder(const QString& workingDir, const QString& folder)
{
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = workingDir;
    for (int i = 1; i <= parts.size(); ++i) {
        const QString prefix = parts.mid(0, i).join(QLatin1Char('/'));
        ConfinedPath::Outcome found = ConfinedPath::folderPath(workingDir, prefix, path);
        if (found == ConfinedPath::Outcome::Absent && QDir(workingDir).mkdir(prefix))
            found = ConfinedPath::folderPath(workingDir, prefix, path);
        if (found != ConfinedPath::Outcome::Done)
            return QString();
    }
    return path;
}

// "Attributes = A_ -rwxr-xr-x" carries the entry's Unix mode; "l" marks a link.
bool isLink(const QString& attributes)
{
    const QStringList words = attributes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (word.size() == 10 && word.startsWith(QLatin1Char('l')))
            return true;
    }
    return false;
}

} // namespace

PackageStaging::PackageStaging(const QString& workingDir, const QString& package,
                               const QString& kindFolder)
    : m_dir(workingDir), m_package(package),
      m_staging(workingDir + QLatin1Char('/') + kStagingRoot + QLatin1Char('/') + kindFolder),
      m_stagingRootExisted(QDir(workingDir).exists(kStagingRoot))
{
}

// The working folder is left as it was found: the staging folder goes, and
// so does its parent when this attempt made it (rmdir spares a parent that
// holds anything else).
PackageStaging::~PackageStaging()
{
    QDir(m_staging).removeRecursively();
    if (!m_stagingRootExisted)
        QDir(m_dir).rmdir(kStagingRoot);
}

QStringList PackageStaging::unsafeEntries(const QByteArray& listing)
{
    QStringList unsafe;
    bool entries = false;
    QString path;
    for (const QString& line : QString::fromUtf8(listing).split(QLatin1Char('\n'))) {
        const QString text = line.trimmed();
        if (text.startsWith(QStringLiteral("----------"))) {
            entries = true;
            continue;
        }
        if (!entries)
            continue;
        if (text.startsWith(QStringLiteral("Path = "))) {
            path = text.mid(7);
            if (escapes(path))
                unsafe.append(path);
        } else if ((text.startsWith(QStringLiteral("Attributes = ")) && isLink(text.mid(13))) ||
                   (text.startsWith(QStringLiteral("Symbolic Link = ")) && text.size() > 16)) {
            if (!unsafe.contains(path))
                unsafe.append(path);
        }
    }
    return unsafe;
}

bool PackageStaging::stage()
{
    QDir(m_staging).removeRecursively();
    if (!QDir().mkpath(m_staging))
        return false;
    const CommandResult listing = SystemCommand::run(
        QStringLiteral("7za"), {QStringLiteral("l"), QStringLiteral("-slt"), m_package},
        kArchiveTimeoutMs);
    if (listing.exitCode != 0) {
        qWarning() << "cannot list package" << m_package;
        return false;
    }
    const QStringList unsafe = unsafeEntries(listing.output);
    if (!unsafe.isEmpty()) {
        qWarning() << "package refused, entries outside its folder:" << unsafe;
        return false;
    }
    const int code = SystemCommand::execute(
        QStringLiteral("7za"),
        {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + m_staging, m_package},
        kArchiveTimeoutMs);
    if (code != 0)
        qWarning() << "cannot extract package" << m_package << code;
    return code == 0;
}

QString PackageStaging::stagedPath(const QString& name) const
{
    return m_staging + QLatin1Char('/') + name;
}

// One pass in large blocks: read a kilobyte at a time, a package of tens of
// megabytes costs more in the reads than in the digest. A file that cannot be
// read feeds nothing, as one that ends early feeds what it gave.
QString PackageStaging::digestOfFile(const QString& path)
{
    MD5 md5;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        QByteArray block(kDigestBlockBytes, Qt::Uninitialized);
        for (qint64 read = file.read(block.data(), block.size()); read > 0;
             read = file.read(block.data(), block.size()))
            md5.update(block.constData(), static_cast<unsigned int>(read));
    }
    return md5.toString().toUpper();
}

QString PackageStaging::digestOf(const QString& name) const
{
    return digestOfFile(stagedPath(name));
}

bool PackageStaging::putInForce(const QString& mainFile, const QString& backup)
{
    const QString inForce = m_dir + QLatin1Char('/') + mainFile;
    const QString old = m_dir + QLatin1Char('/') + backup;
    // The program in force stays in place until the new one replaces it:
    // a power cut at any point leaves a program to start.
    QFile::remove(old);
    QString error;
    if (QFile::exists(inForce) && !SaveFile::copyWhole(inForce, old, &error)) {
        qWarning() << "cannot keep" << inForce << error;
        return false;
    }
    QDirIterator it(m_staging, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo name(QDir(m_staging).relativeFilePath(source));
        const QString folder = workingFolder(m_dir, name.path());
        if (folder.isEmpty()) {
            qWarning() << "package refused, its folder leads out:" << name.filePath();
            return false;
        }
        const QString target = folder + QLatin1Char('/') + name.fileName();
        if (!SaveFile::moveOver(source, target, &error)) {
            qWarning() << "cannot move in" << target << error;
            return false;
        }
    }
    return true;
}

void PackageStaging::restore(const QString& workingDir, const QString& mainFile,
                             const QString& backup)
{
    const QString inForce = workingDir + QLatin1Char('/') + mainFile;
    const QString old = workingDir + QLatin1Char('/') + backup;
    if (!QFile::exists(old)) {
        QFile::remove(inForce);
        return;
    }
    if (!SaveFile::moveOver(old, inForce))
        return;
    SystemCommand::execute(QStringLiteral("chmod"), {QStringLiteral("555"), mainFile});
}
