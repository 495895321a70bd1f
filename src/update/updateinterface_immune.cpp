/*
 * Flattens a HEX file into a firmware image and sends it to the immune module, one frame per
 * request. The installer sets firmwareImage, blockIndex and immuneStage before the first
 * sendstm32next; further calls come from the module's signals. Stage 0 sends the blocks and then
 * an info frame, stage 1 sends the finish frame, and stage 2 ignores further requests. The last
 * frame stays in frameBuffer, so that it can be sent again.
 */
#include "updateinterface.h"

#include "config/updatesoftconfiguration.h"
#include "instrument/immunecomdata.h"
#include "platform/systemcommand.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

constexpr int kBlockSize = 256;
constexpr quint32 kImageBase = 0x00100000;
constexpr quint32 kImageInfo = 0x00180014;
constexpr quint32 kLastAddressBias = 0x000FFFFF;
constexpr quint16 kFinishValue = 3;
constexpr quint8 kLoaderAddress = 0x04;
constexpr quint8 kDataCommand = 0x01;
constexpr quint8 kFinishCommand = 0x0B;

// The digits of a HEX line as bytes; a non-digit or a lone digit ends it.
QByteArray recordBytes(const QByteArray& line)
{
    // "100A3G" gives 0x10 and 0x0A and stops at "3G". Spaces are skipped between pairs, not inside
    // one.
    QByteArray bytes;
    int i = 0;
    while (i < line.size()) {
        if (line.at(i) == ' ') {
            ++i;
            continue;
        }
        if (i + 1 >= line.size())
            break;
        const int high = updateInterface::ConverHexChar(line.at(i));
        const int low = updateInterface::ConverHexChar(line.at(i + 1));
        if (high == 0xFF || low == 0xFF)
            break;
        bytes.append(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return bytes;
}

// Reads two digits as hex: version 3.14 arrives as "314", giving 0x31 at 0 and 0x04 at 2. Missing
// digits give 0.
quint8 versionByte(const QString& digits, int at)
{
    bool ok = false;
    const int value = digits.mid(at, 2).toInt(&ok, 16);
    return ok ? static_cast<quint8>(value) : 0;
}

} // namespace

int updateInterface::ConverHexChar(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0xFF;
}

QByteArray updateInterface::immuneImage(const QByteArray& hexText)
{
    // A record is count, two address bytes, type, data and checksum; type 0 holds data. Addresses
    // are not used: data is joined in file order, so the records must be contiguous and ascending.
    QByteArray image;
    for (QByteArray line : hexText.split('\n')) {
        line = line.trimmed();
        if (!line.startsWith(':'))
            continue;
        const QByteArray record = recordBytes(line.mid(1));
        if (record.size() < 4)
            continue;
        const int count = static_cast<quint8>(record.at(0));
        if (record.at(3) != 0 || count == 0)
            continue;
        if (record.size() < 4 + count) {
            qWarning() << "HEX record shorter than its count:" << line;
            return QByteArray();
        }
        image.append(record.mid(4, count));
    }
    if (image.isEmpty())
        return image;
    // 300 bytes grow to 513: two full blocks and one 0xFF more, which the block count leaves out
    // but the info frame's size includes.
    if (image.size() % kBlockSize != 0)
        image.append(QByteArray((image.size() / kBlockSize + 1) * kBlockSize + 1 - image.size(),
                                char(0xFF)));
    return image;
}

bool updateInterface::sendImmuneFrame()
{
    ImmuneComdata* link = ImmuneComdata::Instance();
    if (!link->isOpen()) {
        emit Signals_STM32comclose();
        return false;
    }
    link->writeMyCom(frameBuffer.data());
    return true;
}

void updateInterface::sendstm32next()
{
    if (immuneStage == 2)
        return;
    frameBuffer.buffer().clear();
    // Clearing the array does not move the write position; without the seek the frame would start
    // after a gap.
    frameBuffer.seek(0);
    const int blocks = firmwareImage.size() / kBlockSize;
    // Block 3 goes to 0x00100300. The index moves on only after a send, so on a closed link the
    // next request builds the same block again.
    if (immuneStage == 0 && blockIndex < blocks) {
        frameStream << kLoaderAddress << quint8(0) << kDataCommand
                    << quint32(kImageBase + kBlockSize * blockIndex);
        frameStream.writeRawData(firmwareImage.constData() + kBlockSize * blockIndex, kBlockSize);
        if (sendImmuneFrame())
            ++blockIndex;
        return;
    }
    if (immuneStage == 0) {
        const QString digits = UpdateSoftConfiguration()
                                   .getValue(QStringLiteral("Corvianta1"), QStringLiteral("STM32"),
                                             QStringLiteral("version"))
                                   .remove(QLatin1Char('.'));
        // Base plus size minus one gives the last address: 512 bytes end at 0x001001FF.
        frameStream << kLoaderAddress << quint8(0) << kDataCommand << kImageInfo << kImageBase
                    << quint32(firmwareImage.size() + kLastAddressBias) << versionByte(digits, 0)
                    << versionByte(digits, 2);
        if (sendImmuneFrame())
            immuneStage = 1;
        return;
    }
    frameStream << kLoaderAddress << quint8(0) << kFinishCommand << kFinishValue;
    const bool sent = sendImmuneFrame();
    // Set before either outcome, so later requests do nothing. The old image is deleted only once
    // the finish frame is handed over; until then failImmune can restore it.
    immuneStage = 2;
    if (!sent) {
        failImmune();
        return;
    }
    QFile::remove(QStringLiteral("Corvianta_STM32_old.hex"));
    QFile::remove(QStringLiteral("Corvianta_STM32.7z"));
    SystemCommand::execute(QStringLiteral("chmod"),
                           {QStringLiteral("555"), QStringLiteral("Corvianta_STM32.hex")});
    emit Signals_updateSuccessed(UPDATE_STM32);
}

void updateInterface::sendstm32again()
{
    if (immuneStage != 2)
        sendImmuneFrame();
}
