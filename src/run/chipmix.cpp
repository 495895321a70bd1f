/*
 * Rocks the rotor by sending confirmed speed-up and slow-down frames in turn, with a hold after
 * each. Proc() does this in the caller's thread and Start() in its own, both through run() and
 * after clearing the stop flag.
 */
#include "run/chipmix.h"

#include "instrument/motorctl.h"
#include "platform/clock.h"
#include "run/chipmotion.h"

ChipMix::ChipMix(bool direction, unsigned char count, unsigned short low, unsigned short high,
                 unsigned short highHold, unsigned short lowHold)
    : m_bDirection(direction), m_count(count), m_low(low), m_high(high), m_highHold(highHold),
      m_lowHold(lowHold)
{
}

ChipMix::~ChipMix()
{
    m_bStop = true;
    wait();
}

bool ChipMix::Start()
{
    m_bStop = false;
    start(QThread::InheritPriority);
    return true;
}

void ChipMix::Proc()
{
    m_bStop = false;
    run();
}

void ChipMix::Stop()
{
    m_bStop = true;
    stopMotor();
}

void ChipMix::run()
{
    MotorCtl* motor = MotorCtl::Instance();
    if (!sendAcknowledged(motor->syncBLDC_Rotate_Clockwise(m_bDirection ? 1 : 0)) ||
        !sendAcknowledged(motor->syncBLDC_Run(true))) {
        m_bError = true;
        return;
    }
    for (int done = 0; done < m_count && !m_bStop;) {
        if (!sendAcknowledged(motor->syncBLDC_Speedup(m_high))) {
            m_bError = true;
            return;
        }
        Clock::sleep(m_highHold);
        if (!sendAcknowledged(motor->syncBLDC_Speeddown(m_low))) {
            m_bError = true;
            return;
        }
        ++done;
        Clock::sleep(m_lowHold);
    }
    // Stop() sends its halt at once, but the step in progress may still send a speed frame after
    // it, so the rotor is halted again here.
    if (m_bStop)
        stopMotor();
    emit stoped();
}
