/*
 * Sounds the beeper by sending four-byte register words over SPI. ScanBeeper pairs start() with a
 * single-shot timer that calls stop(); when the volume setting is not 1, nothing is written and
 * the timer stays idle.
 */
#include "scanbeep.h"

#include "config/devicesettingini.h"
#include "instrument/fpgaregisters.h"
#include "instrument/spidatathread.h"

namespace ScanBeep {

namespace {

void writeBeeper(unsigned char value)
{
    const unsigned char word[4] = {Fpga::WriteWord, Fpga::Beeper, 0x00, value};
    SPIdataThread::Instance()->writeMySPI(word);
}

} // namespace

bool start()
{
    if (DeviceSettingIni::Instance()->getVolume() != 1)
        return false;
    writeBeeper(1);
    return true;
}

void stop()
{
    writeBeeper(0);
}

} // namespace ScanBeep

ScanBeeper::ScanBeeper()
{
    m_off.setSingleShot(true);
    m_off.setInterval(ScanBeep::kBeepMs);
    connect(&m_off, &QTimer::timeout, this, [] { ScanBeep::stop(); });
}

ScanBeeper::~ScanBeeper()
{
    // An active timer means the beeper is still on.
    if (m_off.isActive())
        ScanBeep::stop();
}

void ScanBeeper::beep()
{
    // A second beep() restarts the interval, so the sound ends kBeepMs after the latest call.
    if (ScanBeep::start())
        m_off.start();
}
