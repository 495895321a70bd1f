#include "vx_httpservermodule.h"

#include "calc/calibrateinfo.h"
#include "common/confinedpath.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "disc/dravikcode.h"
#include "factory/remotestart.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/scanenginectl.h"
#include "instrument/tempctl.h"
#include "links/hl7msg.h"
#include "links/vx_lanmanagemodule.h"
#include "platform/clock.h"
#include "platform/eth0settingfile.h"
#include "platform/programfile.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "refrange/referencerangeinterface.h"
#include "run/httprunstatus.h"
#include "selfcheck/selfchkcode.h"
#include "store/analyzeresult.h"
#include "update/updateinterface.h"
#include "update/updatetype.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

constexpr int kHeartbeatCheckMs = 10000;
// Actions that end the connection wait this long so the reply goes first.
constexpr int kAfterReplyMs = 500;
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kOpenFailed = QStringLiteral("open file fail");
const QString kSaveFailed = QStringLiteral("save file fail");
const QString kAgingNotStarted = QStringLiteral("未开启老化");
// A screen the server could not make.
const QString kNoScreen = QStringLiteral("内存不足");
// How long "ConnectToPC" waits for the engineering link, in seconds.
constexpr int kConnectSeconds = 3;

QString workingDirectory()
{
    return QDir(SystemPaths::appDir()).absolutePath();
}

// A service folder constant or a folder of the working directory, as a path.
QString folder(const QString& relative)
{
    return QDir::cleanPath(workingDirectory() + QLatin1Char('/') + relative);
}

QFileInfoList entriesOf(const QString& path)
{
    return QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System,
                                    QDir::Unsorted);
}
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
    {"ControlDrawer", &VX_HttpServerModule::handleControlDrawer},
    {"GetDrawerStatus", &VX_HttpServerModule::handleGetDrawerStatus},
    {"SendQRCode", &VX_HttpServerModule::handleSendQRCode},
    {"ControlProject", &VX_HttpServerModule::handleControlProject},
    {"GetProjectStatus", &VX_HttpServerModule::handleGetProjectStatus},
    {"GetProjectResult", &VX_HttpServerModule::handleGetProjectResult},
    {"GetDiscStatus", &VX_HttpServerModule::handleGetDiscStatus},
    {"SetMachinePos", &VX_HttpServerModule::handleSetMachinePos},
    {"SendResetAngle", &VX_HttpServerModule::handleSendResetAngle},
    {"ControlSoftware", &VX_HttpServerModule::handleControlSoftware},
    {"SetDebug", &VX_HttpServerModule::handleSetDebug},
    {"GetDebugStatus", &VX_HttpServerModule::handleGetDebugStatus},
    {"SetDateTime", &VX_HttpServerModule::handleSetDateTime},
    {"GetServicePath", &VX_HttpServerModule::handleGetServicePath},
    {"ControlFile", &VX_HttpServerModule::handleControlFile},
    {"SetPatientInfo", &VX_HttpServerModule::handleSetPatientInfo},
    {"SetCalibration", &VX_HttpServerModule::handleSetCalibration},
    {"SetDeviceParam", &VX_HttpServerModule::handleSetDeviceParam},
    {"Reference", &VX_HttpServerModule::handleReference},
    {"ConnectToPC", &VX_HttpServerModule::handleConnectToPC},
    {"GetConnectPCStatus", &VX_HttpServerModule::handleGetConnectPCStatus},
    {"GetRestoreTime", &VX_HttpServerModule::handleGetRestoreTime},
    {"StartAging", &VX_HttpServerModule::handleStartAging},
    {"StopAging", &VX_HttpServerModule::handleStopAging},
    {"GetAgingStatus", &VX_HttpServerModule::handleGetAgingStatus},
    {"GetFile", &VX_HttpServerModule::handleGetFile},
    {"SendFile", &VX_HttpServerModule::handleSendFile},
    {"Heartbeat", &VX_HttpServerModule::handleHeartbeat},
};

VX_HttpServerModule::VX_HttpServerModule(QObject* parent)
    : LanControlServer(parent), m_heartbeat(new QTimer(this))
{
    m_heartbeat->setInterval(Clock::scaled(kHeartbeatCheckMs));
    connect(m_heartbeat, &QTimer::timeout, this, &VX_HttpServerModule::slots_OnCheckHeartbeat);
    ConfirmDir(QString::fromLatin1(ServiceFolders::UPLOADPATH));
    ConfirmDir(QString::fromLatin1(ServiceFolders::DOWNLOADPATH));
}

// Screens a PC left open go with the server.
VX_HttpServerModule::~VX_HttpServerModule()
{
    delete m_engineeringObject.data();
    delete m_agingObject.data();
}

VX_HttpServerModule* VX_HttpServerModule::lanServer()
{
    return qobject_cast<VX_HttpServerModule*>(VX_LanManageModule::Instance()->getHttpServer());
}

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
    m_transport.sendData(pSocket, answer(jsonData.toMap()));
}

QByteArray VX_HttpServerModule::answer(const QVariantMap& request)
{
    const QReturn reply = RequestParse(request);
    QVariantMap object = reply.values;
    object.insert(QStringLiteral("ReturnValue"), reply.returnValue);
    return Json::serialize(object);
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
    HttpRunStatus::set(HttpProjectStatus::afterReset());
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
    const HttpProjectStatus state = HttpRunStatus::get();
    QString status = state.status;
    if (status == QLatin1String("DONE")) {
        const QString archive = runArchive(remoteRecord());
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
    if (Diagnostics::skipMix())
        on << QStringLiteral("SKIPMIX");
    if (Diagnostics::skipIqc())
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
    reply.values.insert(kStatus, StartMode::type() == 1 ? 1 : 0);
}

void VX_HttpServerModule::handleGetRestoreTime(const Request&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(QStringLiteral("restoreTime"),
                        qlonglong(DeviceSettingIni::Instance()->getLastrestoretime()));
}

bool VX_HttpServerModule::require(const Request& request, const char* key, QReturn& reply)
{
    if (request.contains(QLatin1String(key)))
        return true;
    missing(request, reply);
    return false;
}

void VX_HttpServerModule::missing(const Request& request, QReturn& reply)
{
    reply.returnValue = -3;
    reply.values.insert(QStringLiteral("Missing Required Parameter"), QVariant(request));
}

void VX_HttpServerModule::refused(QReturn& reply, const QString& message)
{
    reply.returnValue = -1;
    reply.values.insert(kMsg, message);
}

void VX_HttpServerModule::accepted(QReturn& reply, const char* message)
{
    reply.returnValue = 1;
    reply.values.insert(kMsg, QString::fromUtf8(message));
}

void VX_HttpServerModule::afterReply(void (VX_HttpServerModule::*slot)())
{
    QTimer::singleShot(Clock::scaled(kAfterReplyMs), this, slot);
}

void VX_HttpServerModule::handleControlDrawer(const Request& request, QReturn& reply)
{
    if (!require(request, "cmd", reply))
        return;
    const QString command = request.value(QStringLiteral("cmd")).toString();
    qDebug().noquote() << "cmd: " + command;
    if (command == QLatin1String("IN")) {
        accepted(reply, "接收指令成功");
        McuCtl::Instance()->Chamber_In();
    } else if (command == QLatin1String("OUT")) {
        accepted(reply, "接收指令成功");
        McuCtl::Instance()->Chamber_Out();
    } else {
        missing(request, reply);
    }
}

void VX_HttpServerModule::handleSendQRCode(const Request& request, QReturn& reply)
{
    if (!require(request, "panelQRCode", reply))
        return;
    QByteArray code = request.value(QStringLiteral("panelQRCode")).toString().toUtf8();
    accepted(reply, "接收指令成功");
    qDebug() << "panelQRCode:" << code;
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    engine->ClearBarCodeInfo();
    engine->unpack(code);
}

void VX_HttpServerModule::handleSetMachinePos(const Request& request, QReturn& reply)
{
    if (!require(request, "pos", reply))
        return;
    accepted(reply, "指令接收成功");
    static const QStringList kPositions = {"01", "02", "03", "04"};
    SetMachinePos(kPositions.indexOf(request.value(QStringLiteral("pos")).toString()) + 1);
}

void VX_HttpServerModule::SetMachinePos(int position)
{
    const int stored = position >= 1 && position <= 4 ? position : 0;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    m_pendingAddress = settings->getRackAddress(stored);
    settings->setHttpServerPos(stored);
    afterReply(&VX_HttpServerModule::SetIpAddress);
}

void VX_HttpServerModule::SetIpAddress()
{
    Eth0SettingFile setting;
    if (setting.load()) {
        setting.setAddress(m_pendingAddress);
        setting.save();
    }
    // The address comes from the settings, checked as IPv4 there.
    SystemCommand::execute(QStringLiteral("ifconfig"),
                           {QStringLiteral("eth0"), m_pendingAddress, QStringLiteral("up")});
    RestartServer();
}

void VX_HttpServerModule::handleSendResetAngle(const Request&, QReturn& reply)
{
    accepted(reply, "指令接收成功");
    McuCtl::Instance()->Set_Platter();
}

void VX_HttpServerModule::handleControlSoftware(const Request& request, QReturn& reply)
{
    if (!require(request, "cmd", reply))
        return;
    const QString command = request.value(QStringLiteral("cmd")).toString();
    if (command == QLatin1String("REBOOT")) {
        accepted(reply, "指令接收成功");
        qDebug() << "ControlSoftware REBOOT";
        afterReply(&VX_HttpServerModule::slots_RebootSystem);
    } else if (command == QLatin1String("STOP")) {
        accepted(reply, "指令接收成功");
        qDebug() << "ControlSoftware STOP";
        afterReply(&VX_HttpServerModule::slots_StopSoftware);
    } else if (command == QLatin1String("SETDEBUG")) {
        accepted(reply, "指令接收成功");
        emit signal_showDebug();
    } else {
        missing(request, reply);
    }
}

void VX_HttpServerModule::slots_RebootSystem()
{
    SystemCommand::execute(QStringLiteral("reboot"));
}

// Ends this program the normal way: its event loop returns and the shell
// stops its services as at any exit.
void VX_HttpServerModule::slots_StopSoftware()
{
    QCoreApplication::exit(0);
}

void VX_HttpServerModule::handleSetDateTime(const Request& request, QReturn& reply)
{
    if (!require(request, "cmd", reply))
        return;
    const QString text = request.value(QStringLiteral("cmd")).toString();
    const QDateTime time = QDateTime::fromString(text, kDateTimeFormat);
    if (!time.isValid() || time.toString(kDateTimeFormat) != text) {
        reply.returnValue = -1;
        reply.values.insert(QStringLiteral("Command Failed"), QVariant(request));
        return;
    }
    SystemCommand::execute(QStringLiteral("date"), {QStringLiteral("-s"), text});
    SystemCommand::execute(QStringLiteral("hwclock"), {QStringLiteral("-w")});
    accepted(reply, "指令接收成功");
}

void VX_HttpServerModule::ClearDir(const QString& path)
{
    if (path.isEmpty())
        return;
    for (const QFileInfo& entry : entriesOf(path)) {
        if (entry.isDir() && !entry.isSymLink()) {
            ClearDir(entry.filePath());
        } else if (!QFile::remove(entry.filePath())) {
            qDebug().noquote() << QString("Failed to remove file: \"%1\"").arg(entry.fileName());
        }
    }
}

void VX_HttpServerModule::CopyDir(const QString& source, const QString& target)
{
    ConfirmDir(target);
    for (const QFileInfo& entry : entriesOf(source)) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink())
            CopyDir(entry.filePath(), to);
        else if (!QFile::copy(entry.filePath(), to))
            qDebug().noquote() << QString("Failed to copy file: \"%1\"").arg(entry.fileName());
    }
}

void VX_HttpServerModule::MoveToBackup(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    ConfirmDir(target);
    // Today's log file is still being written.
    const QString today = Clock::now().toString(QStringLiteral("yyyy-MM-dd")) + "_log";
    for (const QFileInfo& entry : entriesOf(source)) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            MoveToBackup(entry.filePath(), to);
        } else if (!entry.fileName().contains(today) && !QFile::rename(entry.filePath(), to)) {
            qDebug().noquote()
                << QString("Failed to move file to backup: \"%1\"").arg(entry.fileName());
        }
    }
}

void VX_HttpServerModule::slots_GetLog()
{
    CopyDir(folder("Log/"), folder(QString::fromLatin1(ServiceFolders::DOWNLOADPATH) + "Log/"));
    MoveToBackup(folder("Log/"), folder(QString::fromLatin1(ServiceFolders::BACKUPPATH) + "Log/"));
}

void VX_HttpServerModule::slots_GetTmpdata()
{
    CopyDir(folder("TmpData/"),
            folder(QString::fromLatin1(ServiceFolders::DOWNLOADPATH) + "TmpData/"));
    MoveToBackup(folder("TmpData/"),
                 folder(QString::fromLatin1(ServiceFolders::BACKUPPATH) + "TmpData/"));
}

void VX_HttpServerModule::slots_ClearUpload()
{
    ClearDir(folder(QString::fromLatin1(ServiceFolders::UPLOADPATH)));
}

void VX_HttpServerModule::slots_ClearDownload()
{
    ClearDir(folder(QString::fromLatin1(ServiceFolders::DOWNLOADPATH)));
}

void VX_HttpServerModule::handleControlFile(const Request& request, QReturn& reply)
{
    using Slot = void (VX_HttpServerModule::*)();
    static const QList<QPair<QString, Slot>> kWork = {
        {"UPDATE", &VX_HttpServerModule::slots_DeviceUpdate},
        {"GETLOG", &VX_HttpServerModule::slots_GetLog},
        {"GETTMPDATA", &VX_HttpServerModule::slots_GetTmpdata},
        {"CLEARUPLOAD", &VX_HttpServerModule::slots_ClearUpload},
        {"CLEARDOWNLOAD", &VX_HttpServerModule::slots_ClearDownload}};
    const QString command = request.value(QStringLiteral("cmd")).toString();
    for (const auto& [keyword, slot] : kWork) {
        if (request.contains(QStringLiteral("cmd")) && command == keyword) {
            qDebug().noquote() << "ControlFile " + keyword;
            afterReply(slot);
            accepted(reply, "指令接收成功");
            return;
        }
    }
    missing(request, reply);
}

bool VX_HttpServerModule::fileParam(const Request& request, const QStringList& keys, QReturn& reply,
                                    QVariantMap& param)
{
    if (!require(request, "param", reply))
        return false;
    param = request.value(QStringLiteral("param")).toMap();
    for (const QString& key : keys) {
        if (!param.contains(key)) {
            reply.returnValue = -3;
            reply.values.insert(QStringLiteral("Missing Required Parameter"), QVariant(param));
            return false;
        }
    }
    return true;
}

// The file is "<working directory>/<relativePath><fileName>", the two keys
// joined as they are; it must stay inside the working directory. Every
// refusal of the name is answered as a file that cannot be opened.
void VX_HttpServerModule::handleGetFile(const Request& request, QReturn& reply)
{
    QVariantMap param;
    if (!fileParam(request, {"fileName", "relativePath"}, reply, param))
        return;
    const QString name = param.value(QStringLiteral("fileName")).toString();
    QByteArray data;
    if (ConfinedPath::readWhole(workingDirectory(),
                                param.value(QStringLiteral("relativePath")).toString() + name,
                                data) != ConfinedPath::Outcome::Done) {
        refused(reply, kOpenFailed);
        return;
    }
    if (data.isEmpty()) {
        qDebug() << "data is empty";
        reply.returnValue = 0;
        return;
    }
    reply.returnValue = 1;
    reply.values.insert(kMsg, QStringLiteral("success"));
    reply.values.insert(QStringLiteral("fileName"), name);
    reply.values.insert(QStringLiteral("fileData"), QString::fromLatin1(data.toBase64()));
}

// A missing folder on the way is made, as the PC expects of its service folders.
void VX_HttpServerModule::handleSendFile(const Request& request, QReturn& reply)
{
    QVariantMap param;
    if (!fileParam(request, {"fileName", "relativePath", "fileData"}, reply, param))
        return;
    const QString name = param.value(QStringLiteral("relativePath")).toString() +
                         param.value(QStringLiteral("fileName")).toString();
    const QByteArray data =
        QByteArray::fromBase64(param.value(QStringLiteral("fileData")).toString().toLatin1());
    QString error;
    if (ConfinedPath::writeWhole(workingDirectory(), name, data, ConfinedPath::Folders::Create,
                                 &error) != ConfinedPath::Outcome::Done) {
        qWarning().noquote() << "SendFile:" << error;
        refused(reply, kOpenFailed);
        return;
    }
    accepted(reply, "success");
}

// Installs every package the PC put into the upload folder with the update
// installers, each checked against the version.xml it carries, then reboots
// (also when nothing was found or an installation failed).
void VX_HttpServerModule::slots_DeviceUpdate()
{
    using Installer = void (updateInterface::*)();
    struct Package
    {
        QString name;
        Installer install;
        const char* log;
    };
    const QString fpga = DeviceSettingIni::Instance()->getFPGA() == 2
                             ? QStringLiteral("Corvianta_FPGA_LA.7z")
                             : QStringLiteral("Corvianta_FPGA.7z");
    const Package packages[] = {{QStringLiteral("%1_arm_zh.7z").arg(QLatin1String(kProgramFile)),
                                 &updateInterface::extractAndChkMd5File_Soft, "Update Software"},
                                {QStringLiteral("Corvianta_606.7z"),
                                 &updateInterface::extractAndChkMd5File_H606, "Update 606"},
                                {fpga, &updateInterface::extractAndChkMd5File_FPGA, "Update FPGA"}};
    updateInterface* installer = updateInterface::Instance();
    for (const Package& package : packages) {
        const QString uploaded =
            folder(QString::fromLatin1(ServiceFolders::UPLOADPATH) + package.name);
        if (!QFile::exists(uploaded))
            continue;
        selfchk_code = SELFCHK_9998;
        qDebug() << package.log;
        const QString local = folder(package.name);
        QFile::remove(local);
        QFile::copy(uploaded, local);
        QFile::remove(folder(QStringLiteral("version.xml")));
        installer->packageFileName = package.name;
        installer->expectedMd5.clear();
        (installer->*package.install)();
    }
    afterReply(&VX_HttpServerModule::slots_RebootSystem);
}

void VX_HttpServerModule::handleControlProject(const Request& request, QReturn& reply)
{
    reply.returnValue = -3;
    const QString command = request.value(QStringLiteral("cmd")).toString();
    if (!request.contains(QStringLiteral("cmd")) ||
        (command != QLatin1String("START") && command != QLatin1String("STOP"))) {
        missing(request, reply);
        return;
    }
    if (command == QLatin1String("STOP")) {
        accepted(reply, "success");
        qDebug() << "ControlProject STOP";
        emit Signals_CancelHttpProject();
        return;
    }
    if (!request.contains(QStringLiteral("param"))) {
        m_project = HttpProjectInfo();
    } else {
        const QVariantMap param = request.value(QStringLiteral("param")).toMap();
        if (!param.contains(QStringLiteral("dvkFileName"))) {
            reply.values.insert(QStringLiteral("Missing Required param"), QVariant(param));
            return;
        }
        m_project.dvkFileName = param.value(QStringLiteral("dvkFileName")).toString();
        // Only a plain script name inside the project folder is run.
        if (RemoteStart::namedScript(m_project.dvkFileName).isEmpty()) {
            qDebug().noquote() << QString("%1 not found").arg(m_project.dvkFileName);
            reply.values.insert(kMsg, QStringLiteral("File not found"));
            return;
        }
    }
    accepted(reply, "success");
    ResetPtrdStatus();
    qDebug() << "ControlProject START";
    emit Signals_StartHttpProject();
}

void VX_HttpServerModule::handleSetPatientInfo(const Request& request, QReturn& reply)
{
    reply.returnValue = -3;
    auto refuse = [&] { missing(request, reply); };
    if (!request.contains(QStringLiteral("cmd")))
        return refuse();
    const QString text = request.value(QStringLiteral("cmd")).toString();
    qDebug().noquote() << "patientInfo:" << text;
    bool ok = false;
    const QVariant parsed = Json::parse(text.toUtf8(), &ok);
    if (!ok || parsed.typeId() != QMetaType::QVariantMap)
        return refuse();
    const QVariantMap info = parsed.toMap();
    for (const char* key : {"Type", "Chkdatatime", "tester", "Info"}) {
        if (!info.contains(QLatin1String(key)))
            return refuse();
    }
    const int type = info.value(QStringLiteral("Type")).toInt();
    qDebug() << "iType:" << type;
    const qint64 stamp = info.value(QStringLiteral("Chkdatatime")).toLongLong();
    const QDateTime time = AnalyzeResult::timestampToDateTime(stamp);
    qDebug().noquote() << "ChkDatetime:" << time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QMutexLocker lock(&m_remoteLock);
    TestSession& session = m_remoteSession;
    session.record.setDateTime(time);
    const QVariantMap details = info.value(QStringLiteral("Info")).toMap();
    auto has = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (!details.contains(QLatin1String(key)))
                return false;
        }
        return true;
    };
    if (type == 0 && has({"PatientAge", "PatientSex", "PatientSwatch"})) {
        PatientInfo& patient = session.patient;
        patient.clear();
        patient.setAge(details.value(QStringLiteral("PatientAge")).toInt());
        patient.setSex(details.value(QStringLiteral("PatientSex")).toString());
        const int sample = details.value(QStringLiteral("PatientSwatch")).toInt();
        session.sampleType = sample;
        const QString samples[] = {tr("血清"), tr("血浆"), tr("全血")};
        patient.setSwatchType(sample >= 0 && sample < 3 ? samples[sample] : QString());
        emit Signals_SetIsQC(false);
        accepted(reply, "指令接收成功");
    } else if (type == 1 && has({"QCLot", "QCType"})) {
        session.controlType = details.value(QStringLiteral("QCType")).toInt();
        session.record.setLotNo(details.value(QStringLiteral("QCLot")).toString());
        emit Signals_SetIsQC(true);
        accepted(reply, "指令接收成功");
    } else {
        refuse();
    }
}

void VX_HttpServerModule::handleGetProjectResult(const Request&, QReturn& reply)
{
    const HttpProjectStatus state = HttpRunStatus::get();
    const AnalyzeResult record = remoteRecord();
    reply.returnValue = 1;
    reply.values.insert(QStringLiteral("machineId"), DeviceSettingIni::Instance()->getDeviceID());
    reply.values.insert(QStringLiteral("timestampValue"),
                        AnalyzeResult::GetTimestamp(record.getDateTime()));
    reply.values.insert(QStringLiteral("panelId"), QString::number(DravikCode::current().panelid));
    reply.values.insert(QStringLiteral("errCode"), state.errCode);
    reply.values.insert(QStringLiteral("errMsg"),
                        QString::fromUtf8(Json::serialize(QVariant(state.summary))));
    reply.values.insert(QStringLiteral("errtype"), state.errtype);
    if (state.analyzetype == 0)
        reply.values.insert(QStringLiteral("reportInfo"),
                            QString::fromUtf8(HL7msg::Instance()->packmessage(record)));
    else if (state.analyzetype == 1)
        reply.values.insert(
            QStringLiteral("reportInfo"),
            QString::fromUtf8(HL7msg::Instance()->packqcmessageEx(record.getQualityControlDB())));
}

// Reads the reference ranges, checks the shape of ranges a PC would send
// (nothing is stored), or restores the built-in ranges.
void VX_HttpServerModule::handleReference(const Request& request, QReturn& reply)
{
    reply.returnValue = -3;
    if (!require(request, "cmd", reply))
        return;
    const QVariantMap command =
        Json::parse(request.value(QStringLiteral("cmd")).toString().toUtf8()).toMap();
    const QString method = command.value(QStringLiteral("Method")).toString();
    const QString kParam = QStringLiteral("Param1");
    const QString kError = QStringLiteral("errInfo");
    ReferenceRangeInterface* ranges = ReferenceRangeInterface::Instance();
    if (method == QLatin1String("Get")) {
        reply.returnValue = 1;
        reply.values.insert(QStringLiteral("Result"), 1);
        reply.values.insert(kParam, QString::fromUtf8(Json::serialize(ranges->userRanges())));
        reply.values.insert(kError, QString());
    } else if (method == QLatin1String("Set")) {
        const QVariantMap sexes = Json::parse(command.value(kParam).toString().toUtf8()).toMap();
        static const QStringList kSexes = {"male", "female", "other"};
        static const QStringList kAges = {"adult", "children"};
        reply.returnValue = 1;
        reply.values.insert(kParam, QString());
        reply.values.insert(kError, QString());
        for (auto sex = sexes.begin(); sex != sexes.end(); ++sex) {
            if (!kSexes.contains(sex.key())) {
                reply.returnValue = 0;
                reply.values.insert(kError, QStringLiteral("sextype is wrong:%1").arg(sex.key()));
                return;
            }
            const QVariantMap ages = sex.value().toMap();
            for (auto age = ages.begin(); age != ages.end(); ++age) {
                if (!kAges.contains(age.key())) {
                    reply.returnValue = 0;
                    reply.values.insert(kError,
                                        QStringLiteral("agetype is wrong:%1").arg(age.key()));
                    return;
                }
            }
        }
    } else if (method == QLatin1String("Default")) {
        const bool written = ranges->DefaultRRFile();
        reply.returnValue = written ? 1 : -1;
        reply.values.insert(kParam, QString());
        reply.values.insert(kError, written ? QString() : QStringLiteral("file open fail"));
    } else {
        missing(request, reply);
    }
}

// Switches the run shortcuts; the reply does not depend on the flags named.
void VX_HttpServerModule::handleSetDebug(const Request& request, QReturn& reply)
{
    if (!require(request, "function", reply))
        return;
    accepted(reply, "指令接收成功");
    const QStringList flags = request.value(QStringLiteral("function"))
                                  .toString()
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : flags) {
        const QString flag = part.trimmed().toUpper();
        if (flag == QLatin1String("SKIPMIX")) {
            Diagnostics::setSkipMix(true);
        } else if (flag == QLatin1String("SKIPIQC")) {
            Diagnostics::setSkipIqc(true);
        } else if (flag == QLatin1String("CLEAR")) {
            Diagnostics::setSkipMix(false);
            Diagnostics::setSkipIqc(false);
        } else {
            qDebug().noquote() << "Unknown debug flag:" << part;
            continue;
        }
        qDebug().noquote() << "SetDebug " + flag;
    }
}

bool VX_HttpServerModule::jsonObject(const Request& request, const char* key, QVariantMap& object)
{
    if (!request.contains(QLatin1String(key)))
        return false;
    bool ok = false;
    const QVariant parsed = Json::parse(request.value(QLatin1String(key)).toString().toUtf8(), &ok);
    if (!ok || parsed.typeId() != QMetaType::QVariantMap)
        return false;
    object = parsed.toMap();
    return true;
}

// The store saves all or nothing; a save that failed is reported.
void VX_HttpServerModule::handleSetCalibration(const Request& request, QReturn& reply)
{
    QVariantMap entries;
    if (!jsonObject(request, "cmd", entries))
        return missing(request, reply);
    if (!CalibrateInfo::Instance()->setCalibtrate(entries)) {
        refused(reply, kSaveFailed);
        return;
    }
    accepted(reply, "指令接收成功");
}

HttpEngineeringScreen* VX_HttpServerModule::engineeringScreen() const
{
    return m_engineeringObject ? m_engineering : nullptr;
}

HttpAgingScreen* VX_HttpServerModule::agingScreen() const
{
    return m_agingObject ? m_aging : nullptr;
}

// Opens ("CMD" 1) or closes the engineering link through the factory
// engineering screen, made hidden on first use.
void VX_HttpServerModule::handleConnectToPC(const Request& request, QReturn& reply)
{
    QVariantMap param;
    if (!jsonObject(request, "param", param) || !param.contains(QStringLiteral("CMD")))
        return missing(request, reply);
    const bool connecting = param.value(QStringLiteral("CMD")).toInt() == 1;
    if (connecting && !param.contains(QStringLiteral("server")))
        return missing(request, reply);
    HttpEngineeringScreen* screen = engineeringScreen();
    if (!screen) {
        screen = HttpScreens::makeEngineering();
        if (!screen) {
            refused(reply, kNoScreen);
            return;
        }
        StartMode::setProjectTest(true);
        m_engineering = screen;
        m_engineeringObject = screen->screenObject();
        screen->whenDisconnected(this, [this] { MqttDisconnect(); });
    }
    if (!connecting) {
        screen->stopConnect();
        accepted(reply, "调用成功");
        return;
    }
    if (StartMode::type() == 1) {
        refused(reply, QStringLiteral("已经处于调试状态"));
        return;
    }
    screen->setServIp(param.value(QStringLiteral("server")).toString());
    if (!screen->startConnect(kConnectSeconds)) {
        refused(reply, QStringLiteral("请先启动mqtt服务"));
        return;
    }
    StartMode::setType(1);
    accepted(reply, "调用成功");
    qDebug() << "MqttConnect";
}

void VX_HttpServerModule::MqttDisconnect()
{
    qDebug() << "MqttDisconnect";
    delete m_engineeringObject.data();
    m_engineering = nullptr;
    StartMode::setType(0);
    StartMode::setProjectTest(false);
}

void VX_HttpServerModule::handleStartAging(const Request&, QReturn& reply)
{
    qDebug() << "handleStartAging in ";
    HttpAgingScreen* screen = agingScreen();
    if (!screen) {
        screen = HttpScreens::makeAging();
        if (!screen) {
            refused(reply, kNoScreen);
            return;
        }
        m_aging = screen;
        m_agingObject = screen->screenObject();
    }
    screen->StartAgingHttp();
    accepted(reply, "调用成功");
    qDebug() << "handleStartAging out ";
}

void VX_HttpServerModule::handleStopAging(const Request&, QReturn& reply)
{
    qDebug() << "handleStopAging in ";
    HttpAgingScreen* screen = agingScreen();
    if (!screen) {
        refused(reply, kAgingNotStarted);
        return;
    }
    screen->StopAgingHttp();
    m_agingObject->deleteLater();
    m_agingObject.clear();
    m_aging = nullptr;
    accepted(reply, "调用成功");
    qDebug() << "handleStopAging out ";
}

void VX_HttpServerModule::handleGetAgingStatus(const Request&, QReturn& reply)
{
    const HttpAgingScreen* screen = agingScreen();
    if (!screen) {
        refused(reply, kAgingNotStarted);
        return;
    }
    accepted(reply, "调用成功");
    reply.values.insert(kStatus, screen->GetAgingStatusHttp());
}

TestSession VX_HttpServerModule::remoteSession() const
{
    QMutexLocker lock(&m_remoteLock);
    return m_remoteSession;
}

void VX_HttpServerModule::setRemoteRecord(const AnalyzeResult& record)
{
    QMutexLocker lock(&m_remoteLock);
    m_remoteSession.record = record;
}

AnalyzeResult VX_HttpServerModule::remoteRecord() const
{
    QMutexLocker lock(&m_remoteLock);
    return m_remoteSession.record;
}
