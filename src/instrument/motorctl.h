#pragma once

#include <QByteArray>

#include <atomic>

class Comdata;

// The rotor's brushless motor on the main board. Each command has a sending
// form and, where the mixing scripts need it, a `sync` form that only builds
// the frame for the blocking request layer.
class MotorCtl
{
public:
    static MotorCtl* Instance();
    static void resetInstanceForTest();

    void BLDC_Halt();
    void BLDC_Run(bool repeat);
    void BLDC_SetSpeed(unsigned short rpm, bool repeat);
    void BLDC_Rotate_Clockwise();
    void BLDC_Rotate_Unclockwise();
    void BLDC_Speedup(const unsigned short& v);
    void BLDC_Speeddown(const unsigned short& v);
    void BLDC_Slowdown();
    void BLDC_Slight_Run();
    void BLDC_setAngleOff(const unsigned char& a);
    void BLDC_CMD_getAngleOff();
    void BLDC_CMD_getduty();
    void BLDC_Type();
    void BLDC_Initial();

    QByteArray syncBLDC_Run(bool unused);
    QByteArray syncBLDC_Halt();
    QByteArray syncBLDC_SetSpeed(unsigned short rpm);
    QByteArray syncBLDC_Rotate_Clockwise(int d);
    QByteArray syncBLDC_Speedup(const unsigned short& v);
    QByteArray syncBLDC_Speeddown(const unsigned short& v);

    unsigned short ReadSpeed() const;
    bool IsRotating() const;
    static char GetCK(QByteArray bytes);

    // The rotor motor's type as the main board reported it (1 or 2; 0 until
    // it answers). The board's reply arrives on the link's thread.
    static int motorType();
    static void setMotorType(int type);
    static void resetMotorTypeForTest();

    unsigned short setSpeed() const { return m_setSpeed; }
    signed char direction() const { return m_direction; }

private:
    MotorCtl();

    void send(const QByteArray& payload, int times = 1);
    QByteArray directedRunPayload() const;

    Comdata* m_link;
    std::atomic<unsigned short> m_setSpeed{0};
    std::atomic<signed char> m_direction{1};
};
