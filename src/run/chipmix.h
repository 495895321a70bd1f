#pragma once

#include <QThread>

#include <atomic>

// One rocking command of a mixing script: the rotor swings between a low
// and a high speed, holding each, a given number of times. Every frame must
// be confirmed by the main board; a failed one sets the error flag and ends
// the pattern at once, leaving the rotor as it is.
class ChipMix : public QThread
{
    Q_OBJECT
public:
    ChipMix(bool direction, unsigned char count, unsigned short low, unsigned short high,
            unsigned short highHold, unsigned short lowHold);
    ~ChipMix() override;

    bool Start();
    // Runs the pattern in the calling thread.
    void Proc();
    // Asks the pattern to end after its current step and halts the rotor.
    void Stop();
    bool hasError() const { return m_bError; }

signals:
    void stoped();

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    bool m_bDirection;
    unsigned char m_count;
    unsigned short m_low;
    unsigned short m_high;
    unsigned short m_highHold;
    unsigned short m_lowHold;
    std::atomic<bool> m_bError{false};
};
