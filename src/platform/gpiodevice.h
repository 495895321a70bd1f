#pragma once

#include <QString>

#include <memory>

// The board's GPIO driver ("/dev/gpio"): one ioctl per pin change, the pin
// number or-ed with 0x80000000 to drive it high. In host mode the simulator
// receives the same 32-bit arguments, batched, over a Unix socket at the
// mapped path; they reach it at the latest when the device is closed.
class GpioDevice
{
public:
    static constexpr unsigned long kSetPinRequest = 0xc0047800UL;
    static constexpr quint32 kHigh = 0x80000000U;

    virtual ~GpioDevice() = default;
    virtual bool setPin(int pin, bool high) = 0;

    static std::unique_ptr<GpioDevice>
    open(const QString& devicePath = QStringLiteral("/dev/gpio"));
};
