/*
 * Turns an engineering PC's command bytes into DA settings, flash bursts and reply records. Each
 * run() decodes its settings through byteAt() and wordAt(), writes the two DA values to the board
 * and then calls measure() in a loop. measure() fires the lamp, waits for the AD memory, reads the
 * peaks and sends them over MQTT. The command is copied in at construction and only read
 * afterwards; the stop flag is the one member that another thread changes during a run.
 */
#include "engineeringmeasurethread.h"

#include "cloud/qmqttinstanceeth.h"
#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"

namespace {

constexpr int kScanFlashes = 10;
constexpr int kScanPauseMs = 500;
constexpr int kScanRecordSize = 5;

} // namespace

EngineeringMeasureThread::EngineeringMeasureThread(QByteArray cmd) : m_cmd(std::move(cmd)) {}

EngineeringMeasureThread::~EngineeringMeasureThread()
{
    // A QThread must not be destroyed while its thread runs. This only waits and sets no stop
    // flag, so a scan that should end early needs Stop() first.
    wait();
}

void EngineeringMeasureThread::Start()
{
    m_stop = false;
    start(QThread::InheritPriority);
}

void EngineeringMeasureThread::Stop()
{
    m_stop = true;
}

QByteArray EngineeringMeasureThread::peakRecord(unsigned char tag,
                                                const QVector<unsigned short>& ad1,
                                                const QVector<unsigned short>& ad2)
{
    // With tag 0x4C, one AD1 peak 0x1234 and one AD2 peak 0x00FF the record is 4C 12 34 00 FF. If
    // the lists differ in length, the surplus of the longer one is dropped.
    QByteArray record(1, static_cast<char>(tag));
    for (int i = 0; i < ad1.size() && i < ad2.size(); ++i) {
        for (unsigned short v : {ad1.at(i), ad2.at(i)}) {
            record.append(static_cast<char>(v >> 8));
            record.append(static_cast<char>(v & 0xFF));
        }
    }
    return record;
}

bool EngineeringMeasureThread::measure(unsigned char a, unsigned char b, int flashes,
                                       unsigned char tag)
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    CollectCtl* collect = CollectCtl::Instance();
    // The lamp is configured before it is forced to fire, and the peaks are read only after
    // Read_count() has reported the samples of all flashes.
    flash->XENONFlash_Core(kHole, a, b, static_cast<unsigned char>(flashes));
    flash->XENONFlash_Force();
    if (!collect->Read_count(flashes, tag))
        return false;
    QVector<unsigned short> ad1;
    QVector<unsigned short> ad2;
    for (int i = 0; i < flashes; ++i) {
        ad1.append(collect->ReadAD1Max_FPGA(static_cast<unsigned char>(i)));
        ad2.append(collect->ReadAD2Max_FPGA(static_cast<unsigned char>(i)));
    }
    QMqttInstanceeth::Instance()->SendRecord(peakRecord(tag, ad1, ad2));
    return true;
}

unsigned char EngineeringMeasureThread::byteAt(int i) const
{
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative, which would spoil
    // the shift and OR in wordAt().
    return i >= 0 && i < m_cmd.size() ? static_cast<unsigned char>(m_cmd.at(i)) : 0;
}

unsigned short EngineeringMeasureThread::wordAt(int i) const
{
    return static_cast<unsigned short>(byteAt(i) << 8 | byteAt(i + 1));
}

StabilityScanThread::StabilityScanThread(QByteArray cmd, int measurements, unsigned char tag)
    : EngineeringMeasureThread(std::move(cmd)), m_measurements(measurements), m_tag(tag)
{
}

void StabilityScanThread::run()
{
    McuCtl* mcu = McuCtl::Instance();
    const int records = m_cmd.size() / kScanRecordSize;
    for (int r = 0; r < records; ++r) {
        // The 1 skips the opcode: an 11-byte command holds 2 records, at offsets 1 and 6.
        const int at = 1 + kScanRecordSize * r;
        // A channel byte of 0x12 gives a = 1 and b = 2.
        const unsigned char a = byteAt(at) >> 4;
        const unsigned char b = byteAt(at) & 0x0F;
        mcu->DA_SetValue(a, wordAt(at + 1));
        mcu->DA_SetValue(b, wordAt(at + 3));
        for (int m = 0; m < m_measurements; ++m) {
            // The stop flag is looked at after measure(), so the measurement in progress still
            // delivers its record.
            if (!measure(a, b, kScanFlashes, m_tag) || stopRequested())
                return;
            Clock::sleep(kScanPauseMs);
        }
    }
}

SettingMeasureThread::SettingMeasureThread(QByteArray cmd, unsigned char tag, int pauseMs)
    : EngineeringMeasureThread(std::move(cmd)), m_tag(tag), m_pauseMs(pauseMs)
{
}

void SettingMeasureThread::run()
{
    // Guarantees that offsets 0 to 8 exist, so no setting below is a 0 filled in by byteAt().
    if (m_cmd.size() < kCommandSize)
        return;
    const unsigned char a = byteAt(1);
    const unsigned char b = byteAt(4);
    McuCtl* mcu = McuCtl::Instance();
    mcu->DA_SetValue(a, wordAt(2));
    mcu->DA_SetValue(b, wordAt(5));
    const int measurements = byteAt(8);
    for (int m = 0; m < measurements; ++m) {
        if (!measure(a, b, byteAt(7), m_tag))
            return;
        if (m_pauseMs > 0)
            Clock::sleep(m_pauseMs);
    }
}
