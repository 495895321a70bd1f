#include "factory/engineeringhardware.h"

#include "config/cfgsettingini.h"
#include "instrument/collectctl.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "selfcheck/miqc.h"

#include <QVector>

using EngineeringRecords::byteAt;
using EngineeringRecords::tagged;
using EngineeringRecords::word;

namespace {

constexpr unsigned char kHole = EngineeringHardware::kHole;
// The longest wait for the board's answer to a temperature adjustment or
// its query.
constexpr int kAdjustReplyMs = 1000;
constexpr unsigned short kIrTestLevel = 60;

XenonFlashCtl* flash()
{
    return XenonFlashCtl::Instance();
}

} // namespace

EngineeringHardware::EngineeringHardware(EngineeringReply reply) : m_reply(std::move(reply)) {}

QList<EngineeringCommand> EngineeringHardware::commands()
{
    auto plain = [](void (*call)()) { return [call](const QByteArray&) { call(); }; };
    auto own = [this](void (EngineeringHardware::*call)()) {
        return [this, call](const QByteArray&) { (this->*call)(); };
    };
    auto withPayload = [this](void (EngineeringHardware::*call)(const QByteArray&)) {
        return [this, call](const QByteArray& payload) { (this->*call)(payload); };
    };
    // The wavelength channels take a byte, the IR LED and the cuvette a word.
    auto daByte = [](void (*set)(int)) {
        return [set](const QByteArray& payload) { set(byteAt(payload, 1)); };
    };
    auto daWord = [](void (*set)(int)) {
        return [set](const QByteArray& payload) { set(word(payload, 1)); };
    };
    auto speed = [this](int rpm) { return [this, rpm](const QByteArray&) { storeSpeed(rpm); }; };
    QList<EngineeringCommand> rows{
        {0x01, 3, withPayload(&EngineeringHardware::SetTemp)},
        {0x02, 1, plain([] { TempCtl::Instance()->Halt(); })},
        {0x04, 3, [this](const QByteArray& payload) { storeSpeed(word(payload, 1)); }},
        {0x05, 1, speed(1200)},
        {0x06, 1, speed(5000)},
        {0x07, 1, speed(6000)},
        {0x08, 1, speed(5500)},
        {0x09, 1, own(&EngineeringHardware::BLDC_Run)},
        {0x0A, 1, plain([] { MotorCtl::Instance()->BLDC_Halt(); })},
        {0x0B, 1, plain([] { MotorCtl::Instance()->BLDC_Rotate_Clockwise(); })},
        {0x0C, 1, plain([] { MotorCtl::Instance()->BLDC_Rotate_Unclockwise(); })},
        {0x0D, 9, withPayload(&EngineeringHardware::XENONFlash_Start)},
        {0x0E, 5, withPayload(&EngineeringHardware::XENONFlash_Force)},
        {0x10, 1, own(&EngineeringHardware::Chamber_Out)},
        {0x11, 1, own(&EngineeringHardware::Chamber_In)},
        {0x12, 1, own(&EngineeringHardware::Read_Correction)},
        {0x14, 2, daByte(&EngineeringHardware::DA_340_SetValue)},
        {0x15, 2, daByte(&EngineeringHardware::DA_405_SetValue)},
        {0x16, 2, daByte(&EngineeringHardware::DA_450_SetValue)},
        {0x17, 2, daByte(&EngineeringHardware::DA_505_SetValue)},
        {0x18, 2, daByte(&EngineeringHardware::DA_546_SetValue)},
        {0x19, 2, daByte(&EngineeringHardware::DA_600_SetValue)},
        {0x1A, 2, daByte(&EngineeringHardware::DA_630_SetValue)},
        {0x1B, 2, daByte(&EngineeringHardware::DA_700_SetValue)},
        {0x1C, 2, daByte(&EngineeringHardware::DA_800_SetValue)},
        {0x1D, 2, daByte(&EngineeringHardware::DA_WHT_SetValue)},
        {0x21, 3, daWord(&EngineeringHardware::DA_IR_SetValue)},
        {0x22, 3, daWord(&EngineeringHardware::DA_CUV_T_SetValue)},
        {0x23, 3, withPayload(&EngineeringHardware::ForceCollect)},
        {0x26, 1, plain([] { MiQC::OptmodelAdj(); })},
        {0x2B, 1, own(&EngineeringHardware::IR_12V_FacSet)},
        {0x2D, 1, plain(&EngineeringHardware::TempAdjust_auto)},
        {0x2E, 3, withPayload(&EngineeringHardware::TempAdjust_hand)},
        {0x30, 1, own(&EngineeringHardware::Chamber_Change)},
        {0x35, 1, own(&EngineeringHardware::clearScreen)},
        {0x43, 1, own(&EngineeringHardware::TempQueryAdjust)},
        {0x45, 1, own(&EngineeringHardware::HasPanel)},
        {0x73, 3, [](const QByteArray& payload) { flash()->XENONFlash_Zero(word(payload, 1)); }},
        {0x7B, 3,
         [](const QByteArray& payload) {
             flash()->XENONFlash_Delay(static_cast<unsigned short>(word(payload, 1)));
         }},
        {0x7C, 2,
         [](const QByteArray& payload) { flash()->XENONFlash_Interval(byteAt(payload, 1)); }},
    };
    return rows;
}

void EngineeringHardware::setGain(int channel, int value)
{
    McuCtl::Instance()->DA_SetValue(static_cast<unsigned char>(channel),
                                    static_cast<unsigned short>(value));
}

void EngineeringHardware::TempAdjust_auto()
{
    TempCtl::Instance()->TempAutoAdjust();
}

bool EngineeringHardware::CheckPanel()
{
    McuCtl* mcu = McuCtl::Instance();
    MotorCtl* motor = MotorCtl::Instance();
    McuCfg cfg;
    mcu->Load_Parameter(cfg);
    motor->BLDC_Rotate_Clockwise();
    mcu->ClearPanel();
    motor->BLDC_SetSpeed(5000, true);
    motor->BLDC_Run(true);
    const bool present = mcu->ChkPanel();
    motor->BLDC_Halt();
    return present;
}

// ---- Motor and heater ----------------------------------------------------

void EngineeringHardware::BLDC_SetSpeed()
{
    MotorCtl::Instance()->BLDC_SetSpeed(static_cast<unsigned short>(m_setSpeed), true);
}

void EngineeringHardware::storeSpeed(int rpm)
{
    m_setSpeed = rpm;
    BLDC_SetSpeed();
}

void EngineeringHardware::BLDC_Run()
{
    McuCtl* mcu = McuCtl::Instance();
    if (mcu->GetChamberState() != 0 || !mcu->HasPanel())
        return;
    BLDC_SetSpeed();
    MotorCtl::Instance()->BLDC_Run(true);
}

void EngineeringHardware::SetTemp(const QByteArray& payload)
{
    TempCtl::Instance()->SetTemp(static_cast<unsigned short>(word(payload, 1)));
}

// The two bytes adjust the temperature only; they are not a rotor speed.
void EngineeringHardware::TempAdjust_hand(const QByteArray& payload)
{
    // Confirmed only by the board's own answer to this command.
    const bool confirmed = TempCtl::Instance()->TempManualAdjustConfirmed(
        static_cast<qint16>(word(payload, 1)), kAdjustReplyMs);
    QByteArray record = tagged(0x2F);
    record.append(confirmed ? '\0' : '\1');
    m_reply(record);
}

void EngineeringHardware::TempQueryAdjust()
{
    // Without an answer the value last reported goes out.
    qint16 value = Comdata::Instance()->tempAdjust();
    TempCtl::Instance()->TempQueryAdjustAnswer(kAdjustReplyMs, value);
    m_reply(tagged(0x44) + EngineeringRecords::s16(value));
}

// ---- Drawer and disc -----------------------------------------------------

void EngineeringHardware::Chamber_Out()
{
    if (MotorCtl::Instance()->IsRotating())
        return;
    TempCtl::Instance()->Halt();
    Clock::sleep(300);
    McuCtl::Instance()->Chamber_Out();
    m_reply(QByteArray::fromHex("3700"));
}

void EngineeringHardware::Chamber_In()
{
    if (MotorCtl::Instance()->IsRotating())
        return;
    MotorCtl::Instance()->BLDC_Slight_Run();
    McuCtl::Instance()->Chamber_In();
}

void EngineeringHardware::Chamber_Change()
{
    QByteArray frame = MainBoard::payload(MainBoard::DrawerOut, 0x01, 0x00);
    Comdata::Instance()->writeMyCom(frame);
}

void EngineeringHardware::HasPanel()
{
    m_reply(QByteArray::fromHex(McuCtl::Instance()->HasPanel() ? "3701" : "3700"));
}

// ---- Photometer ----------------------------------------------------------

void EngineeringHardware::XENONFlash_Start(const QByteArray& payload)
{
    QVector<int> corrections;
    McuCtl::Instance()->Read_Correction(corrections);
    if (corrections.size() < 2 || corrections.at(0) <= corrections.at(1))
        return;
    setGain(byteAt(payload, 1), byteAt(payload, 2));
    setGain(byteAt(payload, 3), byteAt(payload, 4));
    flash()->XENONFlash_Delay(static_cast<unsigned short>(word(payload, 5)));
    flash()->XENONFlash_Core(byteAt(payload, 7), byteAt(payload, 1), byteAt(payload, 3),
                             byteAt(payload, 8));
    flash()->XENONFlash_Start();
}

void EngineeringHardware::XENONFlash_Force(const QByteArray& payload)
{
    flash()->XENONFlash_Core(byteAt(payload, 1), byteAt(payload, 2), byteAt(payload, 3),
                             byteAt(payload, 4));
    flash()->XENONFlash_Force();
}

void EngineeringHardware::ForceCollect(const QByteArray& payload)
{
    flash()->XENONFlash_Core(kHole, byteAt(payload, 1), byteAt(payload, 2), 1);
    McuCtl::Instance()->ForceCollect();
    CollectCtl* collect = CollectCtl::Instance();
    if (!collect->Read_count(1, 0x24))
        return;
    m_reply(tagged(0x24) + EngineeringRecords::u16(collect->ReadAD1Max_FPGA(0)) +
            EngineeringRecords::u16(collect->ReadAD2Max_FPGA(0)));
}

void EngineeringHardware::Read_Correction()
{
    flash()->XENONFlash_Core(kHole, 10, 11, 1);
    McuCtl::Instance()->ForceCollect();
    Clock::sleep(10);
    QVector<int> corrections;
    McuCtl::Instance()->Read_Correction(corrections);
    QByteArray record = tagged(0x13);
    for (int v : corrections)
        record += EngineeringRecords::s16(v);
    if (corrections.isEmpty())
        record.append('\0');
    m_reply(record);
}

void EngineeringHardware::IR_12V_FacSet()
{
    McuCtl* mcu = McuCtl::Instance();
    CollectCtl* collect = CollectCtl::Instance();
    flash()->XENONFlash_Core(kHole, 12, 13, 1);
    mcu->ForceCollect();
    if (!collect->Read_count(1, 0x2C))
        return;
    const unsigned short rail1 = collect->ReadAD1Max_FPGA(0);
    const unsigned short rail2 = collect->ReadAD2Max_FPGA(0);
    flash()->XENONFlash_Core(kHole, 10, 10, 1);
    setGain(10, kIrTestLevel);
    mcu->ForceCollect();
    if (!collect->Read_count(1, 0x2C))
        return;
    const unsigned short ir = collect->ReadAD1Max_FPGA(0);
    setGain(10, CfgSettingIni::Instance()->getMcucfg().ir);
    m_reply(tagged(0x2C) + EngineeringRecords::u16(rail1) + EngineeringRecords::u16(rail2) +
            EngineeringRecords::u16(ir));
}

void EngineeringHardware::clearScreen()
{
    SystemCommand::execute(QStringLiteral("dd"),
                           {QStringLiteral("if=/dev/zero"), QStringLiteral("of=/dev/fb0")});
    SystemCommand::execute(QStringLiteral("rm"), {QStringLiteral("/etc/pointercal")});
    SystemCommand::execute(QStringLiteral("reboot"));
}
