/*
 * Runs the dark and lamp checks and passes drawer and sensor requests on to the main board. Both
 * checks set up wavelengths through the flash controller, read channel maxima from the collector
 * and log through MiQC. The dark check reports a verdict, while the lamp check returns nothing but
 * may rewrite DA values. Wavelengths are indexes 0 to 8 throughout, so the DA fields, reference
 * lists and readings must share that order.
 */
#include "chipoutput.h"

#include "config/cfgsettingini.h"
#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "selfcheck/miqc.h"

#include <QDebug>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <array>

namespace ChipOutput {

namespace {

constexpr int kDarkCollections = 3;
constexpr unsigned char kFlashParameter = 5;
constexpr int kFlashSettleMs = 100;
// Also the stride by which lampCheck() finds a wavelength's readings; its log line has exactly
// three places for them.
constexpr int kFlashBlocks = 3;

// The DA values of a photometer record in wavelength order.
template <typename Record> std::array<quint8 Record::*, kWavelengths> daFields()
{
    // The position in this array is the channel number given to DA_SetValue(), so the order must
    // not change.
    return {&Record::wl340, &Record::wl405, &Record::wl450, &Record::wl505, &Record::wl546,
            &Record::wl600, &Record::wl630, &Record::wl700, &Record::wl800};
}

// Three flashes of one wavelength pair, channel 1's blocks then channel 2's.
void flashPair(unsigned char first, unsigned char second, bool readSecond, QVector<double>& out)
{
    // The pair and block count are set before the flash is forced, and the blocks are read only
    // after the settling time.
    XenonFlashCtl::Instance()->XENONFlash_Core(kFlashParameter, first, second, kFlashBlocks);
    XenonFlashCtl::Instance()->XENONFlash_Force();
    Clock::sleep(kFlashSettleMs);
    for (unsigned char b = 0; b < kFlashBlocks; ++b)
        out.append(CollectCtl::Instance()->ReadAD1Max_FPGA(b));
    for (unsigned char b = 0; readSecond && b < kFlashBlocks; ++b)
        out.append(CollectCtl::Instance()->ReadAD2Max_FPGA(b));
}

void restoreFactoryDa()
{
    CfgSettingIni* cfg = CfgSettingIni::Instance();
    const FacInf factory = cfg->getFacInf();
    // A copy of the whole stored record, so that writing it back changes the nine DA fields and
    // keeps the rest.
    McuCfg mcu = cfg->getMcucfg();
    const auto facFields = daFields<FacInf>();
    const auto mcuFields = daFields<McuCfg>();
    for (unsigned char c = 0; c < kWavelengths; ++c) {
        const unsigned short value = factory.*facFields[c];
        McuCtl::Instance()->DA_SetValue(c, value);
        mcu.*mcuFields[c] = factory.*facFields[c];
    }
    cfg->setMcucfg(mcu);
}

} // namespace

int drawerState()
{
    return McuCtl::Instance()->GetChamberState();
}

void drawerIn()
{
    McuCtl::Instance()->Chamber_In();
}

void readOpticalSensors()
{
    McuCtl::Instance()->Get_optical();
}

bool darkCurrentMatches(const QString& dataFolder)
{
    CfgSettingIni* cfg = CfgSettingIni::Instance();
    const FacInf factory = cfg->getFacInf();
    const McuCfg mcu = cfg->getMcucfg();
    // The two lists are taken from one source and never mixed: with nine factory values for
    // channel 1 but eight for channel 2, both come from the board's configuration.
    const bool useFactory =
        factory.wl1id.size() >= kWavelengths && factory.wl2id.size() >= kWavelengths;
    const QList<quint8> ref1 = useFactory ? factory.wl1id : mcu.wl1id;
    const QList<quint8> ref2 = useFactory ? factory.wl2id : mcu.wl2id;
    // Guards the at(i) calls below, which need nine entries in each list.
    if (ref1.size() < kWavelengths || ref2.size() < kWavelengths) {
        qCritical() << "original dark size is not enough:" << ref1.size() << ref2.size();
        return false;
    }
    QStringList faults;
    for (unsigned char i = 0; i < kWavelengths; ++i) {
        XenonFlashCtl::Instance()->XENONFlash_Core(kFlashParameter, i, i, 1);
        int sum1 = 0;
        int sum2 = 0;
        for (int n = 0; n < kDarkCollections; ++n) {
            if (!McuCtl::Instance()->ForceCollect()) {
                qCritical() << "ForceCollect failed";
                // Leaves at once; faults found at earlier wavelengths are then not saved.
                return false;
            }
            sum1 += CollectCtl::Instance()->ReadAD1Max_FPGA(0);
            sum2 += CollectCtl::Instance()->ReadAD2Max_FPGA(0);
        }
        // Integer division drops the fraction: readings of 20, 21 and 21 sum to 62 and average 20.
        const int avg1 = sum1 / kDarkCollections;
        const int avg2 = sum2 / kDarkCollections;
        qCritical() << "iIndex:" << i << " channel1:" << avg1 << " channel2:" << avg2;
        const QString line = QStringLiteral("[Err]DarkCurrent %1:%2,original dark:%3");
        // The tolerance itself still passes: against a stored 20, an average of 27 is accepted and
        // 28 is a fault.
        if (qAbs(avg1 - int(ref1.at(i))) > kDarkTolerance)
            faults << line.arg(i).arg(avg1).arg(ref1.at(i));
        if (qAbs(avg2 - int(ref2.at(i))) > kDarkTolerance)
            faults << line.arg(i).arg(avg2).arg(ref2.at(i));
    }
    if (faults.isEmpty())
        return true;
    MiQC::savetoDevData(dataFolder, faults);
    return false;
}

void lampCheck(const QString& dataFolder)
{
    QVector<double> readings;
    // Pairs are 0-1, 2-3, 4-5 and 6-7. The count is odd, so index 8 is left over and is flashed
    // with itself below, reading channel 1 only. That gives 4 * 6 + 3 = 27 readings, three for
    // each wavelength.
    for (unsigned char first = 0; first < kWavelengths - 1; first += 2)
        flashPair(first, first + 1, true, readings);
    flashPair(kWavelengths - 1, kWavelengths - 1, false, readings);
    // Channel 1 holds the first wavelength of a pair: the readings come in
    // wavelength order, three a wavelength.
    QStringList lines;
    for (int j = 0; j < kWavelengths; ++j) {
        lines << QStringLiteral("%1:%2 %3 %4")
                     .arg(j)
                     .arg(readings.at(kFlashBlocks * j))
                     .arg(readings.at(kFlashBlocks * j + 1))
                     .arg(readings.at(kFlashBlocks * j + 2));
    }
    MiQC::savetoDevData(dataFolder, lines);
    // One reading above the limit is enough; exactly 15000 does not count. The readings are logged
    // before the restore.
    if (std::any_of(readings.cbegin(), readings.cend(), [](double v) { return v > kSaturated; }))
        restoreFactoryDa();
}

} // namespace ChipOutput
