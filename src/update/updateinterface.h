#pragma once

#include "update/updatetype.h"

#include <QBuffer>
#include <QDataStream>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class PackageStaging;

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

// The update controller: downloads packages from the download server into
// the working folder (resuming a partial file), keeps the "Update/" keys of
// the settings, installs a package of each kind from a checked staging
// folder and sends the immune module its firmware. Lives in the GUI thread.
class updateInterface : public QObject
{
    Q_OBJECT

public:
    static updateInterface* Instance();
    static void resetInstanceForTest();
    ~updateInterface() override;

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
    // The fixed package name of a kind ("" for 0).
    static QString packageName(updateType type);
    // Makes the network access of the next downloads (a test's own replies);
    // an empty function puts back Qt's.
    using NetworkFactory = std::function<QNetworkAccessManager*(QObject* parent)>;
    static void setNetworkFactoryForTest(NetworkFactory factory);

    // Downloads the fixed-name package of a kind; false when the local file
    // cannot be opened.
    bool downloadServerFile(updateType type, const QString& version);
    // Downloads a package the cloud service announced by its server path;
    // false for an illegal name or when the local file cannot be opened.
    bool downloadServerFile(const QString& name);
    void freeLocalValue();

    // The installers: each reports through Signals_updateSuccessed or
    // Signals_updateFailed with its kind (606 and immune success later).
    void extractAndChkMd5File_Soft();
    void extractAndChkMd5File_H606();
    void extractAndChkMd5File_FPGA();
    void extractAndChkMd5File_STM32();
    // The one of the four above for a kind; nothing for another kind.
    void extractAndChkMd5File(updateType kind);

    static int ConverHexChar(char c);
    // The immune image of a HEX text: the data records' bytes in file order,
    // padded with 0xFF to the next multiple of 256 plus one. Empty when the
    // file has no data or a record is shorter than its count.
    static QByteArray immuneImage(const QByteArray& hexText);

    static constexpr char kChangelogFile[] = "./changelog.json";
    // Nothing arrives on a download for this long: it ends as a network error.
    static constexpr int kStallMs = 60000;
    // What the reply holds before the network stops reading for it, and
    // what one read takes from it into the file.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;

    updateType currentType = UPDATE_NONE;
    // The package to install and its expected digest, set before an installation.
    QString packageFileName;
    QString expectedMd5;

signals:
    void Signals_fileDownloadFinished(updateType type);
    void Signals_updateSuccessed(updateType type);
    void Signals_updateFailed(updateType type);
    void Signals_STM32comclose();
    void Signals_STM32comerr();

private slots:
    void Slots_httpReadyRead();
    void Slots_httpFinished();
    void Slots_updateH606Success();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void sendstm32again();
    void sendstm32next();
    void Slots_httpMetaData();
    void Slots_stalled();

private:
    updateInterface();
    // The immune link's acknowledgements drive the transfer.
    void connectImmuneLink();
    bool openLocalFile(const QString& name);
    bool alreadyComplete(updateType type);
    void request(const QString& url);
    void markDownloaded(updateType type, const QString& version);
    updateType kindOfLocalFile() const;
    QString expectedDigest(const PackageStaging& staging, const QString& node,
                           const QString& key) const;
    bool installChecked(updateType type, const QString& mainFile, const QString& backup,
                        const QString& node, const QString& key);
    enum class Outcome
    {
        Installed,
        Refused,     // the working folder was not touched
        ActionFailed // the previous file comes back
    };
    void finishInstall(updateType type, const QString& mainFile, const QString& backup,
                       Outcome outcome);
    bool sendImmuneFrame();
    void failImmune();

    // Set while a flashed 606 board is awaited back: its drawer reports are
    // queued from the link's thread, and only the first one ends the wait.
    bool h606RestartAwaited = false;
    QNetworkAccessManager* networkManager = nullptr;
    QNetworkReply* reply = nullptr;
    // Body bytes of the current reply written to the file.
    qint64 receivedBytes = 0;
    QFile* localFile = nullptr;
    QString downloadVersion;
    std::array<qint64, 4> startSize{};
    // Reused by every read of the download: no allocation per chunk.
    QByteArray readBuffer;
    QBuffer frameBuffer;
    QDataStream frameStream;
    int blockIndex = 0;
    QByteArray firmwareImage;
    int immuneStage = 2;
    QString softUrl;
    QString updatesUrl;
    QTimer* stallTimer = nullptr;
};
