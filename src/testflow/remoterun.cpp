#include "remoterun.h"

#include "factory/vx_httpservermodule.h"
#include "instrument/scanrouting.h"
#include "instrument/tempctl.h"
#include "run/projectthread.h"

#include <QDebug>

bool RemoteRun::prepare(bool isQC, RemoteStart::Prepared& prepared)
{
    if (m_open) {
        qWarning() << "remote start refused: the previous remote run screen is still open";
        return false;
    }
    m_worker.reset();
    qInfo() << "PROJECT CLEAR";
    VX_HttpServerModule* server = VX_HttpServerModule::lanServer();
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

void RemoteRun::began(std::shared_ptr<ProjectThread> worker, std::function<void()> cancel)
{
    m_worker = std::move(worker);
    m_cancel = std::move(cancel);
    m_open = true;
}

void RemoteRun::ended()
{
    m_open = false;
    TempCtl::Instance()->SetTemp(kIdleTemperature);
}

ProjectThread* RemoteRun::cancel()
{
    if (!m_worker)
        return nullptr;
    if (m_cancel)
        m_cancel();
    return m_worker.get();
}
