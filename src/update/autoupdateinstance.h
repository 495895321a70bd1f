#pragma once

#include "update/updatetype.h"

#include <QObject>
#include <QString>

class checkVersion;

// The update scheduler. After each connection of the service MQTT link it
// fetches version.xml, refreshes the sales notice, downloads the package of
// the first kind the server offers newer (software, 606, FPGA, then the
// immune module when it is connected), tells the home screen when a package
// is ready, runs the installation the operator accepted and passes its
// outcome on. Lives in the GUI thread.
//
// The service MQTT connection hands over here: it invokes Slots_chkUpdate()
// (queued) after each connect, and its Signals_findNewVersion(QString)
// reaches startDownload(QString).
class autoUpdateInstance : public QObject
{
    Q_OBJECT

public:
    static autoUpdateInstance* Instance();
    static void resetInstanceForTest();

    // True when software version `a` is newer than `b`: dot-separated
    // numbers compared from the left, a missing or non-numeric part as 0.
    static bool compareSoftVersion(const QString& a, const QString& b);
    // Installs the package of that kind named in the update interface and
    // reports through Signals_updateSuccessed or Signals_updateFailed; the
    // update interface is idle afterwards.
    void extractAndCheMd5File(updateType kind);
    // The sales-notice key of version.xml for a language ("" outside the table).
    static QString salesKey(int language);

public slots:
    void Slots_chkUpdate();
    void startDownload(updateType kind, QString version);
    // A package announced by the cloud service (its path on the server).
    void startDownload(QString path);

signals:
    void Signals_findNewVersion(updateType type);
    void Signals_updateSuccessed(updateType type);
    void Signals_updateFailed(updateType type);

private slots:
    void Slots_compareXMLVersion();
    void Slots_fileDownloadFinished(updateType kind);

private:
    explicit autoUpdateInstance(QObject* parent = nullptr);

    checkVersion* versionCheck;
};
