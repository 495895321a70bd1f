/*
 * Routes JSON requests from the transport to command handlers and sends back what they fill in. A
 * request passes from slots_onReadyData() through answer() to RequestParse(), which looks its name
 * up in the command table filled by the constructor. Alongside this, the heartbeat command and a
 * periodic check share the connected flag that tells whether a PC holds the server.
 */
#include "vx_httpservermodule.h"

#include "common/json.h"
#include "links/vx_lanmanagemodule.h"
#include "platform/clock.h"
#include "run/httprunstatus.h"

#include <QDebug>
#include <QTimer>

namespace {

constexpr int kHeartbeatCheckMs = 10000;

} // namespace

// The network handler gets a callback that restarts the server. It captures this object while
// members declared later are still unset, so it must not be called during construction.
VX_HttpServerModule::VX_HttpServerModule(QObject* parent)
    : LanControlServer(parent), m_network([this] { RestartServer(); }),
      m_heartbeat(new QTimer(this))
{
    m_heartbeat->setInterval(Clock::scaled(kHeartbeatCheckMs));
    connect(m_heartbeat, &QTimer::timeout, this, &VX_HttpServerModule::slots_OnCheckHeartbeat);
    m_device.registerIn(m_commands);
    m_files.registerIn(m_commands);
    m_runs.registerIn(m_commands);
    m_aging.registerIn(m_commands);
    m_settings.registerIn(m_commands);
    m_network.registerIn(m_commands);
    m_commands.add("Heartbeat", this, &VX_HttpServerModule::handleHeartbeat);
    connect(&m_device, &HttpDeviceHandler::showDebugRequested, this,
            &VX_HttpServerModule::signal_showDebug);
    connect(&m_runs, &HttpRunsHandler::startRequested, this,
            &VX_HttpServerModule::Signals_StartHttpProject);
    connect(&m_runs, &HttpRunsHandler::cancelRequested, this,
            &VX_HttpServerModule::Signals_CancelHttpProject);
    connect(&m_runs, &HttpRunsHandler::qcChosen, this, &VX_HttpServerModule::Signals_SetIsQC);
}

VX_HttpServerModule::~VX_HttpServerModule() = default;

VX_HttpServerModule* VX_HttpServerModule::lanServer()
{
    // The cast also gives null when the manager holds another kind of LanControlServer.
    return qobject_cast<VX_HttpServerModule*>(VX_LanManageModule::Instance()->getHttpServer());
}

bool VX_HttpServerModule::setPort(int port)
{
    // Only stored here; a running server takes the new port at its next start or restart.
    m_port = port;
    return true;
}

void VX_HttpServerModule::slots_OnStartServer()
{
    // RestartServer() comes through here again. Without the unique connection, each restart would
    // add another one and every request would be answered several times.
    connect(&m_transport, &HttpServerModule::signals_ReadyData, this,
            &VX_HttpServerModule::slots_onReadyData, Qt::UniqueConnection);
    const bool started = m_transport.start(m_port);
    qDebug().noquote() << QString("bStart = %1").arg(started ? 1 : 0);
}

void VX_HttpServerModule::RestartServer()
{
    m_transport.stop();
    slots_OnStartServer();
}

void VX_HttpServerModule::slots_onReadyData(QTcpSocket* pSocket, QVariant jsonData)
{
    m_transport.sendData(pSocket, answer(jsonData.toMap()));
}

QByteArray VX_HttpServerModule::answer(const QVariantMap& request)
{
    const QReturn reply = RequestParse(request);
    QVariantMap object = reply.values;
    // Inserted last, so it replaces a value a handler may have stored under the same key.
    object.insert(QStringLiteral("ReturnValue"), reply.returnValue);
    return Json::serialize(object);
}

QReturn VX_HttpServerModule::RequestParse(const QMap<QString, QVariant>& request)
{
    QReturn reply;
    const auto name = request.constFind(QStringLiteral("RequestName"));
    // A body that is not a JSON object arrives as an empty map and ends here too, with the reply's
    // default values.
    if (name == request.constEnd()) {
        qCritical() << "find RequestName fail";
        return reply;
    }
    if (m_commands.run(name->toString(), request, reply))
        return reply;
    // An unknown name is answered with -5 and the whole request echoed back.
    reply.returnValue = -5;
    reply.values.insert(QStringLiteral("Request Name Not Found"), QVariant(request));
    qCritical() << "RequestName not found";
    return reply;
}

void VX_HttpServerModule::ResetPtrdStatus()
{
    HttpRunStatus::set(HttpProjectStatus::afterReset());
}

void VX_HttpServerModule::handleHeartbeat(const HttpRequest&, QReturn& reply)
{
    // Only the first heartbeat starts the timer; later ones just restart the elapsed time, so they
    // do not put off the next check.
    if (!m_heartbeat->isActive() && !m_connected) {
        m_heartbeat->start();
        m_connected = true;
    }
    m_sinceHeartbeat.start();
    reply.returnValue = 1;
    reply.values.insert(HttpReply::kMsg, QStringLiteral("success"));
}

void VX_HttpServerModule::slots_OnCheckHeartbeat()
{
    // On the scaled clock the timer runs on.
    if (m_sinceHeartbeat.isValid() &&
        m_sinceHeartbeat.elapsed() <= Clock::scaled(kHeartbeatLapseSeconds * 1000))
        return;
    // The check runs every 10 s, so a lapse may show late: with the last heartbeat 3 s after the
    // timer started, the check at 10 s sees 7 s and that at 20 s sees 17 s and drops the PC.
    m_heartbeat->stop();
    m_connected = false;
    m_transport.resetClientTp();
}
