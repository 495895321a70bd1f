#pragma once

#include "update/updatetype.h"

#include <QObject>
#include <QString>

// A package name taken apart: maker, product tag, language, version and the
// digest of the package's main file, joined by "_" before ".7z"
// ("VEXTAL_CV4_ZH_4.1.38.10_<digest>.7z").
struct UpdatesFile
{
    QString fileName;
    QString maker;
    QString productTag;
    QString language;
    QString version;
    QString md5;
};

// The update packages in the installation folder: finding one by its name,
// its release notes, and clearing them away. The downloader and the
// installers live here as well once the update screens are built; until
// then no installation reports its outcome from here.
class updateInterface : public QObject
{
    Q_OBJECT

public:
    static updateInterface* Instance();

    // The fields of a package name; only fileName is set unless the name
    // (without ".7z") has exactly five "_"-separated fields.
    static UpdatesFile AnaylzeFileName(const QString& name);
    // The first "*.7z" of `dir` that carries `tag` as its product tag and a
    // digest, from `maker` and in `language` where these are not empty; a
    // record of empty texts when there is none.
    static UpdatesFile FindUpdateFile(const QString& dir, const QString& tag, const QString& maker,
                                      const QString& language);
    // The release notes of the software package in the working folder for
    // the interface language ("4.1.38.10 更新说明:" and numbered lines);
    // false, with `text` unchanged, when there is none.
    static bool SetChangelog(QString& text);
    // Reads "./changelog.json" for one language code.
    static bool ReadChangelog(const QString& language, QString& version, QString& changes);
    // Deletes every "*.7z" of the working folder.
    static void Clear7zFiles();

    static constexpr char kChangelogFile[] = "./changelog.json";

    updateType currentType = UPDATE_NONE;
    // The package to install and its expected digest, set before an installation.
    QString packageFileName;
    QString expectedMd5;

    // The installers of the named package; each reports through
    // Signals_updateSuccessed or Signals_updateFailed. Until the installers
    // are built each reports a failure.
    void extractAndChkMd5File_Soft();
    void extractAndChkMd5File_H606();
    void extractAndChkMd5File_FPGA();

signals:
    void Signals_updateSuccessed(updateType type);
    void Signals_updateFailed(updateType type);
    void Signals_STM32comclose();
    void Signals_STM32comerr();

private:
    updateInterface() = default;
};
