#include "vx_httpservermodule.h"

#include "common/json.h"
#include "config/devicesettingini.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "selfcheck/selfchkcode.h"
#include "shell/globalvariable.h"
#include "store/analyzeresult.h"
#include "update/updatetype.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

constexpr int kHeartbeatCheckMs = 10000;
constexpr unsigned short kDiscCheckRpm = 5000;
const QString kMsg = QStringLiteral("msg");
const QString kStatus = QStringLiteral("status");

// The drawer state byte of the main board as the PC reads it.
QString drawerText(unsigned char state)
{
    static const char* const kTexts[] = {"IN_DONE", "OUT_DONE", "IN_ERR",
                                         "OUT_ERR", "DOWN_ERR", "UP_ERR"};
    return state < std::size(kTexts) ? QString::fromLatin1(kTexts[state]) : QString();
}

// The archive the run leaves for the PC: "./TmpData/Http7z/<panel><stamp>.7z".
QString runArchive(const AnalyzeResult& record)
{
    return QStringLiteral("./TmpData/Http7z/%1%2.7z")
        .arg(record.getPanelID(), 2, QLatin1Char('0'))
        .arg(AnalyzeResult::GetTimestamp(record.getDateTime()));
}

} // namespace

const VX_HttpServerModule::Command VX_HttpServerModule::kCommands[] = {
    {"GetTimeStamp", &VX_HttpServerModule::handleGetTimeStamp},
    {"GetMachineInfo", &VX_HttpServerModule::handleGetMachineInfo},
    {"GetDrawerStatus", &VX_HttpServerModule::handleGetDrawerStatus},
    {"GetProjectStatus", &VX_HttpServerModule::handleGetProjectStatus},
    {"GetDiscStatus", &VX_HttpServerModule::handleGetDiscStatus},
    {"GetDebugStatus", &VX_HttpServerModule::handleGetDebugStatus},
    {"GetServicePath", &VX_HttpServerModule::handleGetServicePath},
    {"GetConnectPCStatus", &VX_HttpServerModule::handleGetConnectPCStatus},
    {"GetRestoreTime", &VX_HttpServerModule::handleGetRestoreTime},
    {"Heartbeat", &VX_HttpServerModule::handleHeartbeat},
};

VX_HttpServerModule::VX_HttpServerModule(QObject* parent)
    : QObject(parent), m_heartbeat(new QTimer(this))
{
    m_heartbeat->setInterval(Clock::scaled(kHeartbeatCheckMs));
    connect(m_heartbeat, &QTimer::timeout, this, &VX_HttpServerModule::slots_OnCheckHeartbeat);
    ConfirmDir(QString::fromLatin1(ServiceFolders::UPLOADPATH));
    ConfirmDir(QString::fromLatin1(ServiceFolders::DOWNLOADPATH));
}

VX_HttpServerModule::~VX_HttpServerModule() = default;

bool VX_HttpServerModule::setPort(int port)
{
    m_port = port;
    return true;
}

void VX_HttpServerModule::ConfirmDir(const QString& path)
{
    const QString mapped = SystemPaths::map(path);
    if (!QDir(mapped).exists())
        QDir().mkpath(QDir(mapped).absolutePath());
}

void VX_HttpServerModule::slots_OnStartServer()
{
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
    const QReturn reply = RequestParse(jsonData.toMap());
    QVariantMap object = reply.values;
    object.insert(QStringLiteral("ReturnValue"), reply.returnValue);
    m_transport.sendData(pSocket, Json::serialize(object));
}

QReturn VX_HttpServerModule::RequestParse(const QMap<QString, QVariant>& request)
{
    QReturn reply;
    const auto name = request.constFind(QStringLiteral("RequestName"));
    if (name == request.constEnd()) {
        qCritical() << "find RequestName fail";
        return reply;
    }
    const QString text = name->toString();
    for (const Command& command : kCommands) {
        if (text == QLatin1String(command.name)) {
            (this->*command.handler)(request, reply);
            return reply;
        }
    }
    reply.returnValue = -5;
    reply.values.insert(QStringLiteral("Request Name Not Found"), QVariant(request));
    qCritical() << "RequestName not found";
    return reply;
}

void VX_HttpServerModule::ResetPtrdStatus()
{
    GlobalVariable::gs_http_ptrdstatus = HttpProjectStatus();
}

void VX_HttpServerModule::handleHeartbeat(const Request&, QReturn& reply)
{
    if (!m_heartbeat->isActive() && !m_connected) {
        m_heartbeat->start();
        m_connected = true;
    }
    m_sinceHeartbeat.start();
    reply.returnValue = 1;
    reply.values.insert(kMsg, QStringLiteral("success"));
}

void VX_HttpServerModule::slots_OnCheckHeartbeat()
{
    // On the scaled clock the timer runs on.
    if (m_sinceHeartbeat.isValid() &&
        m_sinceHeartbeat.elapsed() <= Clock::scaled(kHeartbeatLapseSeconds * 1000))
        return;
    m_heartbeat->stop();
    m_connected = false;
    m_transport.resetClientTp();
}

void VX_HttpServerModule::handleGetTimeStamp(const Request&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kMsg, QString::number(QDateTime::currentMSecsSinceEpoch()));
}

void VX_HttpServerModule::handleGetMachineInfo(const Request&, QReturn& reply)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const SELFCHK_ERROR code = selfchk_code;
    const QString codeText = SelfChkHash.contains(code) ? selfChkCodeText(code) : QString();
    QString message = selfchk_summary.get();
    if (message == QLatin1String(" ")) {
        if (code == SELFCHK_0000)
            message = QStringLiteral("自检通过");
        else if (codeText == QLatin1String("9998"))
            message = QStringLiteral("更新中");
        else
            message = QStringLiteral("自检中");
    }
    reply.returnValue = 1;
    reply.values.insert(QStringLiteral("machineId"), settings->getDeviceID());
    reply.values.insert(QStringLiteral("hd1Version"), TempCtl::Instance()->Get606Version());
    reply.values.insert(QStringLiteral("hd2Version"), McuCtl::Instance()->GetLastFPGAVersion());
    reply.values.insert(QStringLiteral("softVersion"), QString::fromLatin1(kUpdateVersion).mid(4));
    reply.values.insert(QStringLiteral("errCode"), codeText);
    reply.values.insert(QStringLiteral("errMsg"), message);
    settings->setMachinetype(2);
}

void VX_HttpServerModule::handleGetDrawerStatus(const Request&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kStatus, drawerText(McuCtl::Instance()->GetChamberState()));
}

void VX_HttpServerModule::handleGetProjectStatus(const Request&, QReturn& reply)
{
    const HttpProjectStatus state = GlobalVariable::gs_http_ptrdstatus;
    QString status = state.status;
    if (status == QLatin1String("DONE")) {
        const QString archive = runArchive(GlobalVariable::sanalyzeresult);
        if (!QFile::exists(SystemPaths::map(archive))) {
            qDebug().noquote() << QString("%1 not found").arg(archive);
            status = QStringLiteral("ING");
        }
    }
    reply.returnValue = 1;
    reply.values.insert(kStatus, status);
    reply.values.insert(kMsg, state.msg);
    reply.values.insert(QStringLiteral("countdown"), QString::number(state.countdown));
    reply.values.insert(QStringLiteral("errCode"), state.errCode);
    reply.values.insert(QStringLiteral("summary"),
                        QString::fromUtf8(Json::serialize(QVariant(state.summary))));
    reply.values.insert(QStringLiteral("errtype"), state.errtype);
}

bool VX_HttpServerModule::CheckPanel()
{
    MotorCtl* motor = MotorCtl::Instance();
    McuCtl* mcu = McuCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    mcu->ClearPanel();
    motor->BLDC_SetSpeed(kDiscCheckRpm, true);
    motor->BLDC_Run(true);
    const bool found = mcu->ChkPanel();
    motor->BLDC_Halt();
    return found;
}

void VX_HttpServerModule::handleGetDiscStatus(const Request&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kStatus,
                        CheckPanel() ? QStringLiteral("SITE_OK") : QStringLiteral("SITE_NO"));
}

void VX_HttpServerModule::handleGetDebugStatus(const Request&, QReturn& reply)
{
    QStringList on;
    if (GlobalVariable::debug_skipmix)
        on << QStringLiteral("SKIPMIX");
    if (GlobalVariable::debug_skipiqc)
        on << QStringLiteral("SKIPIQC");
    reply.returnValue = on.isEmpty() ? 0 : 1;
    reply.values.insert(kStatus, on.join(QLatin1Char(',')));
}

void VX_HttpServerModule::handleGetServicePath(const Request&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(
        kMsg, QDir::cleanPath(QDir(SystemPaths::map(QStringLiteral("."))).absolutePath()));
}

void VX_HttpServerModule::handleGetConnectPCStatus(const Request&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kStatus, GlobalVariable::gs_starupType == 1 ? 1 : 0);
}

void VX_HttpServerModule::handleGetRestoreTime(const Request&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(QStringLiteral("restoreTime"),
                        qlonglong(DeviceSettingIni::Instance()->getLastrestoretime()));
}
