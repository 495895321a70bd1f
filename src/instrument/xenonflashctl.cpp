/*
 * Drives the flash lamp by packing settings into FPGA register words and sending them over the
 * shared SPI thread. Single settings go out as one word each through writeRegister(). The flash
 * table and the start procedure are lists of words, built first and handed over in one
 * writeSequence() call. Normal start, forced flash and start check share armWrites() and differ
 * only in mode and pause.
 */
#include "xenonflashctl.h"

#include "common/processinstance.h"
#include "fpgaregisters.h"
#include "spidatathread.h"

namespace {

constexpr int kArmPauseMs = 1;
constexpr int kForcePauseMs = 10;

// The int settings travel as value / 256 and its low byte.
unsigned short settingData(int v)
{
    // 300 becomes 0x012C (1 and 44). Only 16 bits travel, and the division rounds toward zero, so
    // -1 gives 0x00FF rather than 0xFFFF.
    return static_cast<unsigned short>(((v / 256) & 0xFF) << 8 | (v & 0xFF));
}

} // namespace

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<XenonFlashCtl> s_instance{&XenonFlashCtl::resetInstanceForTest};

} // namespace

XenonFlashCtl* XenonFlashCtl::Instance()
{
    return s_instance.get([] { return new XenonFlashCtl; });
}

void XenonFlashCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

XenonFlashCtl::XenonFlashCtl() : spi(SPIdataThread::Instance()) {}

bool XenonFlashCtl::writeRegister(unsigned char reg, unsigned short value)
{
    unsigned char word[4];
    SPIdataThread::ulong2array(registerWord(reg, value), word);
    return spi->writeMySPI(word);
}

unsigned long XenonFlashCtl::tableWord(unsigned char index, unsigned char hole, unsigned char wl1,
                                       unsigned char wl2)
{
    // wl1 takes the low four bits and wl2 the high four, so both must stay below 16: wl1 3 and wl2
    // 2 give 0x23, and with hole 5 the data is 0x0523.
    const auto ids = static_cast<quint8>(wl1 | 16 * wl2);
    return Fpga::word(Fpga::TableWord, index, static_cast<quint16>(hole << 8 | ids));
}

bool XenonFlashCtl::XENONFlash_Count(const unsigned char& n)
{
    return writeRegister(Fpga::FlashCount, n);
}

bool XenonFlashCtl::XENONFlash_Core(const unsigned char& hole, const unsigned char& wl1,
                                    const unsigned char& wl2, const unsigned char& count)
{
    // Entries 0 to count - 1 all carry the same hole and wavelengths; the count register follows
    // them in the same sequence. A count of 0 writes that register alone.
    QVector<SPIdataThread::TimedWrite> writes;
    writes.reserve(count + 1);
    for (int i = 0; i < count; ++i)
        writes.append(
            SPIdataThread::TimedWrite{tableWord(static_cast<unsigned char>(i), hole, wl1, wl2)});
    writes.append(SPIdataThread::TimedWrite{registerWord(Fpga::FlashCount, count)});
    return spi->writeSequence(writes);
}

bool XenonFlashCtl::XENONFlash_Delay(const unsigned short& delay)
{
    return writeRegister(Fpga::FlashDelay, delay);
}

bool XenonFlashCtl::XENONFlash_Zero(const int& v)
{
    return writeRegister(Fpga::FlashZero, settingData(v));
}

bool XenonFlashCtl::XENONFlash_Time(const int& v)
{
    return writeRegister(Fpga::FlashTime, settingData(v));
}

bool XenonFlashCtl::XENONFlash_Cylinder(const int& v)
{
    return writeRegister(Fpga::FlashCylinder, settingData(v));
}

bool XenonFlashCtl::XENONFlash_Interval(const int& v)
{
    return writeRegister(Fpga::FlashInterval, settingData(v));
}

unsigned long XenonFlashCtl::registerWord(unsigned char reg, unsigned short value)
{
    return Fpga::word(Fpga::WriteWord, reg, value);
}

bool XenonFlashCtl::armAndStart(int mode, int pauseMs)
{
    return spi->writeSequence(armWrites(mode, pauseMs));
}

QVector<SPIdataThread::TimedWrite> XenonFlashCtl::armWrites(int mode, int pauseMs)
{
    QVector<SPIdataThread::TimedWrite> writes;
    for (unsigned short level : {0, 1, 0})
        writes.append(SPIdataThread::TimedWrite{registerWord(Fpga::Arm, level), kArmPauseMs});
    // A negative mode, as Startcheck() passes, leaves the mode register as it was; pauseMs then
    // has no effect.
    if (mode >= 0)
        writes.append(SPIdataThread::TimedWrite{
            registerWord(Fpga::FlashMode, static_cast<unsigned short>(mode)), pauseMs});
    // The previous sequence left this register at 1, so 0 goes first to give a new change from 0
    // to 1.
    writes.append(SPIdataThread::TimedWrite{registerWord(Fpga::Start, 0)});
    writes.append(SPIdataThread::TimedWrite{registerWord(Fpga::Start, 1)});
    return writes;
}

bool XenonFlashCtl::XENONFlash_Start()
{
    return armAndStart(NormalMode, 0);
}

bool XenonFlashCtl::XENONFlash_Force()
{
    return armAndStart(ForcedFlash, kForcePauseMs);
}

bool XenonFlashCtl::Startcheck()
{
    return armAndStart(-1, 0);
}

bool XenonFlashCtl::Reset()
{
    writeRegister(Fpga::FlashReset, 1);
    return writeRegister(Fpga::FlashReset, 0);
}
