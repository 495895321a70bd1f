#pragma once

#include "update/updatetype.h"

#include <QObject>
#include <QString>

// The home screen's side of updating: the updater's announcement of a new
// version, the installation the operator accepted and its end. Each
// announcement is relayed once per listening; a module firmware is
// announced only while the module is connected. The screen asks the
// operator and shows the ends; which package is used up, and the restart
// into a new version, are done here.
class UpdatePrompts : public QObject
{
    Q_OBJECT

public:
    explicit UpdatePrompts(QObject* parent = nullptr);

    // The firmware versions the boards report, against which a waiting
    // package is chosen.
    static QString boardVersion();
    static QString fpgaVersion();
    // Removes the downloaded packages when none is worth offering.
    static void clearPackages();
    // The package (with its expected digest, empty for a fixed name) that
    // the next installation of a waiting package uses.
    static void choosePackage(const QString& package, const QString& digest);

    // A version that `announcer` (the service connection) names with its
    // signal Signals_findNewVersion(QString) is downloaded.
    static void downloadWhenAnnounced(QObject* announcer);

    void listen();
    // No announcement reaches the screen until the next listen().
    void mute();

    // Starts installing a package of `kind`; its end is announced by
    // installed, installFailed, immuneCableLost or immuneLinkFaulted.
    void install(updateType kind);
    // The package of `kind` is used up either way, so it is not offered
    // again; a successful one restarts the device into the new version.
    void finish(updateType kind, bool succeeded);
    // The module's link failed while its firmware was being sent.
    void abandonImmuneInstall();

signals:
    // `notes`: the release notes to show with the prompt, empty for none.
    void newVersion(updateType kind, const QString& notes);
    void installed(updateType kind);
    void installFailed(updateType kind);
    // The module's cable was pulled, or its link faulted, during its install.
    void immuneCableLost();
    void immuneLinkFaulted();

private:
    void announce(updateType kind);
    void relaySuccess(updateType kind);
    void relayFailure(updateType kind);
    void listenToImmuneInstaller(bool on);
};
