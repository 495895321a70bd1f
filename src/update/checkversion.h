#pragma once

#include "update/updatetype.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Fetches the update description "version.xml" from the download server
// and compares what it offers with what the device runs: the program, the
// main board's firmware, the FPGA image and the immune module's firmware.
class checkVersion : public QObject
{
    Q_OBJECT

public:
    explicit checkVersion(QObject* parent = nullptr);
    ~checkVersion() override;

    // An unanswered request ends after this long, as a network error.
    static constexpr int kRequestTimeoutMs = 30000;

    // Deletes the local version.xml and fetches a new one; false while a
    // fetch runs or when the file cannot be written.
    bool startDownload();
    // True when the server offers a newer version of kind 1 to 4; emits
    // one of the signals below.
    bool compareXMLVersion(updateType kind);
    // True when software version `a` is newer than `b`: dotted parts as
    // decimal numbers from the left, a missing or non-numeric part as 0.
    static bool compareSoftVersion(const QString& a, const QString& b);
    // A firmware version text as a number: the points removed, decimal, 0
    // when empty or not a number ("01.05" reads 105).
    static int firmwareNumber(const QString& text);

signals:
    void Signals_downloadFinished();
    void Signals_findNewVersion(updateType kind, QString version);
    void Signals_AlreadyLatest();
    void Signals_findImmNewVersion(updateType kind, QString version);
    void Signals_ImmAlreadyLatest();

private slots:
    void Slots_httpReadyRead();
    void Slots_httpFinished();

private:
    bool compareFirmware(updateType kind, const QString& node, const QString& device);

    QNetworkAccessManager* manager = nullptr;
    QNetworkReply* reply = nullptr;
    QFile* file = nullptr;
    bool running = false;
    QUrl url;
    QTimer* timeout;
};
