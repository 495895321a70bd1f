// "SetDeviceParam": single functions of the photometer and the centrifuge,
// run on the controller singletons while the PC waits for the reply.
#include "httpdevicehandler.h"

#include "config/cfgsettingini.h"
#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/projectthread.h"
#include "service/coagulationadjust.h"
#include "service/drawermove.h"

#include <QDebug>

#include <cmath>
#include <optional>

namespace {

// Used both when the threshold is learnt and when LEDCheck takes its reading, so after a change
// here stored thresholds no longer compare with new readings.
constexpr unsigned short kIrTestLevel = 60;
constexpr unsigned char kFlashHole = 5;
// The board answers a temperature adjustment at once; the wait ends with the
// answer and gives up after the main board's usual second.
constexpr int kAdjustReplyMs = 1000;
constexpr char kAdjustFailed[] = "get tempadjust failed";
constexpr int kCollectPauseMs = 100;
constexpr int kCorrectionPauseMs = 10;
constexpr int kCorrectionPositions = 30;
constexpr int kCorrectionRpm = 1200;
// With 1200 as the target, speeds from 1150 to 1250 pass, both ends included.
constexpr int kCorrectionTolerance = 50;
constexpr int kDiscCheckRpm = 1200;
constexpr int kTurnRpm = 5000;
// The rotor is halted again every 3 s while it reports a speed, for at most 60 s.
constexpr int kHaltPauseMs = 3000;
constexpr int kHaltLimitMs = 60000;

// What one sub-command answers: "Result", "Param1" (absent when invalid),
// and the error text under its key.
struct DeviceReply
{
    int result = 1;
    // An empty string is still a valid QVariant, so by default Param1 is sent as empty text; only
    // an invalid QVariant leaves it out.
    QVariant param = QString();
    QString error;
    const char* errorKey = "errInfo";
};

// Result 0 marks a sub-command that was understood but could not be done; ReturnValue is 1 all the
// same.
DeviceReply refused(const char* error)
{
    return {0, QString(), QString::fromLatin1(error), "errInfo"};
}

DeviceReply measured(const QVariant& value)
{
    return {1, value, QString(), "errInfo"};
}

// A sub-command's answer, or none when its arguments are incomplete.
using Outcome = std::optional<DeviceReply>;

// State 0 is the one GetDrawerStatus reports as IN_DONE.
bool drawerIn()
{
    return McuCtl::Instance()->GetChamberState() == 0;
}

// "Param1" as an integer; false when it is missing or no number.
bool intParam(const QVariantMap& cmd, int& value)
{
    bool ok = false;
    value = cmd.value(QStringLiteral("Param1")).toInt(&ok);
    return cmd.contains(QStringLiteral("Param1")) && ok;
}

// The controller's side works in hundredths and the PC's in whole units: an adjustment of -37 is
// read as -0.37, and 1.256 is set as 125 because the fraction is cut off, not rounded. A Get needs
// no Param1; a Set without a numeric one yields no outcome, which the PC sees as a missing
// parameter.
Outcome tempAdjust(const QVariantMap& cmd)
{
    const QString method = cmd.value(QStringLiteral("Method")).toString();
    TempCtl* temp = TempCtl::Instance();
    if (method == QLatin1String("Get")) {
        qint16 adjustment = 0;
        if (!temp->TempQueryAdjustAnswer(kAdjustReplyMs, adjustment))
            return refused(kAdjustFailed);
        return measured(adjustment / 100.0);
    }
    bool ok = false;
    const double degrees = cmd.value(QStringLiteral("Param1")).toDouble(&ok);
    if (method != QLatin1String("Set") || !cmd.contains(QStringLiteral("Param1")) || !ok)
        return std::nullopt;
    if (!temp->TempManualAdjustConfirmed(static_cast<int>(std::trunc(degrees * 100)),
                                         kAdjustReplyMs))
        return refused(kAdjustFailed);
    return DeviceReply{};
}

// On START the disc is looked for with the rotor already driven, and the rotor is left running at
// 1200 when one is found, the speed ReadCorrection expects. Without a disc it is halted before the
// refusal. STOP needs neither a closed drawer nor a disc.
Outcome bldc(const QVariantMap& cmd)
{
    const QString action = cmd.value(QStringLiteral("Param1")).toString();
    MotorCtl* motor = MotorCtl::Instance();
    if (action == QLatin1String("STOP")) {
        motor->BLDC_Halt();
        return DeviceReply{};
    }
    if (action != QLatin1String("START"))
        return std::nullopt;
    if (!drawerIn())
        return refused("Drawer is open");
    motor->BLDC_SetSpeed(kDiscCheckRpm, true);
    motor->BLDC_Run(true);
    if (!McuCtl::Instance()->ChkPanel()) {
        motor->BLDC_Halt();
        return refused("No Panel");
    }
    return DeviceReply{};
}

// "Set" drives the IR LED; with "Param2" 1 the level is stored and the
// threshold learnt at the test level. "Get" reads the stored level.
Outcome irSetting(const QVariantMap& cmd)
{
    const QString method = cmd.value(QStringLiteral("Method")).toString();
    CfgSettingIni* store = CfgSettingIni::Instance();
    if (method == QLatin1String("Get"))
        return measured(int(store->getMcucfg().ir));
    int value = 0;
    if (method != QLatin1String("Set") || !intParam(cmd, value))
        return std::nullopt;
    const auto level = static_cast<unsigned short>(value);
    McuCtl* mcu = McuCtl::Instance();
    mcu->DA_SetValue(McuCtl::kIrChannel, level);
    // A missing or non-numeric Param2 converts to 0, so the level is driven without being stored.
    if (cmd.value(QStringLiteral("Param2")).toInt() != 1)
        return DeviceReply{};
    McuCfg cfg = store->getMcucfg();
    cfg.ir = level;
    // A failed save is only remembered here: the threshold is still learnt and stored, and the
    // refusal comes at the end.
    const bool levelSaved = store->setMcucfg(cfg);
    XenonFlashCtl::Instance()->XENONFlash_Core(kFlashHole, McuCtl::kIrChannel, McuCtl::kIrChannel,
                                               1);
    // The reading has to be taken between this setting of the LED and the next, which puts it back
    // to the requested level.
    mcu->DA_SetValue(McuCtl::kIrChannel, kIrTestLevel);
    mcu->ForceCollect();
    Clock::sleep(kCollectPauseMs);
    const unsigned short ad = CollectCtl::Instance()->ReadAD1Max_FPGA(0);
    mcu->DA_SetValue(McuCtl::kIrChannel, level);
    FacInf factory = store->getFacInf();
    factory.IR_threshold = ad;
    // setFacInf stands first in the condition so that the threshold is written even when the level
    // was not saved.
    if (!store->setFacInf(factory) || !levelSaved)
        return refused("save file fail");
    return DeviceReply{};
}

// The 30 disc positions at about 1200 rpm, from the first of at least 550 on.
Outcome readCorrection(const QVariantMap&)
{
    const int speed = MotorCtl::Instance()->ReadSpeed();
    // Tested on its own, because standstill would otherwise be reported as an abnormal speed.
    if (speed == 0)
        return refused("Motor speed is zero");
    if (std::abs(speed - kCorrectionRpm) > kCorrectionTolerance)
        return refused("Motor run unnormal");
    XenonFlashCtl::Instance()->XENONFlash_Core(kFlashHole, 10, 11, 1);
    McuCtl::Instance()->ForceCollect();
    Clock::sleep(kCorrectionPauseMs);
    QVariantList positions;
    const QVector<int> values =
        CoagulationAdjust::rotatePositions(ProjectThread::readLocations(kCorrectionPositions));
    for (int v : values)
        positions << v;
    return DeviceReply{1, positions, QString(), "errinfo"};
}

// Param1 0 turns the rotor clockwise and 1 the other way; other values count as incomplete
// arguments. Drawer and disc are checked before the motor is touched, and the rotor is still
// driven at 5000 on return, until a later command halts it.
Outcome bldcWise(const QVariantMap& cmd)
{
    int direction = -1;
    if (!intParam(cmd, direction) || (direction != 0 && direction != 1))
        return std::nullopt;
    if (!drawerIn())
        return refused("Drawer is open");
    if (!McuCtl::Instance()->HasPanel())
        return refused("No Panel");
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_SetSpeed(kTurnRpm, true);
    if (direction == 0)
        motor->BLDC_Rotate_Clockwise();
    else
        motor->BLDC_Rotate_Unclockwise();
    motor->BLDC_Run(true);
    return DeviceReply{1, QString(), QString(), "errinfo"};
}

// Halts the rotor until it reports no speed; false when it still turns
// after the time limit.
bool haltRotor()
{
    MotorCtl* motor = MotorCtl::Instance();
    // The rotor is asked before the limit is tested: one at rest returns true without a halt, and
    // one that stops during the twentieth pause still counts as stopped. waited adds up only the
    // pauses, 0, 3000 and so on to 60000.
    for (int waited = 0; motor->IsRotating(); waited += kHaltPauseMs) {
        if (waited >= kHaltLimitMs)
            return false;
        motor->BLDC_Halt();
        Clock::sleep(kHaltPauseMs);
    }
    return true;
}

bool drawerOut()
{
    // A fault, like any other outcome but Reached, gives false.
    McuCtl::Instance()->Chamber_Out();
    return DrawerMove::await(DrawerMove::DrawerOut, DrawerMove::DrawerOutFault) ==
           DrawerMove::Outcome::Reached;
}

// The IR LED at the test level with the drawer out, against the learnt threshold.
Outcome ledCheck(const QVariantMap&)
{
    CfgSettingIni* store = CfgSettingIni::Instance();
    const FacInf factory = store->getFacInf();
    const McuCfg cfg = store->getMcucfg();
    // The rotor has to stand still before the drawer moves out, so a failure here ends the check
    // with the drawer not yet moved.
    if (!haltRotor())
        return refused("Motor run unnormal");
    if (!drawerOut())
        return refused("0202");
    McuCtl* mcu = McuCtl::Instance();
    mcu->DA_SetValue(McuCtl::kIrChannel, kIrTestLevel);
    XenonFlashCtl::Instance()->XENONFlash_Core(kFlashHole, McuCtl::kIrChannel, McuCtl::kIrChannel,
                                               1);
    const bool collected = mcu->ForceCollect();
    const unsigned short ad = collected ? CollectCtl::Instance()->ReadAD1Max_FPGA(0) : 0;
    // The stored level is set and the drawer sent in before the result is looked at, so this
    // happens after a failed collection too.
    mcu->DA_SetValue(McuCtl::kIrChannel, cfg.ir);
    mcu->Chamber_In();
    if (!collected)
        return refused("0214");
    // First the reading, then the threshold; the comparison is left to the PC.
    return measured(QVariantList{int(ad), int(factory.IR_threshold)});
}

Outcome getTemp(const QVariantMap&)
{
    return measured(TempCtl::Instance()->GetTemp().temp1);
}

Outcome getSpeed(const QVariantMap&)
{
    return measured(int(MotorCtl::Instance()->ReadSpeed()));
}

Outcome xenonFlash(const QVariantMap&)
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(kFlashHole, 0, 8, 10);
    flash->XENONFlash_Force();
    return measured(QVariant());
}

// Names match exactly, including case, and a new sub-command needs a row here to be reachable.
const std::pair<const char*, Outcome (*)(const QVariantMap&)> kSubCommands[] = {
    {"TempAdjust", tempAdjust}, {"BLDC", bldc},
    {"IRSetting", irSetting},   {"ReadCorrection", readCorrection},
    {"BLDC_WISE", bldcWise},    {"LEDCheck", ledCheck},
    {"GetTemp", getTemp},       {"GetSpeed", getSpeed},
    {"XenonFlash", xenonFlash}};

} // namespace

// The reply has two levels: ReturnValue is 1 once a sub-command gave an outcome, with Result
// telling whether it was done, and -3 when cmd holds no JSON object, the name is unknown or the
// arguments are incomplete. The call blocks while the sub-command runs, which for LEDCheck can
// include up to 60 seconds of halting the rotor.
void HttpDeviceHandler::handleSetDeviceParam(const HttpRequest& request, QReturn& reply)
{
    QVariantMap cmd;
    if (!HttpReply::jsonObject(request, "cmd", cmd))
        return HttpReply::missing(request, reply);
    const QString name = cmd.value(QStringLiteral("CMD")).toString();
    for (const auto& [command, run] : kSubCommands) {
        if (name != QLatin1String(command))
            continue;
        const Outcome outcome = run(cmd);
        if (!outcome)
            break;
        reply.returnValue = 1;
        reply.values.insert(QStringLiteral("Result"), outcome->result);
        if (outcome->param.isValid())
            reply.values.insert(QStringLiteral("Param1"), outcome->param);
        reply.values.insert(QLatin1String(outcome->errorKey), outcome->error);
        return;
    }
    HttpReply::missing(request, reply);
}
