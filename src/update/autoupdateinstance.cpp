/*
 * Carries an update check from the version file to the finished download. Slots_chkUpdate starts
 * the fetch, Slots_compareXMLVersion then refreshes the sales notice and compares one kind after
 * another, and a find returns as a signal to startDownload, which hands it to updateInterface. The
 * end of the download goes out as Signals_findNewVersion. updateInterface's currentType is the
 * shared gate: while it is not UPDATE_NONE, startDownload turns requests away.
 */
#include "autoupdateinstance.h"

#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/noticescroll.h"
#include "config/updatesoftconfiguration.h"
#include "instrument/immunecomdata.h"
#include "update/checkversion.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"

#include <QDebug>

autoUpdateInstance::autoUpdateInstance(QObject* parent)
    : QObject(parent), versionCheck(new checkVersion(this))
{
    // Queued connections copy their arguments by registered type, so updateType must be known to
    // Qt before such a signal is sent.
    qRegisterMetaType<updateType>("updateType");
    updateInterface* updater = updateInterface::Instance();
    connect(versionCheck, &checkVersion::Signals_downloadFinished, this,
            &autoUpdateInstance::Slots_compareXMLVersion, Qt::UniqueConnection);
    // startDownload has two overloads, so the one taking a kind and a version must be named
    // explicitly.
    connect(versionCheck, &checkVersion::Signals_findNewVersion, this,
            qOverload<updateType, QString>(&autoUpdateInstance::startDownload),
            Qt::UniqueConnection);
    connect(versionCheck, &checkVersion::Signals_findImmNewVersion, this,
            qOverload<updateType, QString>(&autoUpdateInstance::startDownload),
            Qt::UniqueConnection);
    connect(updater, &updateInterface::Signals_fileDownloadFinished, this,
            &autoUpdateInstance::Slots_fileDownloadFinished, Qt::UniqueConnection);
    connect(updater, &updateInterface::Signals_updateSuccessed, this,
            &autoUpdateInstance::Signals_updateSuccessed, Qt::UniqueConnection);
    connect(updater, &updateInterface::Signals_updateFailed, this,
            &autoUpdateInstance::Signals_updateFailed, Qt::UniqueConnection);
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<autoUpdateInstance> s_instance{&autoUpdateInstance::resetInstanceForTest};

} // namespace

autoUpdateInstance* autoUpdateInstance::Instance()
{
    return s_instance.get([] { return new autoUpdateInstance; });
}

void autoUpdateInstance::resetInstanceForTest()
{
    delete s_instance.take();
}

bool autoUpdateInstance::compareSoftVersion(const QString& a, const QString& b)
{
    return checkVersion::compareSoftVersion(a, b);
}

QString autoUpdateInstance::salesKey(int language)
{
    static const char* const keys[] = {"salesch",  "salesen",  "salesfr", "salesit", "salessp",
                                       "salesru",  "salesde",  "salespo", "salestu", "salespor",
                                       "salespor", "salespor", "salespor"};
    // Languages count from 1 and the table from 0: language 1 reads "salesch", and 10 to 13 share
    // "salespor". The check keeps the index within the 13 entries, and anything else gives an
    // empty key.
    if (language < 1 || language > 13)
        return QString();
    return QString::fromLatin1(keys[language - 1]);
}

void autoUpdateInstance::Slots_chkUpdate()
{
    versionCheck->startDownload();
}

void autoUpdateInstance::Slots_compareXMLVersion()
{
    const QString key = salesKey(InterfaceLanguage::current());
    const QString notice =
        key.isEmpty()
            ? QString()
            : UpdateSoftConfiguration().getValue(QStringLiteral("Sales"), QStringLiteral("V"), key);
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // An unchanged notice leaves the running scroll alone. A language without a key yields an
    // empty notice, which replaces a stored one.
    if (notice != settings->getMessage()) {
        settings->setMessage(notice);
        NoticeScroll::restart();
    }
    // The first kind that answers true ends the check, so later kinds wait for another one. This
    // fits the updater, which startDownload gives a single job at a time.
    for (updateType kind : {UPDATE_SOFT, UPDATE_H606, UPDATE_FPGA}) {
        if (versionCheck->compareXMLVersion(kind))
            return;
    }
    // The STM32 comparison comes last, and only while the immune module's port is open.
    if (ImmuneComdata::Instance()->isOpen())
        versionCheck->compareXMLVersion(UPDATE_STM32);
}

void autoUpdateInstance::startDownload(updateType kind, QString version)
{
    updateInterface* updater = updateInterface::Instance();
    if (updater->currentType != UPDATE_NONE) {
        qDebug() << QStringLiteral("Skip Download %1 %2: Is Updating").arg(int(kind)).arg(version);
        return;
    }
    // The offered version is held against the stored one again before loading. Software versions
    // go through compareSoftVersion, while the firmware kinds compare as numbers. The range test
    // relies on the enum order from UPDATE_H606 to UPDATE_STM32; a kind outside it is never newer.
    const QString stored = UpdateKeys::version(kind);
    bool newer = false;
    if (kind == UPDATE_SOFT)
        newer = compareSoftVersion(version, stored);
    else if (kind >= UPDATE_H606 && kind <= UPDATE_STM32)
        newer = checkVersion::firmwareNumber(version) > checkVersion::firmwareNumber(stored);
    if (newer)
        updater->downloadServerFile(kind, version);
}

// Loads a file by its path with no version comparison, so an idle updater is the one condition.
void autoUpdateInstance::startDownload(QString path)
{
    updateInterface* updater = updateInterface::Instance();
    if (updater->currentType != UPDATE_NONE) {
        qDebug() << QStringLiteral("Skip Download %1: Is Updating").arg(path);
        return;
    }
    updater->downloadServerFile(path);
}

void autoUpdateInstance::Slots_fileDownloadFinished(updateType kind)
{
    emit Signals_findNewVersion(kind);
}

void autoUpdateInstance::extractAndCheMd5File(updateType kind)
{
    updateInterface* updater = updateInterface::Instance();
    updater->extractAndChkMd5File(kind);
    // Opens the gate for the next download. It must follow the extraction, or a new download could
    // start while the files are still being unpacked.
    updater->currentType = UPDATE_NONE;
}
