#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QVector>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class SimDisc;
class SimSocketServer;

// The simulated FPGA of the photometer board, served at the mapped
// "/dev/spidev3.0": every request is a sequence of SPI transfers (run by
// SpiDevice::serveSteps), each a run of four-byte register words answered
// by the bytes clocked back. It keeps the registers, runs the flash
// and collection sequencer on the board's clock (Clock's scale) and fills
// its two-channel sample memory from a photometer model:
//   AD = dark + gain(wavelength) x DA x lamp x 10^-absorbance (+ noise),
// the absorbance coming from the disc model. A measuring collection shows
// the disc which panel runs (its plan); the panel scripts it can recognise
// are read from <root>/sim/panels/*.dvk when the FPGA starts. Tests inject
// faults through the setters.
class SimFpga
{
public:
    // Board time per flash of a block sequence, and before the first one.
    static constexpr int kFlashPeriodMs = 10;
    static constexpr int kFlashLatencyMs = 2;
    static constexpr int kMemorySize = 65536;

    explicit SimFpga(SimDisc* disc);
    ~SimFpga();
    SimFpga(const SimFpga&) = delete;
    SimFpga& operator=(const SimFpga&) = delete;

    bool start();
    void stop();
    // One SPI request: the words clocked out, the reply clocked in.
    QByteArray transfer(const QByteArray& tx);
    // The same into `rx` (`size` bytes); false: the transfer failed.
    bool transferInto(const char* tx, qsizetype size, char* rx);

    // What the FPGA received.
    QList<quint32> writtenWords() const;
    int readCount(quint8 reg) const;
    void clearLog();
    // The requests the program's link sent since the start or the last
    // clearLog(): a sequence of transfers is one.
    int requestsServed() const { return m_requests; }
    quint16 registerValue(quint8 reg) const;
    quint16 daValue(int channel) const;
    int beeps() const;
    // The period of the measuring cycles of the last measuring start.
    int measuringPeriodMs() const;
    bool loaded() const;
    // The bitstream loader marks the configuration.
    void setLoaded(bool loaded);

    // Set-up.
    void setVersion(quint8 high, quint8 low);
    void setCorrections(quint16 zero, quint16 nonZero);
    // The zero correction register as a function of the IR LED level (DA
    // channel 10) instead of the fixed value; empty: the fixed value.
    void setZeroSource(std::function<quint16(quint16 irLevel)> source);
    // The flash peak above the dark level as a function of the flash delay
    // register, for every wavelength; empty: the optical model.
    void setDelayResponse(std::function<double(quint16 delay)> response);
    // The rotor speed in rpm that the position latch measures.
    void setSpeedSource(std::function<int()> source);
    void setNoise(double relative, double counts);
    void setRailLevels(quint16 plus12, quint16 minus12, quint16 ground);
    // Sample memory written directly (channel 1 or 2, address from 1).
    void setSamples(int channel, int address, const QVector<quint16>& values);
    quint16 sample(int channel, int address) const;

    // Faults.
    // The lamp is this many times as bright (above about 5 the AD saturates).
    void setLampScale(double scale);
    // From measuring cycle `fromCycle` of every collection on (0: its first
    // cycle) the lamp is `scale` times as bright as before: a sudden step of
    // the exposure between two cycles. -1 lifts it.
    void setLampStep(int fromCycle, double scale);
    // The lamp does not fire: samples hold only the dark level.
    void setNoFlash(bool noFlash);
    bool noFlash() const;
    // No bitstream configures the FPGA: it reads as unconfigured until the
    // fault is lifted.
    void setConfigFault(bool fault);
    // The sample counter stops at `value` (-1: off), from the start of the
    // collection after the next `sparedStarts` ones on.
    void setCounterStall(int value, int sparedStarts = 0);
    int counterStall() const;
    // The sample counter reads `value` whatever was collected (-1: off).
    void setCounterOverride(int value);
    // From now on the lamp loses (or gains) this fraction of its light per
    // minute of board time.
    void setDrift(double perMinute);
    // From now on the lamp gains (or loses) this fraction of its light with
    // every flash: a drift that does not depend on how busy the host is.
    void setDriftPerFlash(double perFlash);
    // The next `count` transfers fail on the wire.
    void failNextTransfers(int count);
    // The next reads of a register return these values first.
    void queueReadValues(quint8 reg, const QList<quint16>& values);
    // Every read of a register returns `value` (-1: off), e.g. 0x0000 or 0xFFFF.
    void setStuckRead(quint8 reg, int value);
    bool hasStuckRead(quint8 reg) const;

private:
    struct Entry
    {
        quint8 hole = 0;
        quint8 wl1 = 0;
        quint8 wl2 = 0;
    };

    // Sets one field under the lock.
    template <typename T> void store(T& field, T value);
    qint64 boardMs() const;
    quint32 handleWord(quint32 word);
    void writeRegister(quint8 reg, quint16 value);
    quint16 readRegister(quint8 reg);
    quint16 readRegisterValue(quint8 reg);
    void startSequence();
    void advance();
    void fireBlock(int index, qint64 at);
    void fireCycle(int cycle, qint64 at);
    // The level a channel sees for a wavelength id through a hole, before noise.
    double level(int channel, quint8 hole, quint8 wl, double lamp, double seconds) const;
    double lampAt(qint64 at);
    quint16 noisy(double value);
    quint16 counterValue() const;
    void latchLocations();

    SimDisc* m_disc;
    std::unique_ptr<SimSocketServer> m_server;
    std::atomic<int> m_requests{0};
    QElapsedTimer m_clock;

    mutable QMutex m_mutex;
    std::array<quint16, 256> m_registers{};
    std::array<Entry, 256> m_table{};
    std::array<quint16, 60> m_locations{};
    QVector<quint16> m_memory[2];
    QList<quint32> m_written;
    std::array<int, 256> m_reads{};
    QHash<quint8, QList<quint16>> m_queued;
    QHash<quint8, int> m_stuck;
    QRandomGenerator m_random{20261217};

    // Sequencer.
    bool m_running = false;
    int m_mode = 0;
    qint64 m_startMs = 0;
    int m_flashes = 0; // flashes (blocks or cycles) stored since the start
    int m_counter = 0;
    int m_cyclePeriodMs = 4000;
    QVector<Entry> m_sequence;
    bool m_discLatch = false;
    int m_beeps = 0;
    bool m_loaded = true;
    bool m_configFault = false;

    quint8 m_versionHigh = 3;
    quint8 m_versionLow = 2;
    quint16 m_zero = 25000;
    quint16 m_nonZero = 26000;
    std::function<int()> m_speed;
    std::function<quint16(quint16)> m_zeroSource;
    std::function<double(quint16)> m_delayResponse;
    double m_noiseRelative = 0.002;
    double m_noiseCounts = 3.0;
    std::array<quint16, 3> m_rails{{30000, 20000, 40}};

    double m_lampScale = 1.0;
    bool m_noFlash = false;
    int m_counterStall = -1;
    int m_stallSparedStarts = 0;
    bool m_stallActive = true;
    int m_counterOverride = -1;
    double m_driftPerMinute = 0.0;
    qint64 m_driftStartMs = 0;
    double m_driftPerFlash = 0.0;
    int m_lampStepCycle = -1;
    double m_lampStepScale = 1.0;
    int m_driftFlashes = 0;
    int m_failTransfers = 0;
};
