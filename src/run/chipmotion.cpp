/*
 * Gives the mixing code short functions over the shared motor object, plus one for frames that the
 * main board must confirm.
 */
#include "run/chipmotion.h"

#include "instrument/cls_comcyclethread.h"
#include "instrument/motorctl.h"
#include "platform/clock.h"

namespace {
constexpr int kRequestTries = 3;
constexpr int kSecondMs = 1000;
} // namespace

void startMotor(bool repeat)
{
    MotorCtl::Instance()->BLDC_Run(repeat);
}

void stopMotor()
{
    MotorCtl::Instance()->BLDC_Halt();
}

void waitMotorStop(unsigned short seconds)
{
    // The limit counts sleeps, and the rotor is asked before each one, so a rotor already at rest
    // costs no wait. The caller is not told whether the limit ran out first.
    for (int i = 0; i < seconds && MotorCtl::Instance()->IsRotating(); ++i)
        Clock::sleep(kSecondMs);
}

void setWise(bool clockwise)
{
    if (clockwise)
        MotorCtl::Instance()->BLDC_Rotate_Clockwise();
    else
        MotorCtl::Instance()->BLDC_Rotate_Unclockwise();
}

void setSpeed(unsigned short rpm, bool repeat)
{
    MotorCtl::Instance()->BLDC_SetSpeed(rpm, repeat);
}

void speedup(unsigned short rpm)
{
    MotorCtl::Instance()->BLDC_Speedup(rpm);
}

void speeddown(unsigned short rpm)
{
    MotorCtl::Instance()->BLDC_Speeddown(rpm);
}

void slowdown()
{
    MotorCtl::Instance()->BLDC_Slowdown();
}

bool sendAcknowledged(const QByteArray& frame)
{
    return CLS_ComCycleThread::Instance()->syncSendCommand(frame, kRequestTries);
}
