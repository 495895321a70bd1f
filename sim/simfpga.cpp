/*
 * Answers SPI register words as the photometer's FPGA does and fills the sample memory with
 * modelled flashes. A request goes through transferInto() to handleWord(), which writes a register
 * or table entry or reads a value back. No timer drives the sequencer: startSequence() notes the
 * board time, and advance() later stores the flashes that have fallen due, called by the reads and
 * writes that depend on them. fireCycle() and fireBlock() take their light from lampAt(), their
 * signal from level() and their scatter from noisy(). Public methods take m_mutex, and the private
 * ones that work on the state expect it to be held already.
 */
#include "simfpga.h"

#include "simdisc.h"
#include "simsocketserver.h"

#include "instrument/fpgaregisters.h"
#include "platform/clock.h"
#include "platform/spidevice.h"
#include "platform/systempaths.h"

#include <QDir>
#include <QMutexLocker>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int kWordSize = 4;
constexpr int kMaxLoggedWords = 200000;
constexpr int kLocations = 60;
// Discs spun at 600 rpm (the clotting panels) are measured once a second.
constexpr int kSlowRotorRpm = 600;
// The comparison is strict, so 451 to 749 rpm count as the slow rotor.
constexpr int kSlowRotorBand = 150;
constexpr int kSlowCyclePeriodMs = 1000;
// Position latch reading at 1 rpm; about 5375 at 1200 rpm.
constexpr double kLocationRpmProduct = 6450000.0;

// Photometer model per wavelength index 0..9: the DA value that brings an
// open light path to about 13000 counts on channel 1.
constexpr std::array<double, 10> kDaFor13000 = {40, 30, 25, 22, 20, 22, 24, 28, 35, 20};
constexpr double kTargetLevel = 13000.0;
constexpr double kChannel2Gain = 0.97;
constexpr double kIrGainPerDa = 40.0;
constexpr double kIrDiscTransmission = 0.25;
constexpr double kCuvGainPerDa = 50.0;
constexpr double kFlashJitterFactor = 5.0;
// Flash pulse shape over a block of 100 samples: a peak at sample 25.
constexpr int kPeakSample = 25;
constexpr double kPeakWidth = 8.0;

// Ids that follow the wavelengths 0..9 in a table entry. Ir and Cuv also serve as offsets from
// DaBase, and the last three must stay consecutive, as level() indexes m_rails with their distance
// from Plus12.
enum SpecialChannel
{
    Ir = 10,
    Cuv = 11,
    Plus12 = 12,
    Minus12 = 13,
    Ground = 14
};

double dark(int channel, int wl)
{
    return channel == 1 ? 60 + 3 * wl : 70 + 2 * wl;
}

// A block's pulse, worked out once: every flash of a run and of a
// self-check fills a block with it.
double pulseShape(int sample)
{
    // The shape runs from near 0 to 1: sample 25 gives 1, and sample 33, one peak width later,
    // gives exp(-1), about 0.37.
    static const auto shape = [] {
        std::array<double, Fpga::kBlockSamples> values{};
        for (int i = 0; i < Fpga::kBlockSamples; ++i) {
            const double x = (i - kPeakSample) / kPeakWidth;
            values[static_cast<size_t>(i)] = std::exp(-x * x);
        }
        return values;
    }();
    return shape[static_cast<size_t>(sample)];
}

} // namespace

SimFpga::SimFpga(SimDisc* disc) : m_disc(disc)
{
    m_clock.start();
    // One cell for each value of a 16-bit address register, which is why the data reads can index
    // the memory without a range check.
    for (auto& channel : m_memory)
        channel = QVector<quint16>(kMemorySize, 0);
}

SimFpga::~SimFpga()
{
    stop();
}

bool SimFpga::start()
{
    // The root's own panel scripts, when it has a folder of them, stand in
    // for the bundled ones.
    const QString library = SystemPaths::simFile(QStringLiteral("panels"));
    m_disc->loadPanelLibrary(QDir(library).exists() ? library : QStringLiteral(":/sim_panels/"));
    // Listening comes after the panels are read, so a measuring start that arrives at once already
    // finds the library. The handler uses this object, so the server must be stopped before the
    // object goes.
    m_server = std::make_unique<SimSocketServer>(
        SystemPaths::map(QStringLiteral("/dev/spidev3.0")), [this](const QByteArray& request) {
            // Counted once per request, while transferInto() runs and takes the lock for each
            // transfer in it. The counter is atomic because requestsServed() reads it without the
            // lock.
            ++m_requests;
            return SpiDevice::serveStepsInPlace(request,
                                                [this](const char* tx, qsizetype size, char* rx) {
                                                    return transferInto(tx, size, rx);
                                                });
        });
    return m_server->listen();
}

void SimFpga::stop()
{
    // There is no server before start() or after an earlier stop(), and the destructor calls this
    // in either case.
    if (m_server)
        m_server->stop();
    m_server.reset();
}

qint64 SimFpga::boardMs() const
{
    // Host time divided by the scale: at a scale of 0.1, 100 ms on the host are 1000 ms on the
    // board.
    return static_cast<qint64>(m_clock.nsecsElapsed() / 1e6 / Clock::timeScale());
}

QByteArray SimFpga::transfer(const QByteArray& tx)
{
    QByteArray rx(tx.size(), '\0');
    return transferInto(tx.constData(), tx.size(), rx.data()) ? rx : QByteArray("");
}

bool SimFpga::transferInto(const char* tx, qsizetype size, char* rx)
{
    QMutexLocker lock(&m_mutex);
    // A failed transfer ends before its first word is handled, so it changes no register and
    // leaves `rx` unwritten.
    if (m_failTransfers > 0) {
        --m_failTransfers;
        return false;
    }
    qsizetype i = 0;
    for (; i + kWordSize <= size; i += kWordSize) {
        const quint32 reply = handleWord(qFromBigEndian<quint32>(tx + i));
        qToBigEndian<quint32>(reply, rx + i);
    }
    // The bytes of an unfinished word clock back as zeros.
    memset(rx + i, 0, static_cast<size_t>(size - i));
    return true;
}

// The top byte of a word is its kind, the next one the register or table index, and the low half
// the data. Writes and unknown kinds are answered with zero.
quint32 SimFpga::handleWord(quint32 word)
{
    const auto kind = static_cast<quint8>(word >> 24);
    const auto reg = static_cast<quint8>(word >> 16);
    const auto data = static_cast<quint16>(word);
    switch (kind) {
    case Fpga::WriteWord:
    case Fpga::TableWord:
        // Words beyond the limit still take effect; they are just not logged.
        if (m_written.size() < kMaxLoggedWords)
            m_written.append(word);
        // For a table word, `reg` is the entry's index. Data 0x1D54 means hole 29 (0x1D), wl1 4
        // (lowest nibble) and wl2 5 (the nibble above it).
        if (kind == Fpga::TableWord)
            m_table[reg] = {static_cast<quint8>(data >> 8), static_cast<quint8>(data & 0x0F),
                            static_cast<quint8>((data >> 4) & 0x0F)};
        else
            writeRegister(reg, data);
        return 0;
    case Fpga::ReadWord:
        ++m_reads[reg];
        // An unconfigured FPGA answers with ones before readRegister() is reached, so stuck and
        // queued values play no part and the queue is not used up.
        return m_loaded ? readRegister(reg) : 0xFFFF;
    default:
        return 0;
    }
}

void SimFpga::writeRegister(quint8 reg, quint16 value)
{
    const quint16 previous = m_registers[reg];
    m_registers[reg] = value;
    // Start, beeper and location latch act on the step from 0 to 1 only; the program has to write
    // 0 before it can trigger them again.
    const bool risingEdge = previous == 0 && value == 1;
    switch (reg) {
    case Fpga::Beeper:
        m_beeps += risingEdge ? 1 : 0;
        break;
    case Fpga::Start:
        if (risingEdge)
            startSequence();
        break;
    case Fpga::FlashReset:
        if (value == 1) {
            // Flashes that were due before the reset are stored first; once m_running is false,
            // advance() would drop them. Memory and counter keep their contents.
            advance();
            m_running = false;
        }
        break;
    case Fpga::ClearDisc:
        if (value == 1)
            m_discLatch = false;
        break;
    case Fpga::LocationLatch:
        if (risingEdge)
            latchLocations();
        break;
    default:
        break;
    }
}

quint16 SimFpga::readRegister(quint8 reg)
{
    // A stuck value goes before a queued one, and a queued one before the live register. The queue
    // is kept while the register is stuck.
    if (!m_stuck.isEmpty()) {
        const auto stuck = m_stuck.constFind(reg);
        if (stuck != m_stuck.constEnd())
            return static_cast<quint16>(*stuck);
    }
    // Looked up, not inserted: every sample read passes here.
    const auto queued = m_queued.find(reg);
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->takeFirst();
    return readRegisterValue(reg);
}

quint16 SimFpga::readRegisterValue(quint8 reg)
{
    if (reg >= Fpga::LocationBase && reg < Fpga::LocationBase + kLocations)
        return m_locations[reg - Fpga::LocationBase];
    switch (reg) {
    case Fpga::Echo:
        // The echo register returns the complement of what was written: 0x00FF reads back as
        // 0xFF00.
        return static_cast<quint16>(~m_registers[Fpga::Echo]);
    case Fpga::Version:
        return static_cast<quint16>(m_versionHigh << 8 | m_versionLow);
    case Fpga::SampleCounter:
        // Counter and memory are brought up to the present only here and in the other
        // time-dependent reads, so each must call advance() before it looks at them.
        advance();
        return counterValue();
    case Fpga::Channel1Data:
        advance();
        return m_memory[0][m_registers[Fpga::Channel1Address]];
    case Fpga::Channel2Data:
        advance();
        return m_memory[1][m_registers[Fpga::Channel2Address]];
    case Fpga::CorrectionZero:
        return m_zeroSource ? m_zeroSource(m_registers[Fpga::DaBase + Ir]) : m_zero;
    case Fpga::CorrectionNonZero:
        return m_nonZero;
    case Fpga::DiscPresent:
        advance();
        return m_discLatch ? 1 : 0;
    default:
        return m_registers[reg];
    }
}

void SimFpga::startSequence()
{
    // Stores what the previous sequence still owes while its start time, mode and entries are in
    // place.
    advance();
    m_mode = m_registers[Fpga::FlashMode];
    // A forced collection takes one block; a forced flash, like the timed
    // sequence, flashes the table's entries up to the count.
    const bool single = m_mode == 3;
    const int count = single ? 1 : (m_registers[Fpga::FlashCount] & 0xFF);
    // The entries are copied, so table words that arrive during a collection affect only the next
    // start. A count of 0 leaves the sequence empty, and advance() then stores nothing.
    m_sequence.clear();
    for (int i = 0; i < count; ++i)
        m_sequence.append(m_table[static_cast<size_t>(i)]);
    m_startMs = boardMs();
    m_flashes = 0;
    m_counter = 0;
    // Tested before the count goes down: with 2 spared starts, the next two run freely and the
    // third is the first to stall.
    m_stallActive = m_stallSparedStarts == 0;
    if (m_stallSparedStarts > 0)
        --m_stallSparedStarts;
    m_running = true;
    if (m_mode == 0) {
        QList<SimDisc::PlanEntry> plan;
        for (const Entry& e : m_sequence)
            plan.append({e.hole, e.wl1, e.wl2});
        m_disc->recognisePlan(plan);
        m_disc->startReactionClock(m_startMs);
        const int rpm = m_speed ? m_speed() : 0;
        // The period is settled here for the whole collection; a later change of rotor speed does
        // not alter it. Without a speed source rpm is 0, which is outside the slow band, so the
        // disc's period applies.
        m_cyclePeriodMs = qAbs(rpm - kSlowRotorRpm) < kSlowRotorBand ? kSlowCyclePeriodMs
                                                                     : m_disc->cyclePeriodMs();
    }
}

void SimFpga::advance()
{
    if (!m_running)
        return;
    const qint64 elapsed = boardMs() - m_startMs - kFlashLatencyMs;
    if (elapsed < 0 || m_sequence.isEmpty())
        return;
    const int count = m_sequence.size();
    const qint64 origin = m_startMs + kFlashLatencyMs;
    if (m_mode == 0) {
        const int period = m_cyclePeriodMs;
        // The first cycle is due as soon as the latency is over, hence the + 1: at a period of
        // 4000 ms, 8100 ms make 3 cycles due. The limit keeps the last address inside the memory
        // and the counter within 16 bits; 20 entries allow 3276 cycles.
        const int due =
            static_cast<int>(qMin<qint64>(elapsed / period + 1, (kMemorySize - 1) / count));
        // Each missed cycle is stored with its own scheduled time, so a program that polls late
        // still gets the absorbance of the right moment.
        for (; m_flashes < due; ++m_flashes)
            fireCycle(m_flashes, origin + static_cast<qint64>(m_flashes) * period);
        m_counter = m_flashes * count;
        return;
    }
    // Blocks end by themselves: the sequence stops running once each entry has flashed. Measuring
    // cycles go on until a reset or a new start.
    const int due = static_cast<int>(qMin<qint64>(elapsed / kFlashPeriodMs + 1, count));
    for (; m_flashes < due; ++m_flashes)
        fireBlock(m_flashes, origin + static_cast<qint64>(m_flashes) * kFlashPeriodMs);
    m_counter = m_flashes * Fpga::kBlockSamples;
    m_running = m_flashes < count;
}

// Call it once per flash: it draws a random number and, with a drift per flash, advances the flash
// count. Both channels must share the one result, so that they see the same jitter.
double SimFpga::lampAt(qint64 at)
{
    if (m_noFlash)
        return 0.0;
    // The jitter lies between -1 and 1; at the default relative noise of 0.002 and the factor 5 it
    // moves the light by up to 1 %.
    const double jitter = m_random.bounded(2.0) - 1.0;
    const double minutes = (at - m_driftStartMs) / 60000.0;
    const double flashes = m_driftPerFlash != 0.0 ? ++m_driftFlashes : 0;
    return m_lampScale * (1.0 + jitter * kFlashJitterFactor * m_noiseRelative) *
           (1.0 + m_driftPerMinute * minutes) * (1.0 + m_driftPerFlash * flashes);
}

quint16 SimFpga::noisy(double value)
{
    // At 13000 counts and the default noise the spread is 0.002 x 13000 + 3 = 29 counts either
    // way. The result is held within 0..65535, which is how a bright lamp saturates.
    const double spread = m_noiseRelative * value + m_noiseCounts;
    // Sum of two uniform values: a cheap bell-shaped noise.
    const double noise = (m_random.bounded(1.0) + m_random.bounded(1.0) - 1.0) * spread;
    return static_cast<quint16>(qBound(0.0, std::round(value + noise), 65535.0));
}

double SimFpga::level(int channel, quint8 hole, quint8 wl, double lamp, double seconds) const
{
    const double darkLevel = dark(channel, wl);
    switch (wl) {
    case Ir:
        // A disc in the light path lets a quarter of the IR light through: at DA 10, channel 1
        // sees 90 + 400 = 490 without a disc and 90 + 100 = 190 with one.
        return darkLevel + kIrGainPerDa * m_registers[Fpga::DaBase + Ir] *
                               (m_disc->present() ? kIrDiscTransmission : 1.0);
    case Cuv:
        return darkLevel + kCuvGainPerDa * m_registers[Fpga::DaBase + Cuv];
    case Plus12:
    case Minus12:
    case Ground:
        return m_rails.at(static_cast<size_t>(wl - Plus12));
    default:
        break;
    }
    if (wl >= kDaFor13000.size())
        return darkLevel;
    // The response replaces DA value, lamp and absorbance altogether; only the dark level is still
    // added.
    if (m_delayResponse)
        return darkLevel + m_delayResponse(m_registers[Fpga::FlashDelay]);
    // At wavelength 4, channel 1 gains 13000 / 20 = 650 counts per DA step. With DA 20, a lamp of
    // 1 and an absorbance of 1, the level is 72 + 13000 x 0.1 = 1372.
    const double gain = kTargetLevel / kDaFor13000.at(wl) * (channel == 1 ? 1.0 : kChannel2Gain);
    const double transmission = std::pow(10.0, -m_disc->absorbance(hole, wl, seconds));
    return darkLevel + gain * m_registers[Fpga::DaBase + wl] * lamp * transmission;
}

void SimFpga::fireBlock(int index, qint64 at)
{
    const Entry e = m_sequence.at(index);
    const bool lamp = m_mode != 3;
    const double brightness = lamp ? lampAt(at) : 0.0;
    const double seconds = m_disc->secondsAt(at);
    // Only a forced collection with an IR entry notices the disc. The latch then holds until
    // ClearDisc is written, even if the disc is taken out.
    if (!lamp && (e.wl1 == Ir || e.wl2 == Ir) && m_disc->present())
        m_discLatch = true;
    const quint8 wls[2] = {e.wl1, e.wl2};
    for (int ch = 0; ch < 2; ++ch) {
        const double floor = dark(ch + 1, wls[ch]);
        const double peak = level(ch + 1, e.hole, wls[ch], brightness, seconds);
        // Without the lamp, and on the LED and supply channels, the level is steady.
        const bool flat = !lamp || wls[ch] >= Ir;
        for (int i = 0; i < Fpga::kBlockSamples; ++i) {
            const double value = flat ? peak : floor + (peak - floor) * pulseShape(i);
            // Addresses start at 1, so the last one stored equals the sample counter: with 100
            // samples to a block, block 2 fills 201 to 300 and the counter then reads 300.
            m_memory[ch][index * Fpga::kBlockSamples + i + 1] = noisy(value);
        }
    }
}

void SimFpga::fireCycle(int cycle, qint64 at)
{
    const double seconds = m_disc->secondsAt(at);
    const int count = m_sequence.size();
    // The first test is needed because -1 means no step, and every cycle number would pass the
    // second one.
    const bool stepped = m_lampStepCycle >= 0 && cycle >= m_lampStepCycle;
    for (int j = 0; j < count; ++j) {
        const Entry e = m_sequence.at(j);
        const double brightness = lampAt(at) * (stepped ? m_lampStepScale : 1.0);
        // One sample per entry and channel: with 20 entries, entry 5 of cycle 3 lands at 3 x 20 +
        // 5 + 1 = 66.
        const int address = cycle * count + j + 1;
        m_memory[0][address] = noisy(level(1, e.hole, e.wl1, brightness, seconds));
        m_memory[1][address] = noisy(level(2, e.hole, e.wl2, brightness, seconds));
    }
}

// For setters of a single field. Those that change several fields take the lock themselves, so
// that a transfer never sees half of the change.
template <typename T> void SimFpga::store(T& field, T value)
{
    QMutexLocker lock(&m_mutex);
    field = value;
}

quint16 SimFpga::counterValue() const
{
    // An override goes before a stall. Both change only the number read back, while the memory
    // goes on filling: a stall at 500 reads 300 at 300 samples and 500 at 640.
    if (m_counterOverride >= 0)
        return static_cast<quint16>(m_counterOverride);
    const int value =
        m_counterStall >= 0 && m_stallActive ? qMin(m_counter, m_counterStall) : m_counter;
    return static_cast<quint16>(value);
}

void SimFpga::latchLocations()
{
    const int rpm = m_speed ? m_speed() : 0;
    // Each position gets its own noise. A rotor at rest latches 0, which also avoids the division
    // by zero; at 50 rpm the 129000 is held at 65535.
    for (quint16& location : m_locations)
        location = rpm > 0 ? noisy(kLocationRpmProduct / rpm) : 0;
}

QList<quint32> SimFpga::writtenWords() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

int SimFpga::readCount(quint8 reg) const
{
    QMutexLocker lock(&m_mutex);
    return m_reads[reg];
}

void SimFpga::clearLog()
{
    QMutexLocker lock(&m_mutex);
    m_written.clear();
    m_reads.fill(0);
    m_requests = 0;
}

quint16 SimFpga::registerValue(quint8 reg) const
{
    QMutexLocker lock(&m_mutex);
    return m_registers[reg];
}

quint16 SimFpga::daValue(int channel) const
{
    // registerValue() takes the lock; taking it here as well would deadlock, as the mutex is not
    // recursive.
    return registerValue(static_cast<quint8>(Fpga::DaBase + channel));
}

int SimFpga::beeps() const
{
    QMutexLocker lock(&m_mutex);
    return m_beeps;
}

int SimFpga::measuringPeriodMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_cyclePeriodMs;
}

bool SimFpga::loaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaded;
}

void SimFpga::setLoaded(bool loaded)
{
    QMutexLocker lock(&m_mutex);
    // A load has no effect while the configuration fault is set.
    m_loaded = loaded && !m_configFault;
}

void SimFpga::setConfigFault(bool fault)
{
    QMutexLocker lock(&m_mutex);
    m_configFault = fault;
    // Lifting the fault makes the FPGA loaded at once, without waiting for another setLoaded().
    m_loaded = !fault;
}

void SimFpga::setVersion(quint8 high, quint8 low)
{
    QMutexLocker lock(&m_mutex);
    m_versionHigh = high;
    m_versionLow = low;
}

// The source is called during a register read with m_mutex held, so it must not call this object's
// locking methods. The same holds for the delay response and the speed source.
void SimFpga::setZeroSource(std::function<quint16(quint16)> source)
{
    QMutexLocker lock(&m_mutex);
    m_zeroSource = std::move(source);
}

void SimFpga::setDelayResponse(std::function<double(quint16)> response)
{
    QMutexLocker lock(&m_mutex);
    m_delayResponse = std::move(response);
}

void SimFpga::setCorrections(quint16 zero, quint16 nonZero)
{
    QMutexLocker lock(&m_mutex);
    m_zero = zero;
    m_nonZero = nonZero;
}

void SimFpga::setSpeedSource(std::function<int()> source)
{
    QMutexLocker lock(&m_mutex);
    m_speed = std::move(source);
}

void SimFpga::setNoise(double relative, double counts)
{
    QMutexLocker lock(&m_mutex);
    m_noiseRelative = relative;
    m_noiseCounts = counts;
}

void SimFpga::setRailLevels(quint16 plus12, quint16 minus12, quint16 ground)
{
    QMutexLocker lock(&m_mutex);
    m_rails = {plus12, minus12, ground};
}

void SimFpga::setSamples(int channel, int address, const QVector<quint16>& values)
{
    QMutexLocker lock(&m_mutex);
    QVector<quint16>& memory = m_memory[channel == 2 ? 1 : 0];
    // Values that would run past the end of the memory are dropped.
    for (int i = 0; i < values.size() && address + i < kMemorySize; ++i)
        memory[address + i] = values.at(i);
}

quint16 SimFpga::sample(int channel, int address) const
{
    QMutexLocker lock(&m_mutex);
    return m_memory[channel == 2 ? 1 : 0].value(address);
}

void SimFpga::setLampScale(double scale)
{
    store(m_lampScale, scale);
}

void SimFpga::setLampStep(int fromCycle, double scale)
{
    QMutexLocker lock(&m_mutex);
    m_lampStepCycle = fromCycle;
    m_lampStepScale = scale;
}

void SimFpga::setNoFlash(bool noFlash)
{
    store(m_noFlash, noFlash);
}

bool SimFpga::noFlash() const
{
    QMutexLocker lock(&m_mutex);
    return m_noFlash;
}

void SimFpga::setCounterStall(int value, int sparedStarts)
{
    QMutexLocker lock(&m_mutex);
    m_counterStall = value;
    m_stallSparedStarts = sparedStarts;
    // Without spared starts the stall applies at once, even to a collection that is already
    // running.
    m_stallActive = sparedStarts == 0;
}

void SimFpga::setCounterOverride(int value)
{
    store(m_counterOverride, value);
}

void SimFpga::setDrift(double perMinute)
{
    QMutexLocker lock(&m_mutex);
    m_driftPerMinute = perMinute;
    // The drift counts from this moment, so the lamp starts at its undrifted brightness: at -0.01
    // per minute it has 95 % left after 5 minutes.
    m_driftStartMs = boardMs();
}

void SimFpga::setDriftPerFlash(double perFlash)
{
    QMutexLocker lock(&m_mutex);
    m_driftPerFlash = perFlash;
    m_driftFlashes = 0;
}

void SimFpga::failNextTransfers(int count)
{
    store(m_failTransfers, count);
}

void SimFpga::queueReadValues(quint8 reg, const QList<quint16>& values)
{
    QMutexLocker lock(&m_mutex);
    // Added behind values still waiting; each read takes one, and then the live register answers
    // again.
    m_queued[reg] += values;
}

bool SimFpga::hasStuckRead(quint8 reg) const
{
    QMutexLocker lock(&m_mutex);
    return m_stuck.contains(reg);
}

int SimFpga::counterStall() const
{
    QMutexLocker lock(&m_mutex);
    return m_counterStall;
}

void SimFpga::setStuckRead(quint8 reg, int value)
{
    QMutexLocker lock(&m_mutex);
    if (value < 0)
        m_stuck.remove(reg);
    else
        m_stuck.insert(reg, value);
}
