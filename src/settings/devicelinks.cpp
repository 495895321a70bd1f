/*
 * Answers the screens' questions about the instrument by passing each on to the process-wide
 * object of the link concerned; no state is kept here, and the tone and the cable's reopening act
 * on the hardware instead of reading a value.
 */
#include "devicelinks.h"

#include "instrument/immunecomdata.h"
#include "instrument/mcuctl.h"
#include "instrument/spidatathread.h"
#include "instrument/tempctl.h"
#include "instrument/usbctl.h"
#include "links/pcconnect.h"
#include "platform/clock.h"

namespace {

constexpr unsigned long kBeeperRegister = 0x0F;
constexpr int kToneMs = 300;

} // namespace

namespace DeviceLinks {

QString stickFolder()
{
    return USBCtl::Instance()->USBname();
}

QString boardVersion()
{
    return TempCtl::Instance()->Get606Version();
}

QString fpgaVersion()
{
    return McuCtl::Instance()->fpgaVersion;
}

QString lastFpgaVersion()
{
    return McuCtl::Instance()->GetLastFPGAVersion();
}

bool immuneModuleOpen()
{
    return ImmuneComdata::Instance()->isOpen();
}

QString immuneHardwareVersion()
{
    return ImmuneComdata::Instance()->hardwareVersion;
}

QString immuneMachineId()
{
    return ImmuneComdata::Instance()->machineId.get();
}

void sampleTone()
{
    SPIdataThread* spi = SPIdataThread::Instance();
    unsigned char word[4];
    // The register number is placed in bits 16 to 23: 0x0F << 16 is 0x0F0000. The last byte is
    // then set by hand, 1 for on and 0 for off.
    SPIdataThread::ulong2array(kBeeperRegister << 16, word);
    word[3] = 1;
    spi->writeMySPI(word);
    Clock::sleep(kToneMs);
    word[3] = 0;
    spi->writeMySPI(word);
}

void reopenPcCable()
{
    pcconnect* link = pcconnect::Instance();
    if (!link->isOpen())
        return;
    // The port name is taken before the close, so StartComm() gets the port that was open.
    const QString port = link->portName;
    link->CloseComm();
    link->StartComm(port);
}

} // namespace DeviceLinks
