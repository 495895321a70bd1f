/*
 * Answers the test roads' questions about the instrument by asking the device singletons on each
 * call; nothing is cached, so an answer can change between two calls. discCodeSource() picks one
 * reader by preference, while codeSourceReady() only tells whether one could serve. spinForDisc()
 * drives the rotor through a fixed sequence and reports whether a disc was found.
 */
#include "roaddevices.h"

#include "instrument/barcodectl.h"
#include "instrument/immunecomdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/motorspeedrecord.h"
#include "instrument/printerctl.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "instrument/tempctl.h"
#include "links/linkmanager.h"

namespace RoadDevices {

namespace {

constexpr int kFirstCurrentFirmware = 148;
constexpr int kDiscCheckRpm = 5000;

// A Bluetooth client counts as a code scanner while it is connected.
bool bluetoothClient()
{
    return LinkManager::instance().readyToSend(LinkManager::Role::Bluetooth);
}

} // namespace

bool firmwareCurrent()
{
    // toInt() clears the flag for text that is not a plain number; "148" passes, "147" and an
    // empty answer do not.
    bool number = false;
    const int version = TempCtl::Instance()->Get606Version().toInt(&number);
    return number && version >= kFirstCurrentFirmware;
}

bool thermalPrinterOpen()
{
    return PrinterCtl::Instance()->isOpen();
}

bool paperOut()
{
    return PrinterCtl::Instance()->askPaperOut();
}

CodeSource discCodeSource()
{
    if (BarCodeCtl::Instance()->isOpen())
        return CodeSource::SerialScanner;
    if (bluetoothClient())
        return CodeSource::Bluetooth;
    if (!QRCtrl::GQRCtrlMap.isEmpty())
        return CodeSource::QrCamera;
    if (ScanEngineCtl::Instance()->isOpen())
        return CodeSource::ScanEngine;
    return CodeSource::None;
}

bool codeSourceReady(const std::function<bool()>& bluetoothPeer)
{
    // The scanner need only be able to open here, whereas discCodeSource() wants it open already.
    // An empty bluetoothPeer is tested first, because calling an empty std::function throws.
    return BarCodeCtl::Instance()->CommCanOpend() || (bluetoothPeer && bluetoothPeer()) ||
           bluetoothClient() || !QRCtrl::GQRCtrlMap.isEmpty() ||
           ScanEngineCtl::Instance()->isOpen();
}

bool spinForDisc(MotorSpeedRecord* recorder)
{
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    McuCtl::Instance()->ClearPanel();
    motor->BLDC_SetSpeed(kDiscCheckRpm, true);
    motor->BLDC_Run(true);
    if (recorder && !recorder->isRunning())
        recorder->Start();
    // With a disc found the rotor is left turning for the caller.
    if (McuCtl::Instance()->ChkPanel())
        return true;
    motor->BLDC_Halt();
    return false;
}

void drawerOut()
{
    McuCtl::Instance()->Chamber_Out();
}

bool immuneModuleOpen()
{
    return ImmuneComdata::Instance()->isOpen();
}

} // namespace RoadDevices
