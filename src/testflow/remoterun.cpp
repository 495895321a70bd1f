/*
 * Carries one server-started test from its request to its closed report: prepare() turns what the
 * server holds into a prepared run, began() marks it open and ended() closes it. The open flag,
 * not the kept end, is what refuses an overlapping start.
 */
#include "remoterun.h"

#include "factory/vx_httpservermodule.h"
#include "instrument/scanrouting.h"
#include "instrument/tempctl.h"
#include "testflow/runend.h"

#include <QDebug>

bool RemoteRun::prepare(bool isQC, RemoteStart::Prepared& prepared)
{
    if (m_open) {
        qWarning() << "remote start refused: the previous remote run screen is still open";
        return false;
    }
    m_last.reset();
    qInfo() << "PROJECT CLEAR";
    VX_HttpServerModule* server = VX_HttpServerModule::lanServer();
    // Without a LAN server the preparation still goes ahead, from an empty file name and a default
    // session.
    const QString fileName = server ? server->getProjectInfo().dvkFileName : QString();
    const TestSession requested = server ? server->remoteSession() : TestSession();
    prepared = RemoteStart::prepare(fileName, requested, isQC);
    ScanRouting::setPatientIds(false);
    return true;
}

void RemoteRun::stamped(const AnalyzeResult& record)
{
    if (VX_HttpServerModule* server = VX_HttpServerModule::lanServer())
        server->setRemoteRecord(record);
}

void RemoteRun::began(std::shared_ptr<BiochemistryEnd> end)
{
    m_last = std::move(end);
    m_open = true;
}

void RemoteRun::ended()
{
    m_open = false;
    TempCtl::Instance()->SetTemp(kIdleTemperature);
}
