/*
 * Answers a PC's commands for the drawer, the disc, the scanner code and the program itself by
 * calling the controller singletons directly. registerIn enters the handlers in the command table;
 * a handler that takes parameters checks them before it fills the reply and sets the action going.
 * Actions that end the program or restart the system are put off with afterReply, so that the
 * reply can go out first.
 */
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
    // Indexed by the state byte, so the order matters: 0 gives IN_DONE and 5 gives UP_ERR, while 6
    // or more gives an empty string.
    static const char* const kTexts[] = {"IN_DONE", "OUT_DONE", "IN_ERR",
                                         "OUT_ERR", "DOWN_ERR", "UP_ERR"};
    return state < std::size(kTexts) ? QString::fromLatin1(kTexts[state]) : QString();
}

} // namespace

using namespace HttpReply;

// Starts the rotor clockwise at 5000 and looks for the disc while it is driven. The answer is kept
// in found so that the halt comes before the return on both outcomes.
bool HttpDeviceHandler::CheckPanel()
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
void HttpDeviceHandler::slots_StopSoftware()
{
    QCoreApplication::exit(0);
}

void HttpDeviceHandler::slots_RebootSystem()
{
    reboot();
}

HttpDeviceHandler::HttpDeviceHandler(QObject* parent) : QObject(parent) {}

// The table keeps this object's plain pointer, so the handler has to live as long as requests can
// still be run through the table.
void HttpDeviceHandler::registerIn(HttpCommandTable& table)
{
    table.add("GetTimeStamp", this, &HttpDeviceHandler::handleGetTimeStamp);
    table.add("GetMachineInfo", this, &HttpDeviceHandler::handleGetMachineInfo);
    table.add("ControlDrawer", this, &HttpDeviceHandler::handleControlDrawer);
    table.add("GetDrawerStatus", this, &HttpDeviceHandler::handleGetDrawerStatus);
    table.add("SendQRCode", this, &HttpDeviceHandler::handleSendQRCode);
    table.add("GetDiscStatus", this, &HttpDeviceHandler::handleGetDiscStatus);
    table.add("SendResetAngle", this, &HttpDeviceHandler::handleSendResetAngle);
    table.add("ControlSoftware", this, &HttpDeviceHandler::handleControlSoftware);
    table.add("SetDeviceParam", this, &HttpDeviceHandler::handleSetDeviceParam);
}

void HttpDeviceHandler::handleGetTimeStamp(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kMsg, QString::number(QDateTime::currentMSecsSinceEpoch()));
}

void HttpDeviceHandler::handleGetMachineInfo(const HttpRequest&, QReturn& reply)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // Copied once, so that the error code and the message below are worked out from the same
    // value.
    const SELFCHK_ERROR code = selfchk_code;
    // A code without an entry in the hash goes out as an empty errCode.
    const QString codeText = SelfChkHash.contains(code) ? selfChkCodeText(code) : QString();
    QString message = selfchk_summary.get();
    // A single space counts as no summary. The message is then derived from the code: SELFCHK_0000
    // reads as passed, the text 9998 as updating, and anything else as still checking.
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
    // Drops the first four characters, so a version text ABCD1.2 would be sent as 1.2.
    reply.values.insert(QStringLiteral("softVersion"), QString::fromLatin1(kUpdateVersion).mid(4));
    reply.values.insert(QStringLiteral("errCode"), codeText);
    reply.values.insert(QStringLiteral("errMsg"), message);
    settings->setMachinetype(2);
}

void HttpDeviceHandler::handleGetDrawerStatus(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(kStatus, drawerText(McuCtl::Instance()->GetChamberState()));
}

void HttpDeviceHandler::handleGetDiscStatus(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    // Asking for the status moves the instrument: CheckPanel spins and halts the rotor before the
    // reply is complete.
    reply.values.insert(kStatus,
                        CheckPanel() ? QStringLiteral("SITE_OK") : QStringLiteral("SITE_NO"));
}

void HttpDeviceHandler::handleControlDrawer(const HttpRequest& request, QReturn& reply)
{
    if (!require(request, "cmd", reply))
        return;
    const QString command = request.value(QStringLiteral("cmd")).toString();
    qDebug().noquote() << "cmd: " + command;
    if (command == QLatin1String("IN")) {
        // Accepted means that the command was received; the drawer's state has to be asked for
        // with GetDrawerStatus.
        accepted(reply, "接收指令成功");
        McuCtl::Instance()->Chamber_In();
    } else if (command == QLatin1String("OUT")) {
        accepted(reply, "接收指令成功");
        McuCtl::Instance()->Chamber_Out();
    } else {
        // An unknown cmd gets the same -3 reply as an absent one.
        missing(request, reply);
    }
}

void HttpDeviceHandler::handleSendQRCode(const HttpRequest& request, QReturn& reply)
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

void HttpDeviceHandler::handleSendResetAngle(const HttpRequest&, QReturn& reply)
{
    accepted(reply, "指令接收成功");
    McuCtl::Instance()->Set_Platter();
}

void HttpDeviceHandler::handleControlSoftware(const HttpRequest& request, QReturn& reply)
{
    if (!require(request, "cmd", reply))
        return;
    const QString command = request.value(QStringLiteral("cmd")).toString();
    if (command == QLatin1String("REBOOT")) {
        accepted(reply, "指令接收成功");
        qDebug() << "ControlSoftware REBOOT";
        // With this object as context, the restart is dropped if the handler is destroyed during
        // the wait.
        afterReply(this, slots_RebootSystem);
    } else if (command == QLatin1String("STOP")) {
        accepted(reply, "指令接收成功");
        qDebug() << "ControlSoftware STOP";
        afterReply(this, slots_StopSoftware);
    } else if (command == QLatin1String("SETDEBUG")) {
        accepted(reply, "指令接收成功");
        // Raised at once, without afterReply, since this command does not end the connection.
        emit showDebugRequested();
    } else {
        missing(request, reply);
    }
}
