/*
 * Checks the lamp and then the disc's holes with timed flashes, in four steps that build on each
 * other. The light check flashes pairs of wavelengths and keeps a series of levels for each in
 * m_levels; the lamp drive step rescales the stored drives from them and notes the 340 and 800
 * levels; the hole scan reads holes 5 to 28; the judgement compares these readings with the two
 * levels. collect starts each flash sequence and waits for its data. Findings go to the device log
 * and the run's quality-check record, and a step that gets no readings ends the check early.
 */
#include "run/stabilitycheck.h"

#include "common/numberformat.h"
#include "instrument/cls_readspithread.h"
#include "instrument/collectctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/flashsequence.h"
#include "run/lotcalibration.h"
#include "run/runstate.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kTries = 2;
constexpr int kStabilityFlashes = 3;
// Attempts times sleep bound the wait for the flash counter: about 1 s for a wavelength pair (200
// times 5 ms) and about 2.5 s for a hole scan or an extra pass.
constexpr int kStabilityAttempts = 200;
constexpr int kScanAttempts = 500;
constexpr int kExtraAttempts = 250;
constexpr int kPollSleepMs = 5;
constexpr int kExtraSleepMs = 10;
constexpr int kReaderChecks = 500;
constexpr double kMaxSpread = 0.003;
constexpr int kLevelLow = 12500;
constexpr int kLevelHigh = 13500;
constexpr double kLevelTarget = 13000.0;
constexpr int kFirstHole = 5;
constexpr int kLastHole = 28;
constexpr int kScanHoles = kLastHole - kFirstHole + 1;
constexpr int kExtraPasses = 3;
constexpr int kFirstJudgedReagentHole = 6;
constexpr double kReagentLost = 1.2;
constexpr double kReagentLow = 1.5;
constexpr double kContaminated = 0.2;
constexpr int kMaxDa = 255;

const FlashSequence::Closeness kInclusive{600.0, true};
const FlashSequence::Closeness kStrict{600.0, false};

std::array<quint8*, 9> daFields(McuCfg& cfg)
{
    // The position in this array is the wavelength number used throughout, 0 for 340 up to 8 for
    // 800. The pointers lead into the given configuration, so writing through them changes it.
    return {&cfg.wl340, &cfg.wl405, &cfg.wl450, &cfg.wl505, &cfg.wl546,
            &cfg.wl600, &cfg.wl630, &cfg.wl700, &cfg.wl800};
}

int daOf(McuCfg& cfg, int wl)
{
    // A number outside 0 to 8 gives 0, which pairStability treats as no drive.
    return wl >= 0 && wl < 9 ? *daFields(cfg).at(static_cast<size_t>(wl)) : 0;
}

// A dark value the parameters do not hold counts as 0.
double darkOf(const QList<quint8>& list, int wl)
{
    return list.value(wl, 0);
}

QString g(double v)
{
    return NumberFormat::general(v);
}

void deviceLine(const QString& folder, const QString& line)
{
    QStringList lines{line};
    MiQC::savetoDevData(folder, lines);
}

} // namespace

StabilityCheck::StabilityCheck(RunState& run) : m_run(run) {}

const QVector<QPair<int, int>>& StabilityCheck::stabilityPairs()
{
    // Together the pairs cover all nine wavelengths, so that lampDrive can get a level for each of
    // them. A pair that is taken out may leave a wavelength without one.
    static const QVector<QPair<int, int>> pairs = {{0, 1}, {1, 3}, {2, 4}, {4, 7},
                                                   {3, 5}, {6, 7}, {5, 7}, {4, 8}};
    return pairs;
}

double StabilityCheck::retunedDa(int level, int da0)
{
    if (level >= kLevelLow && level <= kLevelHigh)
        return da0;
    // The drive is scaled in proportion to reach 13000, plus 1: level 10000 at drive 100 gives
    // 131. The level must not be 0; lampDrive skips such a lamp before it calls this.
    const double raw = kLevelTarget / level * da0 + 1.0;
    return NumberFormat::number(raw, 'f', 2).toDouble();
}

void StabilityCheck::XENONFlash_ChkStable()
{
    // The lock comes before the question whether a timed flash is allowed, since the collection
    // flag is set under the same lock. It is held to the end, so no other sequence can rewrite the
    // flash table between the steps.
    QMutexLocker lock(&m_run.flashLock);
    if (!m_run.timedFlashAllowed())
        return;
    m_timer.start();
    m_cfg = CfgSettingIni::Instance()->getMcucfg();
    if (!lightStability())
        return;
    lampDrive();
    if (!holeScan())
        return;
    holeJudgement();
    qDebug().noquote() << QStringLiteral("stabchk cost time:%1").arg(m_timer.elapsed());
}

StabilityCheck::Collection StabilityCheck::collect(int n, int attempts, int sleepMs,
                                                   QVector<double>& c1, QVector<double>& c2)
{
    CLS_ReadSpiThread* reader = CLS_ReadSpiThread::Instance();
    XenonFlashCtl::Instance()->XENONFlash_Start();
    reader->SetTotalCount(n);
    // Cleared before the first blocks are requested; a flag still set from the last collection
    // would end the wait below at once.
    reader->bOver = false;
    const int target = 100 * n;
    int requested = 0;
    for (int left = attempts;;) {
        const int counter = static_cast<int>(CollectCtl::Instance()->ReadRAM_CurrCount(target));
        const int blocks = counter / 100;
        // Only whole blocks of 100 that are not yet requested go to the reader: a counter of 250
        // asks for blocks 0 and 1, and 300 then asks for block 2 alone.
        if (blocks > requested) {
            m_run.emitSignalStart(requested, blocks - requested);
            requested = blocks;
        }
        if (counter == target)
            break;
        // The counter is compared with the target first, so the last attempt can still succeed.
        // Failed means that the flashes did not all arrive, ReadFailed that the reader did not
        // finish; the output vectors are filled only for Done.
        if (--left <= 0)
            return Collection::Failed;
        Clock::sleep(sleepMs);
    }
    // The reader's work is SPI transfers, which take real time whatever
    // the instrument's time scale: this bound is not scaled.
    int checks = 0;
    while (!reader->bOver) {
        if (++checks >= kReaderChecks)
            return Collection::ReadFailed;
        QThread::msleep(kPollSleepMs);
    }
    reader->GetAd(c1, c2);
    return Collection::Done;
}

bool StabilityCheck::lightStability()
{
    bool failed = false;
    QStringList failedTexts;
    for (const QPair<int, int>& pair : stabilityPairs()) {
        // A pair that is merely unsteady does not stop the loop; it is noted, and all such pairs
        // share one entry after the loop. Only a pair without any usable value ends the check.
        if (!pairStability(pair.first, pair.second, failed, failedTexts))
            return false;
    }
    if (failed)
        m_run.qc.AddiQCSummary1(QStringLiteral("0112"), failedTexts.join(QString()));
    qDebug().noquote() << QStringLiteral("stabchk cost time1:%1").arg(m_timer.elapsed());
    return true;
}

bool StabilityCheck::pairStability(int wl1, int wl2, bool& failed, QStringList& failedTexts)
{
    XenonFlashCtl::Instance()->XENONFlash_Core(29, static_cast<unsigned char>(wl1),
                                               static_cast<unsigned char>(wl2), kStabilityFlashes);
    QVector<double> absorbances;
    QStringList lines;
    // Both tries run even when the first succeeds, so the spread can cover up to six values. A
    // collection that timed out or came back short costs one try, while a reader failure ends the
    // check at once.
    for (int t = 0; t < kTries; ++t) {
        QVector<double> c1;
        QVector<double> c2;
        const Collection result =
            collect(kStabilityFlashes, kStabilityAttempts, kPollSleepMs, c1, c2);
        if (result == Collection::ReadFailed) {
            qDebug() << "readad failed";
            return false;
        }
        if (result == Collection::Failed || c1.size() < kStabilityFlashes ||
            c2.size() < kStabilityFlashes) {
            qDebug().noquote() << QStringLiteral("%1/%2 collect over time").arg(wl1).arg(wl2);
            continue;
        }
        // The first complete series of a wavelength is kept, although the wavelength may occur in
        // several pairs.
        if (!m_levels.contains(wl1))
            m_levels.insert(wl1, c1);
        if (!m_levels.contains(wl2))
            m_levels.insert(wl2, c2);
        const int da1 = daOf(m_cfg, wl1);
        const int da2 = daOf(m_cfg, wl2);
        // The drive of the second channel is a divisor below, and a drive of 0 on the first would
        // make the reference 0.
        if (da1 == 0 || da2 == 0)
            continue;
        for (int k = 0; k < kStabilityFlashes; ++k) {
            const double i = c1.at(k) - darkOf(m_cfg.wl1id, wl1);
            // The second channel is scaled to the drive of the first, so that different drives do
            // not show up as absorbance: 13000 at drive 130 counts as 12000 at drive 120, and a
            // first channel of 12000 then gives 0.
            const double i0 = (c2.at(k) - darkOf(m_cfg.wl2id, wl2)) * da1 / da2;
            absorbances << -std::log10(i / i0);
        }
    }
    // max_element and min_element return the end of an empty list, which must not be read.
    if (absorbances.isEmpty()) {
        qDebug() << "Stabvec size 0";
        return false;
    }
    const double most = *std::max_element(absorbances.begin(), absorbances.end());
    const double least = *std::min_element(absorbances.begin(), absorbances.end());
    const double spread = most - least;
    lines << QStringLiteral("wl1:%1 wl2:%2 deltA:%3").arg(wl1).arg(wl2).arg(g(spread));
    // A spread of 0.003 corresponds to a change of about 0.7 percent in the ratio of the two
    // channels.
    if (spread > kMaxSpread) {
        failedTexts
            << QStringLiteral("%1/%2 max:%3,min%4 ").arg(wl1).arg(wl2).arg(g(most), g(least));
        lines << QStringLiteral("[Err] channel1:%1 channel2:%2 max:%3 min = %4")
                     .arg(wl1)
                     .arg(wl2)
                     .arg(g(most), g(least));
        // Set but never cleared here, so the caller's flag gathers the outcome of all pairs.
        failed = true;
    }
    MiQC::savetoDevData(m_run.dataFolder, lines);
    return true;
}

void StabilityCheck::lampDrive()
{
    QStringList lines;
    QStringList daTexts;
    std::array<quint8*, 9> fields = daFields(m_cfg);
    for (auto it = m_levels.cbegin(); it != m_levels.cend(); ++it) {
        const int w = it.key();
        QVector<double> v = it.value();
        std::sort(v.begin(), v.end());
        const int first = FlashSequence::firstClose(v, kInclusive);
        // Without values close enough to each other there is no level to trust, and the wavelength
        // keeps its old drive.
        if (first < 0 || w < 0 || w > 8)
            continue;
        const int mean = FlashSequence::chainMean(v, first, kInclusive);
        if (w == 0)
            m_mean340 = mean;
        if (w == 8)
            m_mean800 = mean;
        // A dark lamp gives no level to scale the drive by.
        if (mean <= 0)
            continue;
        const int da0 = *fields.at(static_cast<size_t>(w));
        const double da = retunedDa(mean, da0);
        // More than double the old drive is refused: level 6000 at drive 100 would need 217.67,
        // above 200. Level 7000 gives 186.71 and is stored as 186. Drives above 255 are cut to
        // 255, as the field holds one byte.
        if (da > 2.0 * da0) {
            const QString text =
                QStringLiteral("channel:%1 da = %2 da0 = %3").arg(w).arg(g(da)).arg(da0);
            daTexts << text + QLatin1Char(' ');
            lines << QStringLiteral("[err] 0107 ") + text;
            // An out-of-bounds value is recorded, not stored: the old one stays.
            continue;
        }
        *fields.at(static_cast<size_t>(w)) =
            static_cast<quint8>(qMin(static_cast<int>(da), kMaxDa));
    }
    CfgSettingIni::Instance()->setMcucfg(m_cfg);
    MiQC::Load_Parameter();
    if (!lines.isEmpty())
        MiQC::savetoDevData(m_run.dataFolder, lines);
    if (!daTexts.isEmpty())
        m_run.qc.AddiQCSummary1(QStringLiteral("0107B"), daTexts.join(QString()));
}

bool StabilityCheck::holeScan()
{
    const int da340 = m_run.mcucfg.wl340;
    const int da800 = m_run.mcucfg.wl800;
    // The shared flash plan is replaced by the 24 scan holes, each with wavelengths 0 and 8. The
    // old scan readings are cleared as well, so a scan that fails leaves the list empty.
    m_run.flashPlan.clear();
    for (int h = kFirstHole; h <= kLastHole; ++h)
        m_run.flashPlan.append(HoleWaveInfo(static_cast<unsigned char>(h), 0, 8));
    m_run.holeScanReadings.clear();
    QVector<QPair<adgain, adgain>> scan;
    for (int pass = 0; pass < 2; ++pass) {
        FlashSequence::writeTable(m_run.flashPlan);
        QVector<double> c1;
        QVector<double> c2;
        const Collection result = collect(kScanHoles, kScanAttempts, kPollSleepMs, c1, c2);
        if (result != Collection::Done) {
            qDebug() << (result == Collection::Failed ? "collect failed,maybe 0214"
                                                      : "readad failed");
            return false;
        }
        for (int i = 0; i < kScanHoles; ++i)
            scan.append({adgain(c1.value(i), da340), adgain(c2.value(i), da340)});
    }
    QMap<int, QPair<adgain, adgain>> results;
    QMap<unsigned char, flashadvec> unsteady;
    for (int i = 0; i < kScanHoles; ++i) {
        const int h = kFirstHole + i;
        const double a = scan.at(i).first.value;
        const double b = scan.at(i).second.value;
        // The second pass follows the first in the same list, so a hole's second reading lies 24
        // entries further on: hole 10 is at 5 and at 29.
        const double a2 = scan.at(i + kScanHoles).first.value;
        const double b2 = scan.at(i + kScanHoles).second.value;
        // Both channels must agree between the passes; if one does not, the whole hole goes to the
        // extra passes.
        if (kInclusive.close(a, a2) && kInclusive.close(b, b2))
            results[h] = {adgain(static_cast<int>((a + a2) * 0.5), 0),
                          adgain(static_cast<int>((b + b2) * 0.5), 0)};
        else
            unsteady[static_cast<unsigned char>(h)] = flashadvec({a, a2}, {b, b2});
    }
    if (!extraPasses(results, unsteady))
        return false;
    // A hole without a result gets a reading of 0 instead of being left out. The list thus always
    // has 24 entries, hole h is at index h - 5, and holeJudgement skips the zeros.
    for (int h = kFirstHole; h <= kLastHole; ++h)
        m_run.holeScanReadings.append(results.value(h, {adgain(0, da340), adgain(0, da800)}));
    return true;
}

bool StabilityCheck::extraPasses(QMap<int, QPair<adgain, adgain>>& results,
                                 QMap<unsigned char, flashadvec>& unsteady)
{
    // Flashes just the unsteady holes again, up to three times, and stops early once none is left.
    // The pass counter is raised at the end of the body, not in the loop head.
    for (int pass = 0; !unsteady.isEmpty() && pass < kExtraPasses;) {
        QVector<HoleWaveInfo> table;
        for (unsigned char h : unsteady.keys())
            table.append(HoleWaveInfo(h, 0, 8));
        FlashSequence::writeTable(table);
        QVector<double> c1;
        QVector<double> c2;
        const Collection result = collect(table.size(), kExtraAttempts, kExtraSleepMs, c1, c2);
        if (result != Collection::Done) {
            qDebug() << (result == Collection::Failed ? "collect failed:" : "readad failed");
            return false;
        }
        // The list is taken before any hole is removed and has the same ascending order as the
        // table, so reading k belongs to holes.at(k) throughout the loop.
        const QList<unsigned char> holes = unsteady.keys();
        for (int k = 0; k < holes.size() && k < c1.size(); ++k) {
            flashadvec copy = unsteady.value(holes.at(k));
            copy.ch1 << c1.at(k);
            copy.ch2 << c2.value(k);
            // Sorting puts neighbouring values side by side for the search for close ones.
            std::sort(copy.ch1.begin(), copy.ch1.end());
            std::sort(copy.ch2.begin(), copy.ch2.end());
            const int i1 = FlashSequence::firstClose(copy.ch1, kStrict);
            const int i2 = FlashSequence::firstClose(copy.ch2, kStrict);
            if (i1 < 0 || i2 < 0)
                continue;
            results[holes.at(k)] = {
                adgain(FlashSequence::chainMean(copy.ch1, i1, kStrict), m_run.mcucfg.wl340),
                adgain(FlashSequence::chainMean(copy.ch2, i2, kStrict), m_run.mcucfg.wl800)};
            unsteady.remove(holes.at(k));
        }
        if (unsteady.isEmpty())
            break;
        if (++pass == kExtraPasses) {
            QStringList lines;
            for (unsigned char h : unsteady.keys())
                lines << QStringLiteral("[Err]hole:%1 can not find ad").arg(h);
            // Holes still unsteady after the third pass are only logged. The scan goes on, and
            // they count as 0.
            MiQC::savetoDevData(m_run.dataFolder, lines);
        }
    }
    return true;
}

void StabilityCheck::holeJudgement()
{
    QMap<int, QString> reagent;
    QMap<int, QString> control;
    for (const TestInfo& test : m_run.panel->tests) {
        const QString name = test.Name();
        qDebug().noquote()
            << QStringLiteral("%1:%2:%3").arg(name).arg(test.hole()).arg(test.conthole());
        TestRes& record = m_run.resultMap[name];
        // The calibration is chosen before k and b are tested, because a test with both at 0 is
        // left out of the judgement. CM is the exception and stays in.
        LotCalibration::choose(record);
        if (record.k == 0 && record.b == 0 && name != QLatin1String("CM"))
            continue;
        if (!reagent.contains(test.hole()))
            reagent[test.hole()] = name;
        if (!name.contains(QLatin1String("TBIL")) && !name.contains(QLatin1String("DBIL")) &&
            !control.contains(test.conthole()))
            control[test.conthole()] = name;
    }
    for (const QString& bilirubin : {QStringLiteral("TBIL"), QStringLiteral("DBIL")}) {
        for (const TestInfo& test : m_run.panel->tests) {
            if (!test.Name().contains(bilirubin))
                continue;
            // The bilirubin control holes were left out of the control map above. Such a hole is
            // now judged as a reagent hole, unless another test uses it as its control. Only the
            // first test with a matching name is looked at.
            if (!control.contains(test.conthole()))
                reagent[test.conthole()] = test.Name();
            break;
        }
    }
    QString lost;
    QString low;
    for (auto it = reagent.cbegin(); it != reagent.cend(); ++it) {
        const int h = it.key();
        if (h < kFirstJudgedReagentHole || h > kLastHole)
            continue;
        const double v = m_run.holeScanReadings.value(h - kFirstHole).second.value;
        // 0 marks a hole without a reading, and its logarithm would be infinite.
        if (v == 0)
            continue;
        // Reagent absorbs light, so a hole that is too bright has lost some. A tenth of the 800
        // level gives 1.0 and counts as lost, a twentieth gives 1.30 and counts as low, a fiftieth
        // gives 1.70 and passes.
        const double x = -std::log10(v / m_mean800);
        if (x < kReagentLost) {
            deviceLine(m_run.dataFolder,
                       QStringLiteral("[Err]HoleStatusERR:%1, Hole %2").arg(g(x)).arg(h));
            lost += QStringLiteral("%1&").arg(h);
        } else if (x <= kReagentLow) {
            deviceLine(
                m_run.dataFolder,
                QStringLiteral("[Err]HoleStatusERR:%1, Hole %2 Lost reagent").arg(g(x)).arg(h));
            low += QStringLiteral("%1&").arg(h);
        }
    }
    QString dirty;
    for (int h = kFirstHole + 1; h <= kLastHole; ++h) {
        // Reagent holes are dark by nature and would look contaminated here.
        if (reagent.contains(h))
            continue;
        const double v = m_run.holeScanReadings.value(h - kFirstHole).first.value;
        if (v == 0)
            continue;
        // The share of the 340 level that is missing: with a level of 13000, a reading of 10000
        // gives 0.23 and is listed, while 10500 gives 0.19 and is not.
        const double c = (m_mean340 - v) / m_mean340;
        if (c > kContaminated) {
            deviceLine(m_run.dataFolder,
                       QStringLiteral("[Err]HoleContaminated:%1, Hole %2").arg(g(c)).arg(h));
            dirty += QStringLiteral("%1&").arg(h);
        }
    }
    const QPair<const char*, QString> entries[] = {{"0242", lost}, {"0243", low}, {"0241A", dirty}};
    for (const auto& e : entries) {
        // Each kind of finding makes one entry that lists its holes, such as "7&12&"; an empty
        // list makes none.
        if (!e.second.isEmpty())
            m_run.qc.AddiQCSummary1(QLatin1String(e.first), e.second);
    }
}
