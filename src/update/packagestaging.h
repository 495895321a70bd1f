#pragma once

#include <QString>
#include <QStringList>

// An update package unpacked into a folder of its own before anything in
// the working folder changes. Downloaded code is never put in force
// unchecked: the archive's listing is refused when an entry would land
// outside the staging folder (an absolute path, "..", a link), the
// extraction's exit code is checked, and the caller compares the main
// file's digest before putInForce() moves the staged files in.
class PackageStaging
{
public:
    PackageStaging(const QString& workingDir, const QString& package, const QString& kindFolder);
    ~PackageStaging();
    PackageStaging(const PackageStaging&) = delete;
    PackageStaging& operator=(const PackageStaging&) = delete;

    // Lists, checks and extracts the package; false when refused or failed.
    bool stage();
    QString stagedPath(const QString& name) const;
    // Upper-case MD5 of a staged file; the digest of no bytes when it is missing.
    QString digestOf(const QString& name) const;
    // The file in force becomes its backup, the staged files move in.
    bool putInForce(const QString& mainFile, const QString& backup);
    // Deletes the new file and puts the backup back after a failed action;
    // mode 555 again.
    static void restore(const QString& workingDir, const QString& mainFile, const QString& backup);

    // The entries of a "7za l -slt" listing that may not be extracted.
    static QStringList unsafeEntries(const QByteArray& listing);
    static QString digestOfFile(const QString& path);

private:
    QString m_dir;
    QString m_package;
    QString m_staging;
    bool m_stagingRootExisted;
};
