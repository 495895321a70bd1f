#pragma once

#include <QThread>

#include <atomic>

// One stirring command of a mixing script: the rotor turns at one speed
// and reverses its direction every period, twice per count, clockwise
// first; it is left turning anticlockwise. Every frame must be confirmed by
// the main board; a failed one sets the error flag and ends the pattern.
class ChipStir : public QThread
{
    Q_OBJECT
public:
    ChipStir(unsigned char count, unsigned short speed, unsigned short period);
    ~ChipStir() override;

    bool Start();
    // Runs the pattern in the calling thread.
    void Proc();
    // Asks the pattern to end after its current reversal and halts the rotor.
    void Stop();
    bool hasError() const { return m_bError; }

signals:
    void stoped();

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    unsigned char m_count;
    unsigned short m_speed;
    unsigned short m_period;
    std::atomic<bool> m_bError{false};
};
