/*
 * Runs the photometer commands one at a time, blocking the caller until the reply is ready. The
 * usual path sets the DA gains, loads the flash table, fires, waits for the samples, then reads
 * values per block into one record. The order matters, because the readings belong to the gains
 * and table in force when the lamp fires. Nothing is kept between commands except the reply
 * function.
 */
#include "factory/engineeringmeasure.h"

#include "factory/engineeringhardware.h"
#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"

#include <QVector>

using EngineeringRecords::byteAt;
using EngineeringRecords::tagged;
using EngineeringRecords::word;

namespace {

constexpr unsigned char kHole = EngineeringHardware::kHole;
// The loop index serves as flash-table wavelength and as DA channel, so channels 0 to 8 are
// covered and 9 to 11 stay untouched.
constexpr int kWavelengths = 9;
// Both the number of flashes per wavelength and the divisor of the average in setdark().
constexpr int kDarkFlashes = 10;
// The DA test reads the AD RAM after a fixed pause instead of counting samples.
constexpr int kDaTestWaitMs = 1000;

} // namespace

EngineeringMeasure::EngineeringMeasure(EngineeringReply reply) : m_reply(std::move(reply)) {}

QList<EngineeringCommand> EngineeringMeasure::commands()
{
    return {
        {0x27, 2, [this](const QByteArray& payload) { Read_AD(payload); }},
        {0x29, 10, [this](const QByteArray& payload) { setdark(payload); }},
        {0x46, 8, [this](const QByteArray& payload) { StrayLightTest(payload); }},
        {0x47, 8, [this](const QByteArray& payload) { LinearTest(payload); }},
        {0x48, 8, [this](const QByteArray& payload) { AccrTest(payload); }},
        {0x57, 5, [this](const QByteArray& payload) { DATest(payload); }},
        {0x58, 1, [this](const QByteArray&) { ForceCollectdark(); }},
    };
}

void EngineeringMeasure::StrayLightTest(const QByteArray& payload)
{
    peakTest(payload, 0x46);
}

void EngineeringMeasure::LinearTest(const QByteArray& payload)
{
    peakTest(payload, 0x47);
}

void EngineeringMeasure::AccrTest(const QByteArray& payload)
{
    peakTest(payload, 0x48);
}

// Collects once per wavelength without firing the lamp: the table is loaded, but
// XENONFlash_Force() is not called. The reply is the tag and 9 pairs of low bytes, 19 bytes in
// all.
void EngineeringMeasure::ForceCollectdark()
{
    CollectCtl* collect = CollectCtl::Instance();
    QByteArray record = tagged(0x58);
    for (int i = 0; i < kWavelengths; ++i) {
        const auto wl = static_cast<unsigned char>(i);
        XenonFlashCtl::Instance()->XENONFlash_Core(kHole, wl, wl, 1);
        McuCtl::Instance()->ForceCollect();
        record.append(static_cast<char>(collect->ReadAD1Max_FPGA(0) & 0xFF));
        record.append(static_cast<char>(collect->ReadAD2Max_FPGA(0) & 0xFF));
    }
    m_reply(record);
}

void EngineeringMeasure::setdark(const QByteArray& payload)
{
    CollectCtl* collect = CollectCtl::Instance();
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    QByteArray record = tagged(0x2A);
    for (int i = 0; i < kWavelengths; ++i) {
        const auto wl = static_cast<unsigned char>(i);
        // Byte 0 is the opcode, so the gain of channel i is byte i + 1; the 10 bytes the command
        // table demands cover all nine.
        EngineeringHardware::setGain(i, byteAt(payload, i + 1));
        flash->XENONFlash_Core(kHole, wl, wl, kDarkFlashes);
        flash->XENONFlash_Force();
        // A timeout at one wavelength drops the whole record, including the pairs already
        // measured. Gains set so far stay set.
        if (!collect->Read_count(kDarkFlashes, 0x2A))
            return;
        int sum1 = 0;
        int sum2 = 0;
        for (int b = 0; b < kDarkFlashes; ++b) {
            sum1 += collect->ReadAD1Max_FPGA(static_cast<unsigned char>(b));
            sum2 += collect->ReadAD2Max_FPGA(static_cast<unsigned char>(b));
        }
        // Whole-number average: a sum of 1234 over 10 flashes gives 123, sent as one byte.
        record.append(static_cast<char>((sum1 / kDarkFlashes) & 0xFF));
        record.append(static_cast<char>((sum2 / kDarkFlashes) & 0xFF));
    }
    m_reply(record);
}

// Stray light, linearity and accuracy: one procedure under three tags.
void EngineeringMeasure::peakTest(const QByteArray& payload, unsigned char tag)
{
    // Bytes 1 to 3 are the first channel and its value, 4 to 6 the second, 7 the number of blocks.
    // The bytes 01 0F A0 thus set channel 1 to 4000. If both channels are the same, the second
    // value stands.
    const int blocks = byteAt(payload, 7);
    EngineeringHardware::setGain(byteAt(payload, 1), word(payload, 2));
    EngineeringHardware::setGain(byteAt(payload, 4), word(payload, 5));
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(kHole, byteAt(payload, 1), byteAt(payload, 4),
                           static_cast<unsigned char>(blocks));
    flash->XENONFlash_Force();
    CollectCtl* collect = CollectCtl::Instance();
    if (!collect->Read_count(blocks, tag))
        return;
    QByteArray record = tagged(tag);
    // Adds 4 bytes per block, so 20 blocks make a record of 81 bytes with the tag.
    for (int b = 0; b < blocks; ++b) {
        record += EngineeringRecords::s16(collect->ReadAD1Max_FPGA(static_cast<unsigned char>(b)));
        record += EngineeringRecords::s16(collect->ReadAD2Max_FPGA(static_cast<unsigned char>(b)));
    }
    m_reply(record);
}

void EngineeringMeasure::DATest(const QByteArray& payload)
{
    const int blocks = byteAt(payload, 4);
    EngineeringHardware::setGain(byteAt(payload, 1), word(payload, 2));
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    // The single channel fills both wavelength places, and only the first AD maximum is reported,
    // as 2 bytes per block.
    flash->XENONFlash_Core(kHole, byteAt(payload, 1), byteAt(payload, 1),
                           static_cast<unsigned char>(blocks));
    flash->XENONFlash_Force();
    Clock::sleep(kDaTestWaitMs);
    QByteArray record = tagged(0x57);
    for (int b = 0; b < blocks; ++b)
        record += EngineeringRecords::u16(
            CollectCtl::Instance()->ReadAD1Max_FPGA(static_cast<unsigned char>(b)));
    m_reply(record);
}

void EngineeringMeasure::Read_AD(const QByteArray& payload)
{
    const int blocks = byteAt(payload, 1);
    CollectCtl* collect = CollectCtl::Instance();
    // Fires no flash itself: it reads the blocks an earlier command had collected. The request is
    // 0x27, while the reply and the timeout answer use 0x28.
    if (!collect->Read_count(blocks, 0x28))
        return;
    QByteArray record = tagged(0x28);
    for (int b = 0; b < blocks; ++b) {
        // New lists for each block, so samples of one block cannot carry over into the next.
        QVector<unsigned short> ad1;
        QVector<unsigned short> ad2;
        collect->Read_CHANNEL1_AD(static_cast<unsigned char>(b), ad1);
        collect->Read_CHANNEL2_AD(static_cast<unsigned char>(b), ad2);
        // Samples go out in pairs, first channel then second; the longer list is cut to the length
        // of the shorter.
        for (int i = 0; i < ad1.size() && i < ad2.size(); ++i)
            record += EngineeringRecords::u16(ad1.at(i)) + EngineeringRecords::u16(ad2.at(i));
    }
    m_reply(record);
}
