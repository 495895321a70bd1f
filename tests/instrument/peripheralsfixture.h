#pragma once

#include "config/devicesettingini.h"
#include "disc/dravikcode.h"
#include "instrument/barcodectl.h"
#include "instrument/immunecomdata.h"
#include "instrument/printerctl.h"
#include "instrument/qdevicewatcher.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "instrument/usbcomctl.h"
#include "links/pcconnect.h"
#include "platform/clock.h"
#include "sim/simcodes.h"
#include "sim/simusb.h"
#include "testroot.h"

#include <QByteArray>
#include <QVector>

// Brings every USB peripheral link down, users before the links they use.
inline void resetPeripheralLinks()
{
    QDeviceWatcherPrivate::deviceVIDPID.clear();
    QDeviceWatcherPrivate::identityDevice.clear();
    USBcomCtl::resetInstanceForTest();
    BarCodeCtl::resetInstanceForTest();
    ScanEngineCtl::resetInstanceForTest();
    QRCtrl::resetForTest();
    PrinterCtl::resetInstanceForTest();
    ImmuneComdata::resetInstanceForTest();
    pcconnect::resetInstanceForTest();
    DravikCode::resetInstanceForTest();
    DeviceSettingIni::resetInstanceForTest();
}

// A fresh root with an empty simulated USB bus. Devices a test plugs are
// declared after the bench, so they are pulled before the root goes.
struct PeripheralBench
{
    PeripheralBench() { resetPeripheralLinks(); }
    ~PeripheralBench() { resetPeripheralLinks(); }

    TestRoot root;
    SimUsb usb;
};

// Code texts built from their layouts: a character is its 6-bit value plus
// 0x20, and a number is spread over several characters, high part first.
namespace TestCodes {

inline QByteArray chars(const QVector<int>& values)
{
    QByteArray code;
    for (int v : values)
        code.append(static_cast<char>(v + 0x20));
    return code;
}

inline QVector<int> spread(int value, int count, int width)
{
    QVector<int> out(count);
    for (int i = count - 1; i >= 0; --i) {
        out[i] = value & ((1 << width) - 1);
        value >>= width;
    }
    return out;
}

// Panel 57, lot suffix 7, made 2025-03-12, serial 123456, 20 empty groups.
inline QByteArray oldDisc()
{
    QVector<int> v = {25, 3, 12, 57, 7, 0};
    v += QVector<int>(20 * 8, 0);
    v += spread(123456, 3, 6);
    v += {0, 0, 0, 0, 0};
    return chars(v);
}

// Panel 84, lot suffix 3, serial 200000, made 2024-12-05, one group.
inline QByteArray newDiscPlain()
{
    SimCodes::NewDisc disc;
    disc.panel = 84;
    disc.lotSuffix = 3;
    disc.serial = 200000;
    disc.date = QDate(2024, 12, 5);
    disc.version = 3;
    disc.corrections = {{1, 2, 0, 1, 2, 10.0, 0.0, 0, 0}};
    return SimCodes::newDiscPlain(disc);
}

inline QVector<int> cardNumber(int mantissa)
{
    return spread(mantissa, 3, 5);
}

// An immune card of project 7 with one test.
inline QByteArray card()
{
    QVector<int> v = {2, 7, 4};
    v += spread(30000, 3, 5);
    v += spread(900, 3, 5);
    v += {25, 6, 30, 2, 9, 1, 3};
    v += cardNumber(5);
    v += cardNumber(125);
    v += cardNumber(3);
    v += {17, 3};
    for (int pos : {100, 300, 500, 700, 1023})
        v += spread(pos, 2, 5);
    v += 6;
    for (int i = 0; i < 6; ++i)
        v += cardNumber(10 * (i + 1));
    v += {40, 1};
    for (int j = 0; j < 4; ++j)
        v += cardNumber(j + 1);
    return chars(v);
}

} // namespace TestCodes
