#pragma once

#include "disc/holewaveinfo.h"

#include <QElapsedTimer>
#include <QPair>
#include <QVector>

// Building blocks of the run's flash sequences on the FPGA: the flash
// table, the wait on the AD memory write counter, the channel peaks of a
// block, and the chained mean of repeated light readings.
namespace FlashSequence {

// Instrument milliseconds since the timer started: wall time divided by
// the time scale, so that periods and limits keep their proportions.
qint64 boardMs(const QElapsedTimer& timer);
// boardMs() for the time limit of a measurement that has gone through
// `cycles` cycles of `periodMs`: each cycle's reads of the collector over
// SPI take real time whatever the scale, so a scaled run leaves out the
// room a reply gets for each (none at scale 1).
qint64 measuringMs(const QElapsedTimer& timer, int cycles, int periodMs);
// Sleeps the rest of a period of which `usedMs` have gone, or a whole
// period when the work overran it.
void sleepRestOf(int periodMs, qint64 usedMs);

// Writes entries 0 .. n-1 of the flash table, then the flash count n.
void writeTable(const QVector<HoleWaveInfo>& entries);
// Reads the write counter (passing `target`) until it reaches `target`;
// false once `attempts` reads fell short, `sleepMs` apart.
bool waitCounter(int target, int attempts, int sleepMs);
// One value of the AD sample memory, channel 1 or 2, address from 1.
quint16 readSample(int channel, unsigned short address);
// The channel-1 and channel-2 peak of a block.
QPair<double, double> peaks(int block);

// Whether two neighbouring readings of a sorted list belong together:
// differences up to `limit` (inclusive) or below it.
struct Closeness
{
    double limit = 600.0;
    bool inclusive = true;
    bool close(double a, double b) const;
};
// The first index i of a sorted list with list[i] and list[i+1] close; -1 without one.
int firstClose(const QVector<double>& sorted, const Closeness& rule);
// The integer mean of the chain of close readings that starts at `first`.
int chainMean(const QVector<double>& sorted, int first, const Closeness& rule);

} // namespace FlashSequence
