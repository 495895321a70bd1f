#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Full-duplex SPI transfers. The Linux backend is spidev; in host mode the
// simulator's FPGA answers over a Unix socket at the mapped device path.
class SpiDevice
{
public:
    virtual ~SpiDevice() = default;
    // Clocks `tx` out and returns the bytes clocked in (same length); false on failure.
    virtual bool transfer(const QByteArray& tx, QByteArray* rx) = 0;

    // Opens the device named by its device path ("/dev/spidev3.0") with
    // mode, word size and clock; null when it cannot be opened.
    static std::unique_ptr<SpiDevice> open(const QString& devicePath, int mode = 0,
                                           int bitsPerWord = 8, int speedHz = 500000);
};
