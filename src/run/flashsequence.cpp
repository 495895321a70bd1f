/*
 * Wraps the FPGA traffic of a flash sequence: the table goes out over SPI, the write counter is
 * polled until the samples are in, and then block peaks or single samples are read. The timing
 * helpers convert wall time to instrument time, so a run with scaled time keeps its periods.
 * firstClose() and chainMean() work on sorted readings and are used as a pair.
 */
#include "run/flashsequence.h"

#include "instrument/collectctl.h"
#include "instrument/fpgaregisters.h"
#include "instrument/spidatathread.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"

#include <cmath>

namespace FlashSequence {

qint64 boardMs(const QElapsedTimer& timer)
{
    return static_cast<qint64>(timer.elapsed() / Clock::timeScale());
}

qint64 measuringMs(const QElapsedTimer& timer, int cycles, int periodMs)
{
    const qint64 room = qint64(cycles) * (Clock::replyWait(periodMs) - Clock::scaled(periodMs));
    // The room is subtracted in full even when the reads took less, so the difference is held at
    // 0.
    return static_cast<qint64>(qMax(qint64(0), timer.elapsed() - room) / Clock::timeScale());
}

void sleepRestOf(int periodMs, qint64 usedMs)
{
    // With a period of 1000, 300 used leaves 700 to sleep, 1000 leaves 0, and 1200 sleeps a whole
    // 1000.
    Clock::sleep(usedMs <= periodMs ? static_cast<int>(periodMs - usedMs) : periodMs);
}

void writeTable(const QVector<HoleWaveInfo>& entries)
{
    unsigned char word[4];
    for (int i = 0; i < entries.size(); ++i) {
        const HoleWaveInfo& e = entries.at(i);
        SPIdataThread::ulong2array(
            XenonFlashCtl::tableWord(static_cast<unsigned char>(i), e.hole, e.wl1, e.wl2), word);
        SPIdataThread::Instance()->writeMySPI(word);
    }
    // Index and count travel as one byte each, so a table must stay within 255 entries.
    XenonFlashCtl::Instance()->XENONFlash_Count(static_cast<unsigned char>(entries.size()));
}

bool waitCounter(int target, int attempts, int sleepMs)
{
    // The counter is read at least once, and there is no sleep after the last failed read.
    for (int left = attempts;;) {
        if (static_cast<int>(CollectCtl::Instance()->ReadRAM_CurrCount(target)) >= target)
            return true;
        if (--left <= 0)
            return false;
        Clock::sleep(sleepMs);
    }
}

quint16 readSample(int channel, unsigned short address)
{
    QVector<unsigned char> reply;
    if (channel == 1)
        SPIdataThread::Instance()->readAddressed(Fpga::Channel1Address, address, Fpga::Channel1Data,
                                                 reply);
    else
        SPIdataThread::Instance()->readAddressed(Fpga::Channel2Address, address, Fpga::Channel2Data,
                                                 reply);
    // The high byte comes first: 0x12, 0x34 gives 0x1234. A short reply gives 0, which the caller
    // cannot tell from a reading of 0.
    return reply.size() < 2 ? 0 : static_cast<quint16>(reply.at(0) << 8 | reply.at(1));
}

QPair<double, double> peaks(int block)
{
    CollectCtl* collect = CollectCtl::Instance();
    const auto b = static_cast<unsigned char>(block);
    return {collect->ReadAD1Max_FPGA(b), collect->ReadAD2Max_FPGA(b)};
}

bool Closeness::close(double a, double b) const
{
    const double d = std::fabs(a - b);
    return inclusive ? d <= limit : d < limit;
}

int firstClose(const QVector<double>& sorted, const Closeness& rule)
{
    for (int i = 0; i + 1 < sorted.size(); ++i) {
        if (rule.close(sorted.at(i), sorted.at(i + 1)))
            return i;
    }
    return -1;
}

int chainMean(const QVector<double>& sorted, int first, const Closeness& rule)
{
    // `first` must be a valid index, so a -1 from firstClose() has to be caught before. With a
    // limit of 600, the list 1000, 1500, 2050, 3000 chains the first three and gives 4550 / 3 =
    // 1516; only neighbours are compared, so the ends of a chain may lie further apart than the
    // limit.
    int sum = static_cast<int>(sorted.at(first));
    int n = 1;
    for (int k = first; k + 1 < sorted.size() && rule.close(sorted.at(k), sorted.at(k + 1)); ++k) {
        sum = static_cast<int>(sum + sorted.at(k + 1));
        ++n;
    }
    return sum / n;
}

} // namespace FlashSequence
