/*
 * Flashes the main board row by row through its loader and clocks the FPGA image out over GPIO
 * pins. Update606() loads the HEX file into a table of rows and sends the start frame; from then
 * on each getfinsh() poll reads the link's reply and answers it with the next frame. flashStage is
 * 0 during the handshake and 1 for the rows, while rowData and rowAddress keep the row in hand for
 * a resend. UpdateFPGA() shares none of this state and blocks until the load is over.
 */
#include "updatehardware.h"

#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "config/mem_cmemrow.h"
#include "instrument/comdata.h"
#include "platform/clock.h"
#include "platform/gpiodevice.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Has to match the size of rowData, since getdata() fills that array by this count.
constexpr int kRowEntries = 2048;
constexpr int kChunkBytes = 10240;
constexpr int kConfigSettleUs = 230;
constexpr int kLoadSettleMs = 1000;
constexpr int kDonePulseMs = 3;
// What the loader takes at most to answer one frame.
constexpr int kLoaderAnswerMs = 1000;

enum Pin
{
    ConfigDone = 2,
    ConfigStart = 3,
    Clock_ = 4,
    Data = 5
};

// One memory area cut into rows numbered from 0. The rows of all areas add up to 96 + 8 + 1 = 105,
// which has to stay equal to kRows because sendnext() compares its index with that.
struct RowRegion
{
    mem_cMemRow::eType type;
    unsigned int base;
    int rows;
};

// Program memory, EEPROM and the configuration words, in the order every
// byte is offered to the rows.
constexpr RowRegion kRegions[] = {{mem_cMemRow::Region0, 0x000000, 96},
                                  {mem_cMemRow::Region1, 0xFFE000, 8},
                                  {mem_cMemRow::Region2, 0x1F00000, 1}};

const QByteArray kEndFrame = QByteArray::fromHex("fc00070100f8000000f9");

QByteArray twoBytes(int value)
{
    QByteArray bytes;
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
    bytes.append(static_cast<char>(value & 0xFF));
    return bytes;
}

void sleepMicroseconds(int us)
{
    // Rounding up keeps a short wait from vanishing at a fast time scale: 230 us at scale 0.001 is
    // 0.23 and becomes 1 us.
    QThread::usleep(static_cast<unsigned long>(std::ceil(us * Clock::timeScale())));
}

} // namespace

UpdateHardWare::UpdateHardWare() : comdata(Comdata::Instance())
{
    Init_606();
}

UpdateHardWare::~UpdateHardWare() = default;

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<UpdateHardWare> s_instance{&UpdateHardWare::resetInstanceForTest};

} // namespace

UpdateHardWare* UpdateHardWare::Instance()
{
    return s_instance.get([] { return new UpdateHardWare; });
}

void UpdateHardWare::resetInstanceForTest()
{
    delete s_instance.take();
}

quint32 UpdateHardWare::Getval(int pin, int level)
{
    return static_cast<quint32>(pin) | (level ? GpioDevice::kHigh : 0U);
}

void UpdateHardWare::Init_606()
{
    startFrame = QByteArray::fromHex("f03cc3");
    handFrame = QByteArray::fromHex("f1c33c");
    dataFrameHeader = QByteArray::fromHex("fc01");
}

void UpdateHardWare::releaseRows()
{
    rowTable.clear();
}

// A flash starts from the beginning: an "again" during its handshake
// resends its own start frame, not a row of an earlier flash.
void UpdateHardWare::Update606()
{
    comdata = Comdata::Instance();
    flashStage = 0;
    handCount = 0;
    rowIndex = 0;
    flashStatus = QStringLiteral("reset");
    // Started before the file is read: when readfile() fails no frame goes out, and with no reply
    // coming the polls still end in "failed" after the silence limit.
    sinceSent.start();
    if (readfile())
        sendupdate();
}

bool UpdateHardWare::readfile()
{
    QFile file(QStringLiteral("Corvianta_606.hex"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot open Corvianta_606.hex";
        return false;
    }
    rowTable.clear();
    for (const RowRegion& region : kRegions) {
        for (int row = 0; row < region.rows; ++row)
            rowTable.push_back(std::make_unique<mem_cMemRow>(region.type, region.base, row));
    }
    unsigned int extended = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        unsigned int count = 0, address = 0, type = 0;
        // A record is ":", two digits of count, four of address and two of type, so its data
        // starts at character 9; a shorter or unreadable line is skipped. ":10010000" gives count
        // 16, address 0x0100 and type 0.
        if (line.size() < 9 ||
            std::sscanf(line.constData() + 1, "%2x%4x%2x", &count, &address, &type) != 3)
            continue;
        if (type == 0) {
            // The second test wants both digits of a byte on the line, so a record cut short
            // stores only its whole bytes.
            for (unsigned int i = 0; i < count && 9 + 2 * i + 1 < unsigned(line.size()); ++i) {
                const unsigned int at = address + extended + i;
                const char* text = line.constData() + 9 + 2 * i;
                bool stored = false;
                for (auto& row : rowTable) {
                    if ((stored = row->InsertData(at, text)))
                        break;
                }
                if (!stored)
                    qWarning() << QString::asprintf("Bad Hex file: 0x%xAddress out of range\n", at);
            }
        } else if (type == 4) {
            unsigned int high = 0;
            // These are the upper 16 bits for the data records that follow: "01F0" makes
            // 0x1F00000, the base of the third region.
            if (std::sscanf(line.constData() + 9, "%4x", &high) == 1)
                extended = high << 16;
        } else if (type != 1) {
            qWarning() << "Unknown hex record type" << type;
        }
    }
    return true;
}

void UpdateHardWare::sendFramed(const QByteArray& payload)
{
    QThread::msleep(1);
    QByteArray bytes = payload;
    comdata->writeMyCom(bytes);
}

void UpdateHardWare::sendRaw(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    comdata->writeMyCom_updateHardware(copy);
}

void UpdateHardWare::sendupdate()
{
    Init_606();
    sinceSent.start();
    sendFramed(startFrame);
}

// The silence is counted in time from the last frame sent, not in polls: a
// loaded host stretches the polls and the reply trip alike. Its scaled length
// keeps the room a reply trip needs at a fast time scale; at scale 1 it is the
// nominal silence.
int UpdateHardWare::silenceLimitMs()
{
    return Clock::scaled(kLoaderSilenceMs) + Clock::replyWait(kLoaderAnswerMs) -
           Clock::scaled(kLoaderAnswerMs);
}

QString UpdateHardWare::getfinsh()
{
    flashStatus = QStringLiteral("reset");
    const QString reply = comdata->command_back();
    if (reply == QLatin1String("next")) {
        sendnext();
    } else if (reply == QLatin1String("again")) {
        sendagain();
    } else if (reply == QLatin1String("hand")) {
        sendhand();
    } else if (reply == QLatin1String("finshed")) {
        flashStatus = QStringLiteral("success");
        releaseRows();
    } else if (reply == QLatin1String("failed")) {
        flashStatus = QStringLiteral("failed");
        releaseRows();
    } else if (sinceSent.elapsed() >= silenceLimitMs()) {
        flashStatus = QStringLiteral("failed");
        releaseRows();
    }
    return flashStatus;
}

void UpdateHardWare::getdata()
{
    const mem_cMemRow& row = *rowTable.at(static_cast<size_t>(rowIndex));
    emptyCount = 0;
    for (int i = 0; i < kRowEntries; ++i) {
        rowData[static_cast<size_t>(i)] = row.getData(i);
        if (rowData[static_cast<size_t>(i)] == mem_cMemRow::kUntouched)
            ++emptyCount;
    }
    rowAddress = row.getAddress() / 2;
}

// Moves rowIndex to the first row from `from` on that the HEX file wrote.
bool UpdateHardWare::selectRow(int from)
{
    for (rowIndex = from; rowIndex < static_cast<int>(rowTable.size()); ++rowIndex) {
        getdata();
        if (emptyCount != kRowEntries)
            return true;
    }
    return false;
}

void UpdateHardWare::sendhand()
{
    sinceSent.start();
    // The first three "hand" replies are each answered with the hand frame; the fourth opens the
    // row stage and sends the first written row without waiting for a "next".
    if (handCount < 3) {
        Init_606();
        sendFramed(handFrame);
        rowIndex = 0;
        ++handCount;
        return;
    }
    flashStage = 1;
    if (selectRow(rowIndex))
        setdata();
    handCount = 0;
}

void UpdateHardWare::sendnext()
{
    if (flashStage != 1)
        return;
    ++rowIndex;
    // selectRow() leaves rowIndex at 105 when no written row remains, and the end frame goes out;
    // a further "next" makes it 106 and stops here instead of sending that frame twice.
    if (rowIndex > kRows)
        return;
    if (rowIndex < kRows && selectRow(rowIndex))
        setdata();
    else
        sendRaw(kEndFrame);
}

// In the row stage rowData and rowAddress still hold what getdata() read last, so the same frame
// is built again without touching the table; before that stage the start frame is repeated.
void UpdateHardWare::sendagain()
{
    if (flashStage == 0)
        sendupdate();
    else
        setdata();
}

// The 16-bit sum of all bytes but the first, high byte first, wrapping at 65536. For the bytes fc
// 01 00 f8 00 00 of the end frame it is 0x01 + 0xF8 = 0x00F9.
QByteArray UpdateHardWare::getverification(const QByteArray& bytes)
{
    quint16 sum = 0;
    for (int i = 1; i < bytes.size(); ++i)
        sum = static_cast<quint16>(sum + static_cast<quint8>(bytes.at(i)));
    return twoBytes(sum);
}

QByteArray UpdateHardWare::getframe(const QByteArray& bytes)
{
    const int length = bytes.size() - 1;
    return twoBytes(length);
}

QByteArray UpdateHardWare::dataFrame(quint32 address, const std::array<quint16, 2048>& data)
{
    QByteArray frame = QByteArray::fromHex("fc01");
    for (int shift : {24, 16, 8, 0})
        frame.append(static_cast<char>((address >> shift) & 0xFF));
    for (quint16 entry : data)
        frame.append(static_cast<char>(entry & 0xFF));
    frame.append(getverification(frame));
    // The length goes in last, behind the leading fc, so the checksum does not cover it. It counts
    // the bytes after fc before the insertion: 1 + 4 + 2048 + 2 = 2055, sent as 08 07, which makes
    // a frame of 2058 bytes.
    frame.insert(1, getframe(frame));
    return frame;
}

QByteArray UpdateHardWare::endFrame()
{
    return kEndFrame;
}

void UpdateHardWare::setdata()
{
    sinceSent.start();
    Init_606();
    const QByteArray frame = dataFrame(rowAddress, rowData);
    QThread::msleep(1);
    sendRaw(frame);
}

UpdateHardWare::FpgaImage UpdateHardWare::fpgaImage(int variant)
{
    if (variant == 2)
        return {QStringLiteral("Corvianta_FPGA.bit"), QStringLiteral("Corvianta_FPGA_old.bit"),
                true};
    return {QStringLiteral("Corvianta_FPGA.rbf"), QStringLiteral("Corvianta_FPGA_old.rbf"), false};
}

bool UpdateHardWare::UpdateFPGA()
{
    const FpgaImage fpga = fpgaImage(DeviceSettingIni::Instance()->getFPGA());
    QFile image(SystemPaths::map(QStringLiteral("./") + fpga.file));
    if (!image.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("cannot open %1").arg(fpga.file);
        return false;
    }
    const std::unique_ptr<GpioDevice> gpio = GpioDevice::open();
    if (!gpio) {
        qWarning() << "cannot open /dev/gpio";
        return false;
    }
    bool written = gpio->setPin(ConfigStart, true);
    Clock::sleep(1);
    // setPin() stands before && so that it runs even after a refused write: the sequence is
    // carried through and the refusal is kept for the return value.
    written = gpio->setPin(ConfigStart, false) && written;
    Clock::sleep(1);
    written = gpio->setPin(ConfigStart, true) && written;
    sleepMicroseconds(kConfigSettleUs);
    // Whole chunks are clocked; the part of the last one beyond the image is
    // all ones, which the configuration ignores after the image's own bits.
    QByteArray chunk(kChunkBytes, char(0xFF));
    while (!image.atEnd()) {
        const qint64 read = image.read(chunk.data(), kChunkBytes);
        if (read <= 0)
            break;
        // The buffer still holds the previous chunk beyond the bytes just read. An image of 25000
        // bytes takes two full chunks and a third with 4520 bytes of its own and 5720 of 0xFF.
        std::fill(chunk.begin() + read, chunk.end(), char(0xFF));
        for (char byte : chunk) {
            for (int i = 0; i < 8; ++i) {
                const int bit = fpga.msbFirst ? 7 - i : i;
                // Data is set before the clock falls and keeps its level while the clock rises, so
                // it is steady at the rising edge. Byte 0x01 puts its single one last with
                // msbFirst and first without.
                written = gpio->setPin(Data, (static_cast<quint8>(byte) >> bit) & 1) && written;
                written = gpio->setPin(Clock_, false) && written;
                written = gpio->setPin(Clock_, true) && written;
            }
        }
    }
    Clock::sleep(kLoadSettleMs);
    written = gpio->setPin(ConfigDone, true) && written;
    Clock::sleep(1);
    written = gpio->setPin(ConfigDone, false) && written;
    Clock::sleep(kDonePulseMs);
    written = gpio->setPin(ConfigDone, true) && written;
    if (!written)
        qWarning() << "the GPIO driver refused a pin write";
    return written;
}
