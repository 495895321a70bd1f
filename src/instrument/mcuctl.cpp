/*
 * Reads and writes the photometer's FPGA registers through SPIdataThread and sends drawer, platter
 * and optical sensor commands through Comdata. The constructor fills the table of DA write words
 * and then reads the FPGA version; DA_SetValue depends on the first and Read_Correction on the
 * second. The disc check runs as a chain: ChkPanel sets up a flash entry, ForceCollect waits for
 * one block of samples, and HasPanel then reads the presence bit.
 */
#include "mcuctl.h"

#include "collectctl.h"
#include "comdata.h"
#include "common/processinstance.h"
#include "fpgaregisters.h"
#include "motorctl.h"
#include "spidatathread.h"
#include "xenonflashctl.h"

#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "platform/clock.h"

#include <QDebug>

#include <array>

namespace {

constexpr int kForcePauseMs = 10;
constexpr int kForcePolls = 40;
constexpr int kForcePollPauseMs = 10;
constexpr int kPanelReads = 4;
constexpr int kPanelPauseMs = 1000;
constexpr int kOpticalWaitMs = 1000;
constexpr int kCorrectionDivisor = 50;
constexpr int kCorrectionFactor = 4;
constexpr int kWideVariant = 2;
// Compared with the version text read as a number, so "0302" counts as 302.
constexpr int kWideVariantFirstScaled = 302;
constexpr int kOtherVariantFirstScaled = 227;

// The disc-check entry: hole 5 lit by the IR LED on channel 1, channel 11 on channel 2.
constexpr unsigned char kPanelHole = 5;

// The size of this array also sets how many sensors Get_optical asks and prints.
constexpr std::array<const char*, 4> kSensorNames = {"one", "two", "three", "four"};

// `sensor` is the zero-based index into the names. A state outside the three cases gives an empty
// text, which Get_optical skips.
QString opticalText(int sensor, unsigned char state)
{
    const QString name = QLatin1String(kSensorNames.at(static_cast<size_t>(sensor)));
    switch (state) {
    case 0:
        return name + QStringLiteral(" not blocked");
    case 1:
        return name + QStringLiteral(" blocked");
    case 0xFF:
        return name + QStringLiteral(" without state");
    default:
        return QString();
    }
}

} // namespace

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<McuCtl> s_instance{&McuCtl::resetInstanceForTest};

} // namespace

McuCtl* McuCtl::Instance()
{
    return s_instance.get([] { return new McuCtl; });
}

void McuCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

McuCtl::McuCtl() : spi(SPIdataThread::Instance()), com(Comdata::Instance())
{
    // Each entry is a write word for one DA register; DA_SetValue later ORs the value into it.
    for (int n = 0; n < Fpga::kDaChannels; ++n)
        daTable.insert(static_cast<unsigned char>(n),
                       Fpga::word(Fpga::WriteWord, static_cast<quint8>(Fpga::DaBase + n)));
    GetLastFPGAVersion();
}

QString McuCtl::GetLastFPGAVersion()
{
    const unsigned short version = spi->readValue(Fpga::Version);
    fpgaVersion.clear();
    // Each byte becomes a two-digit decimal number, high byte first: 0x0302 gives "0302", and a
    // byte of 0x0A would give "10".
    for (int byte : {version >> 8, version & 0xFF})
        fpgaVersion += QStringLiteral("%1").arg(byte, 2, 10, QLatin1Char('0'));
    return fpgaVersion;
}

void McuCtl::DA_SetValue(const unsigned char& channel, const unsigned short& value)
{
    const auto it = daTable.constFind(channel);
    // A channel outside the table is ignored and nothing is written.
    if (it == daTable.constEnd())
        return;
    unsigned char word[4];
    // The value has 16 bits, so it can only touch the low half of the word and leaves the bits
    // above it as the table has them.
    SPIdataThread::ulong2array(*it | value, word);
    spi->writeMySPI(word);
}

bool McuCtl::ClearPanel()
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    // The register is pulsed, 1 and then back to 0; the result is that of the second write.
    flash->writeRegister(Fpga::ClearDisc, 1);
    return flash->writeRegister(Fpga::ClearDisc, 0);
}

bool McuCtl::HasPanel()
{
    return (spi->readValue(Fpga::DiscPresent) & 0x01) != 0;
}

bool McuCtl::ForceCollect()
{
    // The start and the counter's first look go out together.
    CollectCtl* collect = CollectCtl::Instance();
    unsigned counted = collect->countAfter(
        XenonFlashCtl::armWrites(XenonFlashCtl::ForcedCollection, kForcePauseMs),
        Fpga::kBlockSamples);
    pollCount = 0;
    // The look made with the start counts as the first of 40. Up to 39 more follow, each after 10
    // ms, so a block that never fills gives false after about 390 ms of pauses.
    while (counted < static_cast<unsigned>(Fpga::kBlockSamples)) {
        if (++pollCount >= kForcePolls)
            return false;
        Clock::sleep(kForcePollPauseMs);
        counted = collect->ReadRAM_CurrCount(Fpga::kBlockSamples);
    }
    return true;
}

bool McuCtl::ChkPanel()
{
    XenonFlashCtl::Instance()->XENONFlash_Core(kPanelHole, kIrChannel, kCuvChannel, 1);
    ForceCollect();
    Clock::sleep(kPanelPauseMs);
    // With the pause before the loop and one after each failed read, the answer "no disc" takes
    // five pauses of 1000 ms.
    for (int i = 0; i < kPanelReads; ++i) {
        if (HasPanel())
            return true;
        Clock::sleep(kPanelPauseMs);
    }
    const int speed = MotorCtl::Instance()->ReadSpeed();
    qDebug().noquote() << QStringLiteral("no panel motorspeed %1").arg(speed);
    qWarning("no panel motorspeed %d", speed);
    return false;
}

int McuCtl::scaleCorrection(int raw, int fpgaVariant, int versionNumber)
{
    const int firstScaled =
        fpgaVariant == kWideVariant ? kWideVariantFirstScaled : kOtherVariantFirstScaled;
    // The division comes first and drops the remainder: raw 1234 gives 24, and 96 once scaled,
    // where multiplying first would give 98. Variant 2 scales from version 302 on, the others from
    // 227.
    const int value = raw / kCorrectionDivisor;
    return versionNumber >= firstScaled ? value * kCorrectionFactor : value;
}

void McuCtl::Read_Correction(QVector<int>& out)
{
    out.clear();
    const int zero = spi->readValue(Fpga::CorrectionZero);
    const int nonZero = spi->readValue(Fpga::CorrectionNonZero);
    const int variant = DeviceSettingIni::Instance()->getFPGA();
    // Uses the text stored by the last GetLastFPGAVersion call; the register is not read again
    // here.
    const int version = fpgaVersion.toInt();
    out << scaleCorrection(zero, variant, version) << scaleCorrection(nonZero, variant, version);
}

bool McuCtl::Load_Parameter(McuCfg& cfg)
{
    cfg = CfgSettingIni::Instance()->getMcucfg();
    // The position in this list is the DA channel number, from 0 for wl340 to 8 for wl800, so the
    // order must not change. Channel 9 and the self-check channels are not set here.
    const std::array<unsigned short, 9> wavelengths = {cfg.wl340, cfg.wl405, cfg.wl450,
                                                       cfg.wl505, cfg.wl546, cfg.wl600,
                                                       cfg.wl630, cfg.wl700, cfg.wl800};
    for (size_t n = 0; n < wavelengths.size(); ++n)
        DA_SetValue(static_cast<unsigned char>(n), wavelengths.at(n));
    DA_SetValue(kIrChannel, cfg.ir);
    DA_SetValue(kCuvChannel, cfg.cuv_t);
    return true;
}

void McuCtl::Save_Parameter(McuCfg& cfg)
{
    CfgSettingIni::Instance()->setMcucfg(cfg);
}

// The main board commands of this class go out through here; a data byte that a command does not
// use is 0.
void McuCtl::sendBoardCommand(unsigned char command, unsigned char d1, unsigned char d2)
{
    QByteArray bytes = MainBoard::payload(command, d1, d2);
    com->writeMyCom(bytes);
}

void McuCtl::Set_Platter()
{
    sendBoardCommand(MainBoard::SetPlatter, 0, 0);
}

void McuCtl::Chamber_In()
{
    sendBoardCommand(MainBoard::DrawerIn, 0, 0);
    ClearPanel();
}

void McuCtl::Chamber_Out()
{
    sendBoardCommand(MainBoard::DrawerOut, 0, 0);
    ClearPanel();
    // Sent without reading the presence bit: listeners are told that no disc is present as soon as
    // the drawer is ordered out.
    emit Signal_HasPanel(false);
}

void McuCtl::Get_optical()
{
    // The board and opticalState count the sensors from 1, the names from 0. All four requests go
    // out before the single wait, so one wait serves them all.
    for (unsigned char sensor = 1; sensor <= kSensorNames.size(); ++sensor)
        sendBoardCommand(MainBoard::GetOptical, sensor, 0);
    Clock::sleepForReply(kOpticalWaitMs);
    for (int sensor = 0; sensor < static_cast<int>(kSensorNames.size()); ++sensor) {
        const QString text = opticalText(sensor, com->opticalState(sensor + 1));
        if (!text.isEmpty())
            qDebug().noquote() << text;
    }
}

unsigned char McuCtl::GetChamberState()
{
    // Gives the state the link holds; no request is sent from here.
    return com->chamberState();
}
