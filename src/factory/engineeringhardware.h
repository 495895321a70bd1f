#pragma once

#include "factory/engineeringrecords.h"

#include <QList>

// What the engineering PC asks of the motor, heater, drawer, DA channels,
// flash lamp and photometer, each command run to its end on the caller's
// thread against the instrument's controllers.
class EngineeringHardware
{
public:
    explicit EngineeringHardware(EngineeringReply reply);

    // The hole every engineering flash table names.
    static constexpr unsigned char kHole = 5;

    // This job's rows of the command table.
    QList<EngineeringCommand> commands();

    // The rotor speed in rpm the motor commands send.
    int setSpeed() const { return m_setSpeed; }

    // Writes one DA channel's value.
    static void setGain(int channel, int value);
    static void DA_340_SetValue(int value) { setGain(0, value); }
    static void DA_405_SetValue(int value) { setGain(1, value); }
    static void DA_450_SetValue(int value) { setGain(2, value); }
    static void DA_505_SetValue(int value) { setGain(3, value); }
    static void DA_546_SetValue(int value) { setGain(4, value); }
    static void DA_600_SetValue(int value) { setGain(5, value); }
    static void DA_630_SetValue(int value) { setGain(6, value); }
    static void DA_700_SetValue(int value) { setGain(7, value); }
    static void DA_800_SetValue(int value) { setGain(8, value); }
    static void DA_WHT_SetValue(int value) { setGain(9, value); }
    static void DA_IR_SetValue(int value) { setGain(10, value); }
    static void DA_CUV_T_SetValue(int value) { setGain(11, value); }
    // Turns the rotor briefly to see whether a disc is in.
    static bool CheckPanel();

private:
    // Motor and heater.
    void BLDC_SetSpeed();
    void storeSpeed(int rpm);
    void BLDC_Run();
    void SetTemp(const QByteArray& payload);
    static void TempAdjust_auto();
    void TempAdjust_hand(const QByteArray& payload);
    void TempQueryAdjust();
    // Drawer and disc.
    void Chamber_Out();
    void Chamber_In();
    void Chamber_Change();
    void HasPanel();
    // Photometer.
    void XENONFlash_Start(const QByteArray& payload);
    void XENONFlash_Force(const QByteArray& payload);
    void ForceCollect(const QByteArray& payload);
    void Read_Correction();
    void IR_12V_FacSet();
    void clearScreen();

    EngineeringReply m_reply;
    int m_setSpeed = 0;
};
