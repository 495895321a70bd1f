#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <array>
#include <memory>

class SimFpga;
class SimSocketServer;

// The board's GPIO driver at the mapped "/dev/gpio". A request is one or
// more four-byte big-endian ioctl arguments (pin number, bit 31 for high),
// answered "ok". Pin writes are recorded cheaply: the bitstream clock and
// data pins only as the bits they clock in, every other pin as events.
// The configuration pins drive the FPGA: a falling edge of pin 3 starts a
// configuration, each rising edge of pin 4 takes the level of pin 5 as the
// next bit, and the final rising edge of pin 2 marks the FPGA loaded.
class SimGpio
{
public:
    static constexpr int kUsbReset = 1;
    static constexpr int kConfigDone = 2;
    static constexpr int kConfigStart = 3;
    static constexpr int kClock = 4;
    static constexpr int kData = 5;

    struct PinEvent
    {
        int pin;
        bool high;
    };

    explicit SimGpio(SimFpga* fpga);
    ~SimGpio();
    SimGpio(const SimGpio&) = delete;
    SimGpio& operator=(const SimGpio&) = delete;

    bool start();
    void stop();
    QByteArray handle(const QByteArray& request);

    // Writes of the pins other than the clock and data pins, in order.
    QList<PinEvent> events() const;
    qint64 writeCount(int pin) const;
    // The bits of the current or last configuration, packed eight to a byte
    // in the given order (a trailing partial byte is dropped).
    QByteArray bitstream(bool msbFirst) const;
    qint64 bitCount() const;
    int completedLoads() const;
    void clear();

private:
    void setPin(int pin, bool high);

    SimFpga* m_fpga;
    std::unique_ptr<SimSocketServer> m_server;
    mutable QMutex m_mutex;
    std::array<int, 32> m_levels{}; // -1 until first written
    std::array<qint64, 32> m_writes{};
    QList<PinEvent> m_events;
    QByteArray m_bits; // arrival order, most significant bit of each byte first
    qint64 m_bitCount = 0;
    bool m_configuring = false;
    int m_loads = 0;
};
