/*
 * Stirs by setting one speed, starting the rotor and then sending a direction frame for each
 * period, in the caller's thread through Proc() or in its own through Start().
 */
#include "run/chipstir.h"

#include "instrument/motorctl.h"
#include "platform/clock.h"
#include "run/chipmotion.h"

ChipStir::ChipStir(unsigned char count, unsigned short speed, unsigned short period)
    : m_count(count), m_speed(speed), m_period(period)
{
}

ChipStir::~ChipStir()
{
    m_bStop = true;
    wait();
}

bool ChipStir::Start()
{
    m_bStop = false;
    start(QThread::InheritPriority);
    return true;
}

void ChipStir::Proc()
{
    m_bStop = false;
    run();
}

void ChipStir::Stop()
{
    m_bStop = true;
    stopMotor();
}

void ChipStir::run()
{
    MotorCtl* motor = MotorCtl::Instance();
    if (!sendAcknowledged(motor->syncBLDC_SetSpeed(m_speed)) ||
        !sendAcknowledged(motor->syncBLDC_Rotate_Clockwise(1)) ||
        !sendAcknowledged(motor->syncBLDC_Run(true))) {
        m_bError = true;
        return;
    }
    // A count of 15 makes 30 passes, numbered 0 to 29; even ones turn clockwise, so the last turns
    // the other way. With count 0 the rotor is only started.
    const int reversals = 2 * m_count;
    for (int done = 0; done < reversals && !m_bStop;) {
        const int clockwise = done % 2 == 0 ? 1 : 0;
        if (!sendAcknowledged(motor->syncBLDC_Rotate_Clockwise(clockwise))) {
            m_bError = true;
            return;
        }
        Clock::sleep(m_period);
        ++done;
    }
    if (m_bStop)
        stopMotor();
    emit stoped();
}
