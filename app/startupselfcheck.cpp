/*
 * Runs the start-up checks in a fixed order, from main board through temperature, FPGA and drawer
 * to optics, and moves the splash screen on between them. The helpers named "Fails" return true
 * only when a check failed and the operator then chose power-off, so a declined fault box gives
 * false and the run goes on. Fast boot skips the checks in those helpers, and several of them also
 * ask StartupFault::selfChkPass() before they start. A fault code or text is set before the box
 * opens.
 */
#include "startupselfcheck.h"

#include "app/hardwarebringup.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "instrument/mcuctl.h"
#include "platform/clock.h"
#include "selfcheck/miqc.h"
#include "shell/startupfault.h"
#include "shell/ui/progressbarsplashscreen.h"
#include "shell/ui/startupfaultbox.h"

#include <QDebug>

namespace {

constexpr int kPoweredOff = 4;
constexpr int kLoadToTestMs = 20;

bool fastBoot()
{
    return StartMode::fastBoot();
}

bool fullCheck()
{
    // Any start type other than 0 leaves out the drawer and optical steps, just as fast boot does.
    return !fastBoot() && StartMode::type() == 0;
}

// A fault box; true when the operator chose to power off.
bool poweredOff()
{
    return MessageBox() == kPoweredOff;
}

// A failed drawer or optical check: power off, or draw the drawer in and go on.
bool poweredOffElseDrawerIn()
{
    if (poweredOff())
        return true;
    McuCtl::Instance()->Chamber_In();
    return false;
}

bool fpgaTry()
{
    FPGA_Load();
    Clock::sleep(kLoadToTestMs);
    return FPGA_test();
}

bool twoFpgaTries()
{
    // The second load runs only when the first test fails.
    return fpgaTry() || fpgaTry();
}

// An unknown board variant is searched: 1, then 2; a board that takes
// neither is left unknown for the next start.
bool loadFpga()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // A stored variant is used as it stands: two failed tries do not start a search or change the
    // setting.
    if (settings->getFPGA() != 0)
        return twoFpgaTries();
    for (int variant : {1, 2}) {
        // Stored before the tries, so a success leaves the working variant in the settings. A
        // board that takes only variant 2 is loaded under 1 twice, then under 2.
        settings->setFPGA(variant);
        if (twoFpgaTries())
            return true;
    }
    settings->setFPGA(0);
    return false;
}

bool mainBoardFails()
{
    if (fastBoot() || Init606())
        return false;
    qDebug() << "H606 error 0303";
    selfchk_summary = QStringLiteral("0303 H606 error 0303");
    return poweredOff();
}

bool temperatureFails()
{
    if (fastBoot() || !StartupFault::selfChkPass())
        return false;
    ClockWaits::Phase phase("temperature");
    // The order matters: TempChk() runs only after TemptInit() returned true, and the box opens
    // only when TempChk() fails.
    return MiQC::TemptInit() && !MiQC::TempChk() && poweredOff();
}

bool fpgaFails()
{
    if (fastBoot() || loadFpga())
        return false;
    qDebug() << "FPGA error 0301";
    selfchk_code = SELFCHK_0301;
    selfchk_summary = QStringLiteral("0301 FPGA error 0301");
    return poweredOff();
}

bool drawerOutFails()
{
    return fullCheck() && !ChamberOutiQC() && poweredOffElseDrawerIn();
}

bool threeTimes(bool (*check)())
{
    return ChkThreeTimes(check);
}

bool opticalOnce()
{
    ClockWaits::Phase phase("optics adjustment flashes");
    return MiQC::OptmodelAdj();
}

// The optical checks in order; each is skipped once a fault box was declined.
bool opticalChecksFail()
{
    const std::function<bool()> checks[] = {
        opticalOnce,
        [] { return threeTimes(MiQC::Power_Switch_ADChk); },
        [] { return threeTimes(MiQC::DAChk); },
        [] { return threeTimes(MiQC::LEDChk); },
    };
    for (const auto& check : checks) {
        if (StartupFault::selfChkPass() && !check() && poweredOffElseDrawerIn())
            return true;
    }
    // The stability check gives no result to this function, so it cannot end the start here.
    if (StartupFault::selfChkPass()) {
        ClockWaits::Phase phase("optics stability check");
        MiQC::StableChk();
    }
    return false;
}

bool drawerInFails()
{
    return StartupFault::selfChkPass() && !ChkThreeTimes(ChamberIniQC) && poweredOff();
}

void recordBootDa()
{
    const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    QString text = QStringLiteral("boot:DA:340:%1 405:%2 450:%3 505:%4 546:%5 600:%6 630:%7 "
                                  "700:%8 800:%9");
    // QString::arg() fills the lowest-numbered place left, so this list must keep the order of the
    // text: wl340 goes to %1, wl405 then to %2, up to wl800 in %9.
    for (int value : {cfg.wl340, cfg.wl405, cfg.wl450, cfg.wl505, cfg.wl546, cfg.wl600, cfg.wl630,
                      cfg.wl700, cfg.wl800})
        text = text.arg(value);
    Diagnostics::setBootDaValue(text);
}

} // namespace

bool runSelfCheck(ProgressBarSplashScreen& splash)
{
    ClockWaits::Phase phase("self-check");
    if (mainBoardFails())
        return false;
    splash.setCurProcess(SplashStage2);
    if (temperatureFails())
        return false;
    splash.setCurProcess(SplashStage4);
    USB_reset();
    if (fpgaFails())
        return false;
    startupBeep();
    ChkThreeTimes(MiQC::Dark_Current_Set);
    splash.setCurProcess(SplashStage5);
    if (drawerOutFails())
        return false;
    MiQC::XflashInit();
    MiQC::McuInit();
    MiQC::MotorInit();
    Diagnostics::setNeedClean(false);
    // Without the full check the splash goes from stage 5 straight to stage 8.
    if (fullCheck()) {
        splash.setCurProcess(SplashStage6);
        if (opticalChecksFail())
            return false;
        splash.setCurProcess(SplashStage7);
        if (drawerInFails())
            return false;
    }
    selfchk_code = SELFCHK_0000;
    MiQC::Load_Parameter();
    MiQC::Set_IRCUV();
    recordBootDa();
    splash.setCurProcess(SplashStage8);
    return true;
}
