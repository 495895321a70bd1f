/*
 * Carries the run thread through mixing and the start of the test phase. mix() gives the script up
 * to its PAUSE command to a ChipCtl interpreter, whose signals arm the timed flashes on the slot
 * thread while waitForMixing() polls for the end or a stop request. anaInit() then programs the
 * lamp, starts the rotor, warms the lamp, runs the flash start and sends the hole plan; a failure
 * of either of the last two ends it. The flash lock keeps warm-up and timed flashes apart.
 */
#include "run/projectthread.h"

#include "instrument/motorctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/chipctl.h"
#include "run/projectinfctl.h"

#include <QDebug>

#include <memory>

namespace {

constexpr int kPollMs = 100;
constexpr int kSecondMs = 1000;
constexpr int kPlanSendSeconds = 2;
constexpr int kWarmFlashes = 10;
constexpr int kWarmFlashPauseMs = 10;
constexpr unsigned char kWarmHole = 5;

// The lamp's settings for a panel, slow-rotor panels (84, 105) apart.
struct LampSettings
{
    int interval;
    int zero;
    int flashTime;
    int cylinder;
    unsigned short delay;
    int warmSeconds;
};

LampSettings lampSettings(bool slowRotor, const McuCfg& cfg)
{
    // The braces fill LampSettings by position, so both lists must keep the order of its fields.
    if (slowRotor)
        return {1, cfg.zero_600, 10, 600, cfg.xdelay_600, 10};
    return {0, 550, 40, 40, cfg.xdelay, 24};
}

} // namespace

bool ProjectThread::mix()
{
    step = StepMixing;
    QString script = panel->mix;
    const int pause = script.indexOf(QStringLiteral("PAUSE"));
    if (pause >= 0) {
        // "PAUSE}" takes six characters, so at least two more must follow it to set the flag. In
        // "{A}{PAUSE}{B}" pause is 4, 11 < 13 sets the flag and the script is cut to "{A}";
        // without "{B}" the size is 10 and the flag is left alone.
        if (pause + 7 < script.size())
            pauseFlag = true;
        // Cut before the opening brace of the PAUSE command.
        script = script.left(qMax(0, pause - 1));
    }
    std::unique_ptr<ChipCtl> interpreter(new ChipCtl(script, nullptr));
    interpreter->setPanelLot(panelLot);
    // Connected before Start(), so that no signal of the interpreter is missed.
    connect(interpreter.get(), &ChipCtl::getstart, this, &ProjectThread::GetStart);
    connect(interpreter.get(), &ChipCtl::crpstart, this, &ProjectThread::GetcrpStart);
    connect(interpreter.get(), &ChipCtl::getstart1, this, &ProjectThread::StabChk);
    interpreter->Start();
    if (!waitForMixing(*interpreter))
        return false;
    if (interpreter->result())
        return true;
    recordMixingFailure();
    return false;
}

// Polls the interpreter until it ends and keeps its failure text; false
// when the run was stopped.
bool ProjectThread::waitForMixing(ChipCtl& interpreter)
{
    bool stopped = false;
    while (interpreter.isRunning()) {
        // Stop() is called once, but the loop goes on until the interpreter has ended, because the
        // callers destroy it soon after this returns.
        if (stopFlag && !stopped) {
            interpreter.Stop();
            stopped = true;
        }
        Clock::sleep(kPollMs);
    }
    const QString failure = interpreter.failure();
    // An interpreter without a failure text leaves an earlier one in place.
    if (!failure.isEmpty()) {
        QMutexLocker lock(&m_mixErrorLock);
        m_mixError = failure;
    }
    return !stopped;
}

QString ProjectThread::mixError() const
{
    QMutexLocker lock(&m_mixErrorLock);
    return m_mixError;
}

void ProjectThread::recordMixingFailure()
{
    qc.AddiQCErrType(IQC_0207);
    errorKind = ErrQualityCheck;
    const QString failure = mixError();
    // A text naming both counts as a speed error; one naming neither leaves just the 0207 bit,
    // without a summary entry.
    if (failure.contains(QStringLiteral("speed")))
        qc.AddiQCSummary(QStringLiteral("0207B"), QStringLiteral("speed err"));
    else if (failure.contains(QStringLiteral("reply")))
        qc.AddiQCSummary(QStringLiteral("0207A"), QStringLiteral("commounication err"));
}

bool ProjectThread::anaInit()
{
    step = StepTesting;
    qDebug() << "project testing";
    programLamp();
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    motor->BLDC_SetSpeed(static_cast<unsigned short>(expectedSpeed), true);
    motor->BLDC_Run(true);
    warmLamp();
    if (!XENONFlash_Start())
        return false;
    if (!sendPlan(ProjectInfCtl::getPackHoleWaveInf(), kPlanSendSeconds)) {
        qDebug() << "send holewave infomation fail";
        return false;
    }
    return true;
}

void ProjectThread::programLamp()
{
    const LampSettings lamp = lampSettings(slowRotor(), mcucfg);
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Interval(lamp.interval);
    flash->XENONFlash_Zero(lamp.zero);
    flash->XENONFlash_Time(lamp.flashTime);
    flash->XENONFlash_Cylinder(lamp.cylinder);
    flash->XENONFlash_Delay(lamp.delay);
}

// The warm-up owns the flash table until its reset, so that a timed flash
// of the slot thread cannot run into it.
void ProjectThread::warmLamp()
{
    // Held for the whole warm-up, 10 or 24 seconds. A timed flash due meanwhile waits for the lock
    // and only then asks whether it is still allowed.
    QMutexLocker lock(&flashLock);
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(kWarmHole, 0, 0, 1);
    for (int i = 0; i < kWarmFlashes; ++i) {
        flash->XENONFlash_Force();
        Clock::sleep(kWarmFlashPauseMs);
    }
    for (int s = lampSettings(slowRotor(), mcucfg).warmSeconds; s > 0; --s)
        Clock::sleep(kSecondMs);
    flash->Reset();
}

bool ProjectThread::sendPlan(const QVector<HoleWaveInfo>& plan, int seconds)
{
    ProjectInfCtl sender(plan);
    sender.Start();
    for (int s = 0; s < seconds; ++s)
        Clock::sleep(kSecondMs);
    // The plan's SPI transfers take real time whatever the time scale: a
    // scaled run gives them the room a reply gets (none extra at scale 1).
    Clock::awaitReplyGrace(seconds * kSecondMs, [&sender] { return sender.IsSendSucess(); });
    // Read once, so that the decision to stop the sender and the returned value cannot disagree.
    const bool sent = sender.IsSendSucess();
    if (!sent)
        sender.Stop();
    return sent;
}
