#include "autoupdateinstance.h"

#include "common/processinstance.h"
#include "update/updateinterface.h"

#include <QDebug>
#include <QStringList>

autoUpdateInstance::autoUpdateInstance()
{
    qRegisterMetaType<updateType>("updateType");
    connect(updateInterface::Instance(), &updateInterface::Signals_updateSuccessed, this,
            &autoUpdateInstance::Signals_updateSuccessed, Qt::UniqueConnection);
    connect(updateInterface::Instance(), &updateInterface::Signals_updateFailed, this,
            &autoUpdateInstance::Signals_updateFailed, Qt::UniqueConnection);
}

namespace {

// Created by the first Instance() call of any thread; never deleted.
ProcessInstance<autoUpdateInstance> s_instance;

} // namespace

autoUpdateInstance* autoUpdateInstance::Instance()
{
    return s_instance.get([] { return new autoUpdateInstance; });
}

bool autoUpdateInstance::compareSoftVersion(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        const int x = i < left.size() ? left.at(i).toInt() : 0;
        const int y = i < right.size() ? right.at(i).toInt() : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

void autoUpdateInstance::extractAndCheMd5File(updateType kind)
{
    updateInterface* updater = updateInterface::Instance();
    if (kind >= UPDATE_SOFT && kind <= UPDATE_STM32) {
        qWarning() << "no installer for update kind" << int(kind) << "package"
                   << updater->packageFileName;
        emit updater->Signals_updateFailed(kind);
    }
    updater->currentType = UPDATE_NONE;
}

void autoUpdateInstance::startDownload(QString path)
{
    qWarning() << "package download not available:" << path;
}
