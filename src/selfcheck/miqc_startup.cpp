/*
 * Carries out the start-up steps and hardware checks of the instrument, from temperature and flash
 * lamp to supply rails, LED and dark levels. The rail, LED and dark-level steps share one path:
 * selfCheckEntry picks the channels, a collection is forced, and the maxima of block 0 are read
 * and judged. McuInit fills mcucfg and facinf, which the rail check, the LED check and
 * Load_Parameter use, so it has to run before them. Rail, LED and temperature-state faults are
 * logged and also stored with setFault.
 */
#include "miqc.h"

#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "selfcheck/textfill.h"

#include <QDebug>

#include <cstdlib>

using SelfCheckText::fill;
using SelfCheckText::logFault;
using SelfCheckText::num;

namespace {

constexpr unsigned char kSelfCheckHole = 5;
constexpr int kTempReads = 6;
constexpr int kTempReadPauseMs = 1000;
// A temp1 equal to this value counts as no reading yet, so TemptInit keeps polling.
constexpr double kNoTemperature = 255.0;
constexpr int kWarmUpFlashes = 10;
constexpr int kWarmUpPauseMs = 10;
constexpr int kDarkCollections = 10;
constexpr int kDarkLimit = 129;
constexpr quint8 kDarkReplacement = 100;
// Serves twice in judgeRails: as the largest gap between the two channels of a rail and as the
// upper limit of the ground reading.
constexpr int kRailChannelSpread = 500;
constexpr int kRailThresholdDistance = 2000;
constexpr unsigned short kLedTestDa = 60;
constexpr unsigned char kPlus12Channel = 12;
constexpr unsigned char kMinus12Channel = 13;
constexpr unsigned char kGroundChannel = 14;

// One flash-table entry through the self-check hole.
void selfCheckEntry(unsigned char wl1, unsigned char wl2)
{
    XenonFlashCtl::Instance()->XENONFlash_Core(kSelfCheckHole, wl1, wl2, 1);
}

// The channel-1 and channel-2 maxima of block 0 after a forced collection.
struct RailReading
{
    int ch1 = 0;
    int ch2 = 0;
};

// The entry and the DA value must be in place before the collection is forced. The reading is
// written only on success, so after a false it still holds the caller's values.
bool collectRail(unsigned char channel, RailReading& reading)
{
    selfCheckEntry(channel, channel);
    McuCtl::Instance()->DA_SetValue(channel, MiQC::DA_SET);
    if (!McuCtl::Instance()->ForceCollect())
        return false;
    const CollectCtl::BlockMaxima block = CollectCtl::Instance()->readMaxima({0}).value(0);
    reading.ch1 = block.ch1;
    reading.ch2 = block.ch2;
    return true;
}

// The first rail fault, in the order the checks are made: the analog
// switch, +12 V, -12 V, the AD converter. The log line leaves out the
// factory threshold.
struct RailFault
{
    // SELFCHK_0000 stands for no fault; Power_Switch_ADChk tests for it.
    SELFCHK_ERROR code = SELFCHK_0000;
    QString detail;
    QString logged;
};

RailFault railFault(SELFCHK_ERROR code, const QString& logged, const QString& extra = QString())
{
    return {code, logged + extra, logged};
}

// One channel out of range is enough. A distance of exactly 2000 still passes: with a threshold of
// 8000, readings from 6000 to 10000 are accepted.
bool offThreshold(const RailReading& rail, int threshold)
{
    return std::abs(rail.ch1 - threshold) > kRailThresholdDistance ||
           std::abs(rail.ch2 - threshold) > kRailThresholdDistance;
}

RailFault judgeRails(const RailReading& p12, const RailReading& n12, int ground, const FacInf& inf)
{
    // Channels that disagree are ruled out first, so the threshold checks below can rely on both
    // readings of a rail lying within 500 of each other. For example, 9000 and 9600 differ by 600
    // and give 0101 whatever the threshold is.
    if (std::abs(p12.ch1 - p12.ch2) > kRailChannelSpread ||
        std::abs(n12.ch1 - n12.ch2) > kRailChannelSpread || ground > kRailChannelSpread)
        return railFault(
            SELFCHK_0101,
            fill(QStringLiteral("multiswitch fault AD_p12_1 %1 AD_p12_2 %2 AD_n12_1 "
                                "%3 AD_n12_2 %4 AD_agnd %5"),
                 {num(p12.ch1), num(p12.ch2), num(n12.ch1), num(n12.ch2), num(ground)}));
    if (offThreshold(p12, inf.p12V_threshold))
        return railFault(SELFCHK_0102,
                         fill(QStringLiteral("+12Vpower fault AD_p12_1 %1 AD_p12_2 %2"),
                              {num(p12.ch1), num(p12.ch2)}),
                         QStringLiteral(" facinf ") + num(inf.p12V_threshold));
    if (offThreshold(n12, inf.n12V_threshold))
        return railFault(SELFCHK_0103,
                         fill(QStringLiteral("-12Vpower fault AD_n12_1 %1 AD_n12_2 %2"),
                              {num(n12.ch1), num(n12.ch2)}),
                         QStringLiteral(" facinf ") + num(inf.n12V_threshold));
    // Reached only with a ground reading of at most 500. Exactly 0 is a fault, because
    // forcecollect also returns 0 when its collection fails.
    if (ground == 0)
        return railFault(SELFCHK_0105, fill(QStringLiteral("AD fault %1"), {num(ground)}));
    return RailFault();
}

// Dark values are judged on their full size and kept within the 8 bits of the lists.
quint8 storedDark(int average)
{
    // Without the cap the cast would wrap: an average of 300 would become 44 and look like a good
    // dark value. Capped to 255 it stays above kDarkLimit, and Dark_Current_Set still catches it.
    return static_cast<quint8>(qMin(average, 255));
}

} // namespace

bool MiQC::TemptInit()
{
    TempCtl::Instance()->Init();
    // The first real temperature ends the wait. Each missing one costs a pause of 1000 ms, so the
    // loop sleeps for about six seconds at most.
    for (int i = 0; i < kTempReads; ++i) {
        if (TempCtl::Instance()->GetTemp().temp1 != kNoTemperature)
            return true;
        Clock::sleep(kTempReadPauseMs);
    }
    logFault(QStringLiteral("can't get temparature!"));
    return true;
}

bool MiQC::TempChk()
{
    const int state = TempCtl::Instance()->selfChkState();
    if (state < 2 || state > 7)
        return true;
    // States 2 to 7 map onto six consecutive codes starting at SELFCHK_0220; state 4, for example,
    // gives SELFCHK_0220 + 2. The enumerators must keep the order of the states.
    const auto code = static_cast<SELFCHK_ERROR>(SELFCHK_0220 + (state - 2));
    const QString text = selfChkCodeText(code);
    logFault(QStringLiteral("Temp Hardware Chk Fail:") + text);
    setFault(code, text + QStringLiteral(" Temp Hardware Chk Fail"));
    return false;
}

// Averages ten collections per channel and appends one value to each list. The position in the
// list is the wavelength index, so the caller has to go through the indexes in ascending order
// from 0. A failed collection appends nothing.
bool MiQC::Dark_Current_Collect(McuCfg& record, unsigned char index)
{
    selfCheckEntry(index, index);
    int sum1 = 0;
    int sum2 = 0;
    for (int i = 0; i < kDarkCollections; ++i) {
        if (!McuCtl::Instance()->ForceCollect())
            return false;
        const CollectCtl::BlockMaxima block = CollectCtl::Instance()->readMaxima({0}).value(0);
        sum1 += block.ch1;
        sum2 += block.ch2;
    }
    record.wl1id.append(storedDark(sum1 / kDarkCollections));
    record.wl2id.append(storedDark(sum2 / kDarkCollections));
    return true;
}

// Works on a local copy of the settings. A failed collection returns before setMcucfg, so a
// half-filled list is never stored from here.
bool MiQC::Dark_Current_Set()
{
    McuCfg record = CfgSettingIni::Instance()->getMcucfg();
    // The old values must go first, since Dark_Current_Collect only appends.
    record.wl1id.clear();
    record.wl2id.clear();
    selfCheckEntry(8, 8);
    if (!McuCtl::Instance()->ForceCollect())
        return false;
    // The maxima of this first collection are read and dropped; they enter neither list.
    CollectCtl::Instance()->readMaxima({0});
    for (unsigned char index = 0; index <= 8; ++index) {
        if (!Dark_Current_Collect(record, index))
            return false;
    }
    bool result = true;
    // A value of 130 becomes 100, while 129 is kept. The corrected lists are stored even then, and
    // the false result tells the caller that at least one value was replaced.
    for (QList<quint8>* list : {&record.wl1id, &record.wl2id}) {
        for (quint8& value : *list) {
            if (value > kDarkLimit) {
                value = kDarkReplacement;
                result = false;
            }
        }
    }
    CfgSettingIni::Instance()->setMcucfg(record);
    return result;
}

bool MiQC::XflashInit()
{
    selfCheckEntry(0, 0);
    for (int i = 0; i < kWarmUpFlashes; ++i) {
        XenonFlashCtl::Instance()->XENONFlash_Force();
        Clock::sleep(kWarmUpPauseMs);
    }
    return true;
}

bool MiQC::McuInit()
{
    mcucfg = CfgSettingIni::Instance()->getMcucfg();
    facinf = CfgSettingIni::Instance()->getFacInf();
    XenonFlashCtl::Instance()->XENONFlash_Delay(mcucfg.xdelay);
    return true;
}

bool MiQC::MotorInit()
{
    MotorCtl::Instance()->BLDC_Initial();
    return true;
}

unsigned short MiQC::forcecollect(McuCtl::DA_ID channel, unsigned char value)
{
    // The channel is selected and its DA value set before the collection, as in collectRail, but
    // only the channel-1 maximum is returned. A result of 0 can mean a failed collection as well
    // as a zero reading.
    selfCheckEntry(channel, channel);
    McuCtl::Instance()->DA_SetValue(channel, value);
    if (!McuCtl::Instance()->ForceCollect())
        return 0;
    return CollectCtl::Instance()->ReadAD1Max_FPGA(0);
}

bool MiQC::Power_Switch_ADChk()
{
    const int ground = forcecollect(kGroundChannel, DA_SET);
    RailReading p12;
    RailReading n12;
    // A failed rail collection ends the check without a fault code, as there is nothing to judge.
    if (!collectRail(kPlus12Channel, p12) || !collectRail(kMinus12Channel, n12))
        return false;
    const RailFault fault = judgeRails(p12, n12, ground, facinf);
    if (fault.code == SELFCHK_0000)
        return true;
    // The log gets the short text; the stored fault also carries the factory threshold for 0102
    // and 0103.
    logFault(fault.logged);
    setFault(fault.code, selfChkCodeText(fault.code) + QLatin1Char(' ') + fault.detail);
    return false;
}

bool MiQC::DAChk()
{
    return true;
}

bool MiQC::LEDChk()
{
    McuCtl::Instance()->DA_SetValue(McuCtl::kIrChannel, kLedTestDa);
    selfCheckEntry(McuCtl::kIrChannel, McuCtl::kIrChannel);
    if (!McuCtl::Instance()->ForceCollect())
        return false;
    const int ad = CollectCtl::Instance()->ReadAD1Max_FPGA(0);
    const int thr = facinf.IR_threshold;
    // The configured level goes back before the reading is judged, so pass and fault both leave
    // the channel on its normal setting.
    McuCtl::Instance()->DA_SetValue(McuCtl::kIrChannel, mcucfg.ir);
    // The tolerance is half the threshold on either side: with 4000, readings from 2000 to 6000
    // pass, both ends included.
    if (std::abs(ad - thr) <= thr * 0.5)
        return true;
    const QString text =
        fill(QStringLiteral("LED fault AD %1 IR_threshold %2"), {num(ad), num(thr)});
    logFault(text);
    setFault(SELFCHK_0108, QStringLiteral("0108 ") + text);
    return false;
}

bool MiQC::Load_Parameter()
{
    // Hands over mcucfg as McuInit loaded it. Dark_Current_Set writes to the settings object and
    // not to this member.
    return McuCtl::Instance()->Load_Parameter(mcucfg);
}

void MiQC::Set_IRCUV()
{
    selfCheckEntry(McuCtl::kCuvChannel, McuCtl::kIrChannel);
    if (!McuCtl::Instance()->ForceCollect())
        return;
    CollectCtl::Instance()->readMaxima({0});
}
