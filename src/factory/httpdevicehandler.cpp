#include "httpdevicehandler.h"

#include "config/devicesettingini.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/scanenginectl.h"
#include "instrument/tempctl.h"
#include "selfcheck/selfchkcode.h"
#include "update/updatetype.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

namespace {

constexpr unsigned short kDiscCheckRpm = 5000;

// The drawer state byte of the main board as the PC reads it.
QString drawerText(unsigned char state)
{
    static const char* const kTexts[] = {"IN_DONE", "OUT_DONE", "IN_ERR",
                                         "OUT_ERR", "DOWN_ERR", "UP_ERR"};
    return state < std::size(kTexts) ? QString::fromLatin1(kTexts[state]) : QString();
}

// Turns the rotor to look for a disc; true when one is there.
bool checkPanel()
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

// Ends this program the normal way: its event loop returns and the shell
// stops its services as at any exit.
void stopSoftware()
{
    QCoreApplication::exit(0);
}

} // namespace

using namespace HttpReply;

HttpDeviceHandler::HttpDeviceHandler(QObject* parent) : QObject(parent) {}

void HttpDeviceHandler::registerIn(HttpCommandTable& table)
{
    table.add("GetTimeStamp", this, &HttpDeviceHandler::timeStamp);
    table.add("GetMachineInfo", this, &HttpDeviceHandler::machineInfo);
    table.add("ControlDrawer", this, &HttpDeviceHandler::controlDrawer);
    table.add("GetDrawerStatus", this, &HttpDeviceHandler::drawerStatus);
    table.add("SendQRCode", this, &HttpDeviceHandler::sendQrCode);
    table.add("GetDiscStatus", this, &HttpDeviceHandler::discStatus);
    table.add("SendResetAngle", this, &HttpDeviceHandler::resetAngle);
    table.add("ControlSoftware", this, &HttpDeviceHandler::controlSoftware);
    table.add("SetDeviceParam", this, &HttpDeviceHandler::deviceParam);
}

void HttpDeviceHandler::timeStamp(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kMsg, QString::number(QDateTime::currentMSecsSinceEpoch()));
}

void HttpDeviceHandler::machineInfo(const HttpRequest&, QReturn& reply)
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

void HttpDeviceHandler::drawerStatus(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kStatus, drawerText(McuCtl::Instance()->GetChamberState()));
}

void HttpDeviceHandler::discStatus(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kStatus,
                        checkPanel() ? QStringLiteral("SITE_OK") : QStringLiteral("SITE_NO"));
}

void HttpDeviceHandler::controlDrawer(const HttpRequest& request, QReturn& reply)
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

void HttpDeviceHandler::sendQrCode(const HttpRequest& request, QReturn& reply)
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

void HttpDeviceHandler::resetAngle(const HttpRequest&, QReturn& reply)
{
    accepted(reply, "指令接收成功");
    McuCtl::Instance()->Set_Platter();
}

void HttpDeviceHandler::controlSoftware(const HttpRequest& request, QReturn& reply)
{
    if (!require(request, "cmd", reply))
        return;
    const QString command = request.value(QStringLiteral("cmd")).toString();
    if (command == QLatin1String("REBOOT")) {
        accepted(reply, "指令接收成功");
        qDebug() << "ControlSoftware REBOOT";
        afterReply(this, reboot);
    } else if (command == QLatin1String("STOP")) {
        accepted(reply, "指令接收成功");
        qDebug() << "ControlSoftware STOP";
        afterReply(this, stopSoftware);
    } else if (command == QLatin1String("SETDEBUG")) {
        accepted(reply, "指令接收成功");
        emit showDebugRequested();
    } else {
        missing(request, reply);
    }
}
