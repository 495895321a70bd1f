#pragma once

#include "update/updatetype.h"

#include <QObject>
#include <QString>

// The update scheduler: it tells the home screen when a package is ready to
// install, runs the installation the operator accepted and passes its
// outcome on. Until the downloader and the installers are built, no package
// is fetched and every installation reports failure.
class autoUpdateInstance : public QObject
{
    Q_OBJECT

public:
    static autoUpdateInstance* Instance();

    // True when software version `a` is newer than `b`: dot-separated
    // numbers compared from the left, a missing or non-numeric part as 0.
    static bool compareSoftVersion(const QString& a, const QString& b);
    // Installs the package of that kind named in the update interface and
    // reports through Signals_updateSuccessed or Signals_updateFailed; the
    // update interface is idle afterwards.
    void extractAndCheMd5File(updateType kind);

public slots:
    // A package announced by the cloud service (its path on the server).
    void startDownload(QString path);

signals:
    void Signals_findNewVersion(updateType type);
    void Signals_updateSuccessed(updateType type);
    void Signals_updateFailed(updateType type);

private:
    autoUpdateInstance();
};
