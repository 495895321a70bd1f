/*
 * Brings the instrument's boards and mechanics to a working state through blocking steps, each
 * reporting success as a bool or logging its trouble. Init606() asks the main board for its
 * version and flashes it when no answer comes. The drawer checks command a move and wait for the
 * drawer's state, and ChkThreeTimes() repeats such a check with the opposite move in between.
 * Failures of the board and the drawer are left in the shared selfchk_code.
 */
#include "hardwarebringup.h"

#include "app/systempreparation.h"
#include "common/netaddress.h"
#include "common/numberformat.h"
#include "config/devicesettingini.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/spidatathread.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/eth0settingfile.h"
#include "platform/gpiodevice.h"
#include "platform/systemcommand.h"
#include "selfcheck/selfchkcode.h"
#include "service/drawermove.h"
#include "update/updatehardware.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

namespace {

constexpr int kVersionRounds = 60;
constexpr int kVersionWaitMs = 1000;
constexpr int kFlashPollMs = 100;
constexpr int kAfterFlashMs = 20000;
constexpr double kColdRoomCelsius = 15.0;

constexpr int kUsbResetPin = 1;

constexpr int kBeepMs = 300;
constexpr int kAfterBeepMs = 1000;

constexpr int kRotorStopWaitMs = 30000;
constexpr int kHaltPauseMs = 3000;

using DrawerMove::DrawerIn;
using DrawerMove::DrawerInFault;
using DrawerMove::DrawerOut;
using DrawerMove::DrawerOutFault;

// A function-local static is built at its first use, so the prompt can be set whatever the order
// in which other files' statics are built.
std::function<void()>& coldRoomPrompt()
{
    static std::function<void()> prompt;
    return prompt;
}

// Flashes the board from its firmware file; true when the flasher reports success.
bool flashMainBoard()
{
    // Has to come before Update606(), so that the firmware file is in place when flashing starts.
    SystemPreparation::restoreOldCopy(QStringLiteral("Corvianta_606.hex"),
                                      QStringLiteral("Corvianta_606_old.hex"));
    UpdateHardWare* flasher = UpdateHardWare::Instance();
    flasher->Update606();
    QString state = flasher->getfinsh();
    // "reset" counts as still running. The first other text ends the wait, and only "success"
    // counts as flashed.
    while (state == QLatin1String("reset")) {
        Clock::sleep(kFlashPollMs);
        state = flasher->getfinsh();
    }
    return state == QLatin1String("success");
}

// The text must end in its four-digit code: "ChamberOut 0202" gives the summary "0202 ChamberOut
// 0202".
void setFault(SELFCHK_ERROR code, const QString& text)
{
    qDebug().noquote() << text;
    McuCtl::Instance()->Get_optical();
    selfchk_code = code;
    selfchk_summary = text.right(4) + QLatin1Char(' ') + text;
}

// Halts the rotor until it stands; false when it still turns after 30 s.
bool stopRotor()
{
    QDeadlineTimer deadline(Clock::replyWait(kRotorStopWaitMs));
    while (MotorCtl::Instance()->IsRotating()) {
        if (deadline.hasExpired()) {
            qDebug() << "the rotor does not stop";
            return false;
        }
        // The halt is repeated after each pause of 3 s, so a 30 s wait has room for about ten of
        // them.
        MotorCtl::Instance()->BLDC_Halt();
        Clock::sleep(kHaltPauseMs);
    }
    return true;
}

unsigned char drawerState()
{
    return McuCtl::Instance()->GetChamberState();
}

// The drawer read as the service screens read it: up to 120 times, 100 ms
// apart on the board's clock; a fault state ends the wait at once.
bool awaitDrawer(DrawerMove::State target, DrawerMove::State fault)
{
    return DrawerMove::await(target, fault) == DrawerMove::Outcome::Reached;
}

} // namespace

bool Get606Version()
{
    TempCtl* temp = TempCtl::Instance();
    // A silent board costs 60 rounds of 1000 ms, about a minute, before Init606() turns to
    // flashing.
    for (int round = 0; round < kVersionRounds; ++round) {
        temp->Get606VersionCMD();
        if (Clock::awaitReply(kVersionWaitMs, [temp] { return !temp->Get606Version().isEmpty(); }))
            return true;
    }
    return false;
}

void setColdRoomPrompt(std::function<void()> prompt)
{
    coldRoomPrompt() = std::move(prompt);
}

bool Init606()
{
    if (!Get606Version()) {
        if (!flashMainBoard()) {
            selfchk_code = SELFCHK_0303;
            return false;
        }
        Clock::sleep(kAfterFlashMs);
        // Sent once, without waiting for the answer: after a flash, true means that the flasher
        // reported success, not that the board has given its version.
        TempCtl::Instance()->Get606VersionCMD();
    }
    const double celsius = TempCtl::Instance()->GetTemp().temp1;
    qDebug() << QStringLiteral("current temp is %1").arg(NumberFormat::general(celsius));
    // Exactly 15.0 shows no prompt. The second test is needed because calling an empty
    // std::function throws; a cold room does not fail the check.
    if (celsius < kColdRoomCelsius && coldRoomPrompt())
        coldRoomPrompt()();
    return true;
}

void USB_reset()
{
    const std::unique_ptr<GpioDevice> gpio = GpioDevice::open();
    if (!gpio) {
        qDebug() << "cannot open /dev/gpio";
        return;
    }
    // The pin must end high; the sleep between the two writes gives the low level its length.
    gpio->setPin(kUsbResetPin, false);
    Clock::sleep(1);
    gpio->setPin(kUsbResetPin, true);
}

bool FPGA_Load()
{
    const UpdateHardWare::FpgaImage image =
        UpdateHardWare::fpgaImage(DeviceSettingIni::Instance()->getFPGA());
    // The file is seen to before UpdateFPGA() loads it. main() also hands this function to
    // DebugAgingProjectThread as its loader.
    SystemPreparation::restoreOldCopy(image.file, image.oldFile);
    return UpdateHardWare::Instance()->UpdateFPGA();
}

bool FPGA_test()
{
    return SPIdataThread::Instance()->echoTest();
}

void startupBeep()
{
    // The two frames differ only in the last byte, 1 for on and 0 for off. The call blocks for 300
    // + 1000 = 1300 ms.
    const unsigned char on[4] = {Fpga::WriteWord, Fpga::Beeper, 0x00, 0x01};
    const unsigned char off[4] = {Fpga::WriteWord, Fpga::Beeper, 0x00, 0x00};
    SPIdataThread::Instance()->writeMySPI(on);
    Clock::sleep(kBeepMs);
    SPIdataThread::Instance()->writeMySPI(off);
    Clock::sleep(kAfterBeepMs);
}

bool ChamberOutiQC()
{
    // The drawer is sent out only once the rotor stands. A rotor that keeps turning gives the same
    // fault, 0202, without a move.
    if (stopRotor()) {
        McuCtl::Instance()->Chamber_Out();
        if (awaitDrawer(DrawerOut, DrawerOutFault))
            return true;
    }
    setFault(SELFCHK_0202, QStringLiteral("ChamberOut 0202"));
    return false;
}

bool ChamberIniQC()
{
    McuCtl::Instance()->Chamber_In();
    // A drawer that already reads as in needs no wait.
    if (drawerState() == DrawerIn || awaitDrawer(DrawerIn, DrawerInFault))
        return true;
    setFault(SELFCHK_0203, QStringLiteral("ChamberIn 0203"));
    return false;
}

bool ChkThreeTimes(bool (*check)())
{
    // A drawer that never opens is sent out, in, out, in, out, in before false is returned: the
    // opposite move follows the last try too. Other checks are simply repeated.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (check())
            return true;
        if (check == ChamberOutiQC)
            ChamberIniQC();
        else if (check == ChamberIniQC)
            ChamberOutiQC();
    }
    return false;
}

// Only well-formed addresses reach ifconfig.
bool Eth0Up()
{
    Eth0SettingFile setting;
    if (!setting.load())
        return false;
    const QString ip = setting.address();
    const QString mac = setting.mac();
    const QString eth0 = QStringLiteral("eth0");
    // Set before the command that brings the port up. A malformed hardware address is only logged,
    // and the IPv4 address is still applied; the result stays true.
    if (NetAddress::isMac(mac))
        SystemCommand::execute(QStringLiteral("ifconfig"),
                               {eth0, QStringLiteral("hw"), QStringLiteral("ether"), mac});
    else
        qWarning().noquote() << "eth0-setting: no valid hardware address:" << mac;
    if (NetAddress::isIPv4(ip))
        SystemCommand::execute(QStringLiteral("ifconfig"), {eth0, ip, QStringLiteral("up")});
    else
        qWarning().noquote() << "eth0-setting: no valid address:" << ip;
    return true;
}
