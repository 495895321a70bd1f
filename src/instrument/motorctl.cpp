/*
 * Builds the main board's commands for the rotor motor and either writes them to the serial link
 * or returns them as frames. The last set speed and direction are kept in atomics because the
 * directed run command carries both, so they must be set before the run that is to use them. The
 * sync forms update the same two values when the frame is built, whether or not it is then sent.
 */
#include "motorctl.h"

#include "comdata.h"
#include "common/processinstance.h"
#include "tempctl.h"

using namespace MainBoard;

namespace {

// The 0x1D run command carries speed / 25 in one byte.
constexpr int kDirectedSpeedStep = 25;
// 255 * 25 = 6375, the highest set speed that fits the command's one byte.
constexpr int kDirectedSpeedMax = 255 * kDirectedSpeedStep;
// Firmware above this version knows the 0x1D run command.
constexpr int kDirectedRunVersion = 139;

int repeatCount(bool repeat)
{
    return repeat ? 3 : 1;
}

} // namespace

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<MotorCtl> s_instance{&MotorCtl::resetInstanceForTest};

// Held outside the instance, so resetInstanceForTest leaves it unchanged.
std::atomic<int> s_motorType{0};

} // namespace

MotorCtl* MotorCtl::Instance()
{
    return s_instance.get([] { return new MotorCtl; });
}

void MotorCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

int MotorCtl::motorType()
{
    return s_motorType.load();
}

void MotorCtl::setMotorType(int type)
{
    s_motorType = type;
}

void MotorCtl::resetMotorTypeForTest()
{
    s_motorType = 0;
}

MotorCtl::MotorCtl() : m_link(Comdata::Instance()) {}

void MotorCtl::send(const QByteArray& payload, int times)
{
    for (int i = 0; i < times; ++i) {
        // Each pass hands the link its own copy, so whatever happens to those bytes cannot reach
        // the next repeat.
        QByteArray bytes = payload;
        m_link->writeMyCom(bytes);
    }
}

QByteArray MotorCtl::directedRunPayload() const
{
    // The division rounds down to steps of 25: 1200 and 1210 both send 48. Callers must first
    // check the speed against kDirectedSpeedMax, since 6400 / 25 = 256 would wrap to 0 in the
    // byte.
    return payload(BldcRunDirected, static_cast<quint8>(m_direction.load()),
                   static_cast<quint8>(m_setSpeed / kDirectedSpeedStep));
}

void MotorCtl::BLDC_Halt()
{
    send(payload(BldcHalt));
}

// The firmware version is read again for every send: the board may answer
// the version request only meanwhile. A set speed that the 0x1D command
// cannot carry runs with 0x11 at the speed set by 0x14, as the sync form does.
void MotorCtl::BLDC_Run(bool repeat)
{
    for (int i = 0; i < repeatCount(repeat); ++i) {
        // A version text that is not a number converts to 0, which selects the plain run command.
        const bool directed = TempCtl::Instance()->Get606Version().toInt() > kDirectedRunVersion &&
                              m_setSpeed <= kDirectedSpeedMax;
        send(directed ? directedRunPayload() : payload(BldcRun));
    }
}

void MotorCtl::BLDC_SetSpeed(unsigned short rpm, bool repeat)
{
    m_setSpeed = rpm;
    send(payload(BldcSetSpeed, rpm), repeatCount(repeat));
}

void MotorCtl::BLDC_Rotate_Clockwise()
{
    m_direction = 1;
    send(payload(BldcClockwise));
}

void MotorCtl::BLDC_Rotate_Unclockwise()
{
    m_direction = 0;
    send(payload(BldcAnticlockwise));
}

void MotorCtl::BLDC_Speedup(const unsigned short& v)
{
    send(payload(BldcSpeedUp, v));
}

void MotorCtl::BLDC_Speeddown(const unsigned short& v)
{
    send(payload(BldcSpeedDown, v));
}

void MotorCtl::BLDC_Slowdown()
{
    send(payload(BldcSlowDown, 0x00, 0x0A));
}

void MotorCtl::BLDC_Slight_Run()
{
    send(payload(SlightRun));
}

void MotorCtl::BLDC_setAngleOff(const unsigned char& a)
{
    send(payload(SetAngleOffset, 0, a));
}

void MotorCtl::BLDC_CMD_getAngleOff()
{
    send(payload(GetAngleOffset));
}

void MotorCtl::BLDC_CMD_getduty()
{
    send(payload(GetDuty));
}

void MotorCtl::BLDC_Type()
{
    send(payload(GetMotorType));
}

void MotorCtl::BLDC_Initial()
{
    // Leaves the stored direction at 1 and the stored speed at 0, so a speed must be set again
    // before the next run. The type request comes last, and its answer arrives later through
    // setMotorType.
    BLDC_Rotate_Clockwise();
    BLDC_SetSpeed(0, true);
    BLDC_Halt();
    BLDC_Type();
}

QByteArray MotorCtl::syncBLDC_Run(bool)
{
    // Unlike BLDC_Run, this form does not look at the firmware version; the set speed alone
    // decides, and the argument is ignored.
    return frame(m_setSpeed > kDirectedSpeedMax ? payload(BldcRun) : directedRunPayload());
}

QByteArray MotorCtl::syncBLDC_Halt()
{
    return frame(payload(BldcHalt));
}

QByteArray MotorCtl::syncBLDC_SetSpeed(unsigned short rpm)
{
    m_setSpeed = rpm;
    return frame(payload(BldcSetSpeed, rpm));
}

QByteArray MotorCtl::syncBLDC_Rotate_Clockwise(int d)
{
    // Only 1 builds the clockwise command. The value is also stored for the next directed run.
    m_direction = static_cast<signed char>(d);
    return frame(payload(d == 1 ? BldcClockwise : BldcAnticlockwise));
}

QByteArray MotorCtl::syncBLDC_Speedup(const unsigned short& v)
{
    return frame(payload(BldcSpeedUp, v));
}

QByteArray MotorCtl::syncBLDC_Speeddown(const unsigned short& v)
{
    return frame(payload(BldcSpeedDown, v));
}

unsigned short MotorCtl::ReadSpeed() const
{
    return m_link->speed();
}

bool MotorCtl::IsRotating() const
{
    return ReadSpeed() != 0;
}

char MotorCtl::GetCK(QByteArray bytes)
{
    return Comdata::GetCK(bytes);
}
