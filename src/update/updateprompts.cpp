/*
 * Links the screens to the update scheduler: it takes one announcement of a new version per
 * listen(), starts the install and relays its end. During an STM32 install it also forwards the
 * module's link signals. After the end, finish() clears the stored keys and, on success, ends the
 * event loop for a reboot.
 */
#include "updateprompts.h"

#include "common/eventloopexit.h"
#include "config/updatesoftconfiguration.h"
#include "instrument/immunecomdata.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "update/autoupdateinstance.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"

UpdatePrompts::UpdatePrompts(QObject* parent) : QObject(parent) {}

QString UpdatePrompts::boardVersion()
{
    return TempCtl::Instance()->Get606Version();
}

QString UpdatePrompts::fpgaVersion()
{
    return McuCtl::Instance()->fpgaVersion;
}

void UpdatePrompts::clearPackages()
{
    updateInterface::Clear7zFiles();
}

void UpdatePrompts::choosePackage(const QString& package, const QString& digest)
{
    // Sets by hand what a download would set, for installChecked to read. An empty digest makes it
    // look one up in version.xml; an STM32 install uses neither field.
    updateInterface* updater = updateInterface::Instance();
    updater->packageFileName = package;
    updater->expectedMd5 = digest;
}

void UpdatePrompts::downloadWhenAnnounced(QObject* announcer)
{
    // The announcer is a plain QObject, so the signal is matched by its text at run time; without
    // such a signal Qt only prints a warning and connects nothing.
    connect(announcer, SIGNAL(Signals_findNewVersion(QString)), autoUpdateInstance::Instance(),
            SLOT(startDownload(QString)), Qt::UniqueConnection);
}

void UpdatePrompts::listen()
{
    connect(autoUpdateInstance::Instance(), &autoUpdateInstance::Signals_findNewVersion, this,
            &UpdatePrompts::announce, Qt::UniqueConnection);
}

void UpdatePrompts::mute()
{
    disconnect(autoUpdateInstance::Instance(), &autoUpdateInstance::Signals_findNewVersion, this,
               &UpdatePrompts::announce);
}

// Each listening prompts once, also when the announcement is not shown.
void UpdatePrompts::announce(updateType kind)
{
    // Done first, so that a listener may call listen() again from newVersion and stay connected.
    mute();
    QString notes;
    if (kind == UPDATE_STM32) {
        if (!ImmuneComdata::Instance()->isOpen())
            return;
    } else if (kind == UPDATE_SOFT && !updateInterface::SetChangelog(notes)) {
        notes = UpdateSoftConfiguration().getValue(QStringLiteral("Corvianta1"),
                                                   QStringLiteral("V4soft"), QStringLiteral("ch"));
    }
    emit newVersion(kind, notes);
}

void UpdatePrompts::install(updateType kind)
{
    autoUpdateInstance* scheduler = autoUpdateInstance::Instance();
    // Connected before the start, as a refused package can signal its failure before the call
    // below returns.
    connect(scheduler, &autoUpdateInstance::Signals_updateSuccessed, this,
            &UpdatePrompts::relaySuccess, Qt::UniqueConnection);
    connect(scheduler, &autoUpdateInstance::Signals_updateFailed, this,
            &UpdatePrompts::relayFailure, Qt::UniqueConnection);
    if (kind == UPDATE_STM32)
        listenToImmuneInstaller(true);
    scheduler->extractAndCheMd5File(kind);
}

// The module's link is let go before the screen shows the end, so that a
// cable pulled meanwhile does not announce a second end.
void UpdatePrompts::relaySuccess(updateType kind)
{
    if (kind == UPDATE_STM32)
        listenToImmuneInstaller(false);
    emit installed(kind);
}

void UpdatePrompts::relayFailure(updateType kind)
{
    if (kind == UPDATE_STM32)
        listenToImmuneInstaller(false);
    emit installFailed(kind);
}

void UpdatePrompts::finish(updateType kind, bool succeeded)
{
    // Cleared after a failure too: the install has deleted the package either way, so the stored
    // version and size would describe a file that is gone.
    UpdateKeys::clear(kind);
    // Start-up reboots the device into the new version.
    if (succeeded)
        EventLoopExit::end(EventLoopExit::Reboot);
}

void UpdatePrompts::abandonImmuneInstall()
{
    // Only the link signals are cut; the transfer is not stopped, and its success or failure is
    // still relayed.
    listenToImmuneInstaller(false);
}

void UpdatePrompts::listenToImmuneInstaller(bool on)
{
    updateInterface* installer = updateInterface::Instance();
    if (on) {
        connect(installer, &updateInterface::Signals_STM32comclose, this,
                &UpdatePrompts::immuneCableLost, Qt::UniqueConnection);
        connect(installer, &updateInterface::Signals_STM32comerr, this,
                &UpdatePrompts::immuneLinkFaulted, Qt::UniqueConnection);
        return;
    }
    disconnect(installer, &updateInterface::Signals_STM32comclose, this,
               &UpdatePrompts::immuneCableLost);
    disconnect(installer, &updateInterface::Signals_STM32comerr, this,
               &UpdatePrompts::immuneLinkFaulted);
}
