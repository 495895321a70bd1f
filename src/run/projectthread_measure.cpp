// The measuring phases of the run thread: flash start and DA test, test
// phase, HDL-C phase and the timed flashes, built on the shared run state
// by the measuring-phase classes.
#include "run/projectthread.h"

#include "instrument/motorctl.h"
#include "run/chipctl.h"
#include "run/flashstart.h"
#include "run/hdlcphase.h"
#include "run/projectinfctl.h"
#include "run/reactionflash.h"
#include "run/stabilitycheck.h"
#include "run/testphase.h"

#include <QDebug>

namespace {

// Characters of "PAUSE}" dropped before the rest of the script.
constexpr int kPauseSkip = 6;
constexpr unsigned short kHdlcSpeed = 1200;
constexpr int kHdlcPlanSeconds = 25;

} // namespace

bool ProjectThread::XENONFlash_Start()
{
    return FlashStart(*this).XENONFlash_Start();
}

bool ProjectThread::DA1test()
{
    return FlashStart(*this).DA1test();
}

bool ProjectThread::test()
{
    return TestPhase(*this).test();
}

// The rest of the mixing script, after its PAUSE command. A failed command
// here fails the run like one of the first mixing phase.
bool ProjectThread::HDL_C_mix()
{
    step = StepHdlcMixing;
    qDebug() << "HDL-C mixing";
    QString script = panel->mix;
    const int pause = script.indexOf(QStringLiteral("PAUSE"));
    if (pause >= 0)
        script = script.mid(pause + kPauseSkip);
    ChipCtl interpreter(script, nullptr);
    interpreter.Start();
    if (!waitForMixing(interpreter))
        return false;
    if (interpreter.result())
        return true;
    recordMixingFailure();
    return false;
}

bool ProjectThread::HDL_C_anaInit()
{
    step = StepHdlcTesting;
    qDebug() << "HDL-C testing";
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    motor->BLDC_SetSpeed(kHdlcSpeed, true);
    motor->BLDC_Run(true);
    if (sendPlan(ProjectInfCtl::getPackHoleWaveInf(), kHdlcPlanSeconds))
        return true;
    qDebug() << "send holewave infomation fail";
    return false;
}

bool ProjectThread::HDL_C_test()
{
    return HdlcPhase(*this).HDL_C_test();
}

void ProjectThread::XENONFlash_ChkStable()
{
    StabilityCheck(*this).XENONFlash_ChkStable();
}

void ProjectThread::XENONStart()
{
    ReactionFlash(*this).XENONStart();
}

void ProjectThread::XENONcrpStart()
{
    ReactionFlash(*this).XENONcrpStart();
}
