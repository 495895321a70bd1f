/*
 * Writes the device record at the end of a run and reads the board values that go into it.
 * SaveDevice() reloads the configuration, has deviceRecord() gather the lines, saves them and,
 * outside the project-test mode, archives the run folder. The lines mix values fetched at that
 * moment, such as corrections, locations and the temperature adjustment, with what the run left
 * behind: DA readings, results and hole readings. Missing speeds, temperatures and corrections are
 * written as 0, so those lines keep their shape.
 */
#include "run/projectthread.h"

#include "common/numberformat.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "instrument/comdata.h"
#include "instrument/fpgaregisters.h"
#include "instrument/mcuctl.h"
#include "instrument/spidatathread.h"
#include "instrument/tempctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "run/lotcalibration.h"
#include "run/runarchive.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAdjustReplyMs = 50;
constexpr int kWavelengths = 9;
// The DA test's holes, in the order of its readings.
const int kDaTestHoles[] = {12, 26, 27, 28, 29, 8};
constexpr int kDaTestPairs = 6;
// Must match the first hole of the scan in ReactionFlash::XENONStart: the scan readings carry no
// hole number, and index 0 is taken as hole 5.
constexpr int kFirstScanHole = 5;

QString g(double value)
{
    return NumberFormat::general(value);
}

// The last three values of the main-board link, missing ones as 0 in front.
template <typename T> QVector<T> padFront(QVector<T> values)
{
    // A single speed of 1200 becomes 0, 0, 1200, so callers can index 0 to 2 without checking the
    // size.
    while (values.size() < 3)
        values.prepend(T(0));
    return values.mid(values.size() - 3);
}

// "label:340:%1 405:%2 ... 800:%9" of nine values, missing ones as 0.
template <typename List> QString wavelengthLine(const QString& label, const List& values)
{
    static const char* const nm[kWavelengths] = {"340", "405", "450", "505", "546",
                                                 "600", "630", "700", "800"};
    QStringList parts;
    // Values are matched to the labels by index alone, and a fractional value loses its fraction
    // in the conversion to int.
    for (int i = 0; i < kWavelengths; ++i)
        parts << QStringLiteral("%1:%2")
                     .arg(QLatin1String(nm[i]))
                     .arg(i < values.size() ? int(values.at(i)) : 0);
    return label + QLatin1Char(':') + parts.join(QLatin1Char(' '));
}

template <typename Da> QVector<int> daValues(const Da& cfg)
{
    // Must keep the order of the labels in wavelengthLine, which cannot notice a swapped pair.
    return {cfg.wl340, cfg.wl405, cfg.wl450, cfg.wl505, cfg.wl546,
            cfg.wl600, cfg.wl630, cfg.wl700, cfg.wl800};
}

QString joined(const QVector<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

} // namespace

bool ProjectThread::savetoTmpData(QString name, QString line)
{
    return RunState::savetoTmpData(name, line);
}

QVector<int> ProjectThread::readLocations(int count)
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    // The latch is pulsed 0, 1, 0 and given time to settle before the registers are read.
    flash->writeRegister(Fpga::LocationLatch, 0);
    Clock::sleep(1);
    flash->writeRegister(Fpga::LocationLatch, 1);
    Clock::sleep(1);
    flash->writeRegister(Fpga::LocationLatch, 0);
    Clock::sleep(10);
    const int variant = DeviceSettingIni::Instance()->getFPGA();
    const int version = McuCtl::Instance()->fpgaVersion.toInt();
    QVector<int> values;
    unsigned char word[4];
    QVector<unsigned char> reply;
    // The cast hands qMin a temporary instead of a reference to the class constant, which before
    // C++17 would need a definition outside the class. A count of 0 or less gives an empty list.
    for (int i = 0; i < qMin(count, int(kLocationRegisters)); ++i) {
        SPIdataThread::ulong2array(Fpga::word(Fpga::ReadWord, Fpga::LocationBase + i), word);
        SPIdataThread::Instance()->readMySPI(word, reply, 0);
        // High byte first: 18 and 52 give 18 * 256 + 52 = 4660. A reply shorter than two bytes
        // counts as 0, so later locations keep their place in the list.
        const int raw = reply.size() < 2 ? 0 : reply.at(0) * 256 + reply.at(1);
        values << McuCtl::scaleCorrection(raw, variant, version);
    }
    return values;
}

QPair<int, int> ProjectThread::readCorrections()
{
    QVector<int> values;
    McuCtl::Instance()->Read_Correction(values);
    // value() gives 0 for an index the list does not have, where at() would need a size check.
    return {values.value(0), values.value(1)};
}

int ProjectThread::medianSpeed()
{
    QVector<int> speeds = padFront(Comdata::Instance()->lastSpeeds());
    // Sorting drops one stray reading: 1200, 0, 1210 gives 1200. At least two positive readings
    // are needed for a result above 0, as the padding zeros take part.
    std::sort(speeds.begin(), speeds.end());
    return speeds.at(1);
}

void ProjectThread::SaveDevice()
{
    emit stopmotorRecord();
    // Reloaded before the record is built, because the lines and the DA absorbances are both
    // worked out from mcucfg.
    mcucfg = CfgSettingIni::Instance()->getMcucfg();
    QStringList lines = deviceRecord();
    if (m_darkCollect)
        qc.AddiQCSummary1(QStringLiteral("0111"), QStringLiteral("DarkCurrent"));
    // Saved before the archive step, which works on this same folder.
    MiQC::savetoDevData(dataFolder, lines);
    if (!StartMode::projectTest())
        archiveRunFolder();
}

QStringList ProjectThread::deviceRecord()
{
    const QPair<int, int> correction = readCorrections();
    const QVector<int> locations = readLocations();
    const QVector<int> speeds = padFront(Comdata::Instance()->lastSpeeds());
    const QVector<double> currentTemps = padFront(Comdata::Instance()->lastTemps());
    const FacInf factory = CfgSettingIni::Instance()->getFacInf();
    const QVector<double> samples = temps();
    double mean = 0.0;
    // Each sample is divided before it is added, so an empty list skips the loop and leaves the
    // mean at 0 without dividing by zero.
    for (double t : samples)
        mean += t / samples.size();
    // Rounds to two decimals: 37.126 becomes 37.13.
    mean = std::round(mean * 100.0) / 100.0;

    QStringList lines;
    if (slowRotor())
        lines << QStringLiteral("IR:%1 CUV:%2 delay:%3 zero:%4 nonzero:%5 zeroset:%6")
                     .arg(mcucfg.ir)
                     .arg(mcucfg.cuv_t)
                     .arg(mcucfg.xdelay_600)
                     .arg(correction.first)
                     .arg(correction.second)
                     .arg(mcucfg.zero_600);
    else
        lines << QStringLiteral("IR:%1 CUV:%2 delay:%3 zero:%4 nonzero:%5")
                     .arg(mcucfg.ir)
                     .arg(mcucfg.cuv_t)
                     .arg(mcucfg.xdelay)
                     .arg(correction.first)
                     .arg(correction.second);
    lines << QStringLiteral("location:%1").arg(joined(locations));
    // The third speed is appended with +, which binds tighter than <<, so the whole text is still
    // one line of the record.
    lines << QStringLiteral("tempmax:%1 tempmin:%2 temp:%3 currenttemp1:%4 currenttemp1:%5 "
                            "currenttemp1:%6 motorspeed1:%7 motorspeed2:%8 motorspeed3:")
                     .arg(g(tempMax()), g(tempMin()), g(mean), g(currentTemps.at(0)),
                          g(currentTemps.at(1)), g(currentTemps.at(2)))
                     .arg(speeds.at(0))
                     .arg(speeds.at(1)) +
                 QString::number(speeds.at(2));
    lines << wavelengthLine(QStringLiteral("DA"), daValues(mcucfg));
    lines << Diagnostics::bootDaValue();
    lines << wavelengthLine(QStringLiteral("factory:DA"), daValues(factory));
    lines << wavelengthLine(QStringLiteral("wl1id"), mcucfg.wl1id);
    lines << wavelengthLine(QStringLiteral("wl12d"), mcucfg.wl2id);
    // Left out when the factory list is empty, as wavelengthLine would otherwise write nine zeros
    // that look like real values.
    if (!factory.wl1id.isEmpty())
        lines << wavelengthLine(QStringLiteral("wl1id"), factory.wl1id);
    if (!factory.wl2id.isEmpty())
        lines << wavelengthLine(QStringLiteral("wl12d"), factory.wl2id);
    // The query goes out first and the reply gets its time before the value is read. The stored
    // number is divided by 100, so 25 is written as 0.25.
    TempCtl::Instance()->TempQueryAdjust();
    Clock::sleepForReply(kAdjustReplyMs);
    lines << QStringLiteral("tempadjust:%1").arg(g(Comdata::Instance()->tempAdjust() / 100.0));
    // m_endDuty starts at 0, which stands for no duty to report.
    if (m_endDuty != 0)
        lines << QStringLiteral("dblcduty:%1").arg(m_endDuty);
    lines << daTestLines() << resultLines() << holeLines();
    // One copy serves all three fields, so a patient set from the GUI thread meanwhile cannot mix
    // two patients in the line.
    const PatientInfo patient = m_patient.get();
    // Sex and ID are filled in by one call, so a percent sign in the sex text cannot be taken for
    // the place of the ID.
    lines << QStringLiteral("patientinfo:age:%1,sex:%2,patientid:%3")
                 .arg(patient.getAge())
                 .arg(patient.getSex(), patient.getID());
    // Without a mixing failure this adds an empty line.
    lines << mixError();
    return lines;
}

// The DA test's six pairs and the absorbances of holes 26 and 28 from them.
QStringList ProjectThread::daTestLines()
{
    QStringList lines;
    // An incomplete DA test gives no lines at all; the fixed indexes below rely on all six pairs
    // being there.
    if (daTestReadings.size() != kDaTestPairs)
        return lines;
    for (int i = 0; i < kDaTestPairs; ++i)
        lines << QStringLiteral("I%1_340:%2 / I%1_800:%3")
                     .arg(kDaTestHoles[i])
                     .arg(g(daTestReadings.at(i).first), g(daTestReadings.at(i).second));
    // Index 0 is the 340 nm entry and index 8 the 800 nm one, in the order of the wavelength
    // labels; a missing entry counts as 0.
    const double w1 = mcucfg.wl1id.value(0);
    const double w2 = mcucfg.wl2id.value(8);
    auto absorbance = [&](const QPair<double, double>& pair) {
        // Each reading loses its offset and is divided by its DA value before the ratio is taken.
        // With offsets of 100 and equal DA values, 10100 and 1100 give log10(10000 / 1000) = 1.
        return std::log10(((pair.first - w1) / mcucfg.wl340) / ((pair.second - w2) / mcucfg.wl800));
    };
    // Indexes 1 and 3 are holes 26 and 28 in kDaTestHoles; reordering that table means changing
    // them too.
    const double a1 = absorbance(daTestReadings.at(1));
    const double a2 = absorbance(daTestReadings.at(3));
    lines << QStringLiteral("A1:%1 / A2:%2 / A:%3").arg(g(a1), g(a2), g(a1 - a2));
    return lines;
}

QStringList ProjectThread::resultLines()
{
    QStringList lines;
    for (auto it = resultMap.begin(); it != resultMap.end(); ++it) {
        // Comes before k and b are read, so that the line shows them as they stand after the
        // choice.
        LotCalibration::choose(*it);
        lines << QStringLiteral("name:%1,lot:%2,k=%3,b=%4")
                     .arg(it.key())
                     .arg(lot)
                     .arg(g(it->k), g(it->b));
    }
    return lines;
}

// The timed slots add to the hole readings; they hold the flash lock while they do.
QStringList ProjectThread::holeLines()
{
    QVector<QPair<adgain, adgain>> scan;
    QMap<unsigned char, QPair<adgain, adgain>> all;
    {
        // Only the copying happens under the lock; the formatting below works on the copies and
        // does not hold up a timed flash.
        QMutexLocker lock(&flashLock);
        scan = holeScanReadings;
        all = allHoleReadings;
    }
    QStringList lines;
    for (int i = 0; i < scan.size(); ++i) {
        const double first = scan.at(i).first.value;
        const double second = scan.at(i).second.value;
        // Taken from the raw readings, without offsets or DA values: 1000 and 10000 give A = 1.
        lines << QStringLiteral("I%1_340:%2 / I%1_800:%3 A:%4")
                     .arg(kFirstScanHole + i)
                     .arg(g(first), g(second), g(std::log10(second / first)));
    }
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        lines << QStringLiteral("I%1_340:%2 / I%1_800:%3")
                     .arg(it.key())
                     .arg(g(it->first.value), g(it->second.value));
    return lines;
}

void ProjectThread::archiveRunFolder()
{
    // The time comes from the run's own session copy, so a session started later does not change
    // the archive's name.
    const QString name = RunArchive::archiveName(
        panel->panelid, AnalyzeResult::GetTimestamp(m_session.record.getDateTime()));
    RunArchive::packAndRemove(dataFolder, name);
}
