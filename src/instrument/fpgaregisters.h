#pragma once

#include <QtGlobal>

// The FPGA registers of the photometer board and the kinds of register word.
namespace Fpga {

enum WordKind : quint8
{
    WriteWord = 0x00,
    TableWord = 0x01,
    ReadWord = 0x80
};

enum Register : quint8
{
    Echo = 0x0D,
    Version = 0x0E,
    Beeper = 0x0F,
    Start = 0x10,
    FlashMode = 0x11,
    FlashCount = 0x12,
    FlashReset = 0x13,
    FlashDelay = 0x24,
    SampleCounter = 0x25,
    Channel1Data = 0x26,
    Channel2Data = 0x27,
    CorrectionZero = 0x28,
    CorrectionNonZero = 0x29,
    Arm = 0x2A,
    Channel1Address = 0x2B,
    Channel2Address = 0x2C,
    ClearDisc = 0x32,
    FlashZero = 0x33,
    FlashTime = 0x34,
    FlashCylinder = 0x35,
    FlashInterval = 0x36,
    DiscPresent = 0x44,
    DaBase = 0x60,
    LocationLatch = 0x80,
    LocationBase = 0x81
};

// The word value of a register access: kind, register (or table index) and data.
constexpr unsigned long word(quint8 kind, quint8 reg, quint16 data = 0)
{
    return (static_cast<unsigned long>(kind) << 24) | (static_cast<unsigned long>(reg) << 16) |
           data;
}

} // namespace Fpga

namespace Fpga {

// Samples per channel that one flash or forced collection stores.
constexpr int kBlockSamples = 100;
// DA converters 0 to 14, channel n at register DaBase + n.
constexpr int kDaChannels = 15;

} // namespace Fpga
