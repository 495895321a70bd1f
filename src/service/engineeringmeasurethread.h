#pragma once

#include <QByteArray>
#include <QThread>

#include <atomic>

// The common part of the optical measurements an engineering PC orders:
// each thread is built from the PC's whole command (opcode first), sets
// DA values, fires the flash lamp at hole 5 and sends, per measurement, the
// largest sample of every flash on both AD channels to the PC.
class EngineeringMeasureThread : public QThread
{
    Q_OBJECT

public:
    // The hole every engineering measurement flashes at.
    static constexpr unsigned char kHole = 5;

    explicit EngineeringMeasureThread(QByteArray cmd);
    ~EngineeringMeasureThread() override;

    void Start();
    // Asks the thread to end; returns at once (the caller waits for it).
    void Stop();

    // The record of one measurement: the tag, then for every flash the
    // AD1 and AD2 peaks, each high byte first.
    static QByteArray peakRecord(unsigned char tag, const QVector<unsigned short>& ad1,
                                 const QVector<unsigned short>& ad2);

protected:
    // One measurement of `flashes` flashes on the channel pair (a, b), its
    // record sent with `tag`. False when the AD memory did not fill in
    // time: the PC then got [tag, 0x00] instead.
    bool measure(unsigned char a, unsigned char b, int flashes, unsigned char tag);
    // Payload byte i, or 0 beyond the payload.
    unsigned char byteAt(int i) const;
    // Bytes i and i + 1 as one value, high byte first.
    unsigned short wordAt(int i) const;
    bool stopRequested() const { return m_stop; }

    QByteArray m_cmd;

private:
    std::atomic<bool> m_stop{false};
};

// The two stability scans (0x4A and 0x49): for each 5-byte record of the
// command (channels A and B as the high and low nibble, then their two DA
// values), `measurements` measurements of 10 flashes, 500 ms apart. A stop
// request ends the scan after the measurement in progress.
class StabilityScanThread : public EngineeringMeasureThread
{
    Q_OBJECT

public:
    StabilityScanThread(QByteArray cmd, int measurements, unsigned char tag);

protected:
    void run() override;

private:
    int m_measurements;
    unsigned char m_tag;
};

// The single-setting measurements (0x4C and 0x4D): channel A, its DA value,
// channel B, its DA value, the flashes per measurement and the number of
// measurements; `pauseMs` after each reply. A command shorter than its 9
// bytes ends without a reply.
class SettingMeasureThread : public EngineeringMeasureThread
{
    Q_OBJECT

public:
    static constexpr int kCommandSize = 9;

    SettingMeasureThread(QByteArray cmd, unsigned char tag, int pauseMs);

protected:
    void run() override;

private:
    unsigned char m_tag;
    int m_pauseMs;
};
