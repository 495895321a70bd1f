#pragma once

#include "spidatathread.h"

#include <QVector>

// The FPGA's flash and collection sequencer: the flash table (hole and
// wavelength pair per entry), the timing of the timed sequence, the flash
// mode and the arm, start and reset pulses. Each operation returns the
// result of its last register write.
class XenonFlashCtl
{
public:
    // Flash modes of register 0x11.
    enum FlashMode
    {
        PlanMode = 0,
        NormalMode = 1,
        ForcedFlash = 2,
        ForcedCollection = 3
    };

    static XenonFlashCtl* Instance();
    static void resetInstanceForTest();

    bool XENONFlash_Count(const unsigned char& n);
    // Fills the table with `count` identical entries, then sets the count.
    bool XENONFlash_Core(const unsigned char& hole, const unsigned char& wl1,
                         const unsigned char& wl2, const unsigned char& count);
    bool XENONFlash_Delay(const unsigned short& delay);
    bool XENONFlash_Zero(const int& v);
    bool XENONFlash_Time(const int& v);
    bool XENONFlash_Cylinder(const int& v);
    bool XENONFlash_Interval(const int& v);
    bool XENONFlash_Start();
    bool XENONFlash_Force();
    bool Startcheck();
    bool Reset();

    // One sequence: the arm pulse (register 0x2A = 0, 1, 0, each followed by
    // 1 ms), the flash mode of register 0x11 followed by `pauseMs` (no mode
    // when `mode` is negative), then the start edge (register 0x10 = 0, then
    // 1: the rising edge starts the sequencer).
    bool armAndStart(int mode, int pauseMs);
    // The writes of armAndStart(), in its order.
    static QVector<SPIdataThread::TimedWrite> armWrites(int mode, int pauseMs);
    bool writeRegister(unsigned char reg, unsigned short value);
    // The word that writes `value` into register `reg`.
    static unsigned long registerWord(unsigned char reg, unsigned short value);
    // The table word of one entry: 0x01, index, hole, wl1 | 16 x wl2.
    static unsigned long tableWord(unsigned char index, unsigned char hole, unsigned char wl1,
                                   unsigned char wl2);

private:
    XenonFlashCtl();

    SPIdataThread* spi;
};
