/*
 * Reads the FPGA's sample counter and sample blocks through SPIdataThread and reduces each block
 * to its largest value. Read_count() polls the counter until the wanted samples are in; if they do
 * not come, it builds a notice and hands it to the registered link, or records it when there is
 * none. The block readers leave their last block of each channel in ch1Block and ch2Block. The
 * link and the recorded notices share one mutex.
 */
#include "collectctl.h"

#include "common/processinstance.h"
#include "fpgaregisters.h"
#include "spidatathread.h"

#include "common/legacydatastream.h"
#include "platform/clock.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

namespace {

constexpr int kCountPolls = 100;
constexpr int kCountPauseMs = 10;

QMutex& linkMutex()
{
    // A function-local static is built on first use, so the lock is ready even for a call made
    // during static initialisation elsewhere.
    static QMutex mutex;
    return mutex;
}

CollectCtl::EngineeringLink& engineeringLink()
{
    static CollectCtl::EngineeringLink link;
    return link;
}

QList<QByteArray>& recorded()
{
    static QList<QByteArray> notices;
    return notices;
}

} // namespace

void CollectCtl::setEngineeringLink(const EngineeringLink& link)
{
    QMutexLocker lock(&linkMutex());
    engineeringLink() = link;
}

QList<QByteArray> CollectCtl::recordedNotices()
{
    QMutexLocker lock(&linkMutex());
    return recorded();
}

QByteArray CollectCtl::countErrorNotice(unsigned char code, const QString& clientId)
{
    QByteArray payload;
    LegacyDataStream stream(&payload, QIODevice::WriteOnly);
    QByteArray opcode;
    // The zero is appended as a char and so counts as content: the opcode is always two bytes
    // long.
    opcode.append(static_cast<char>(code)).append('\0');
    stream << opcode << clientId;
    return payload;
}

// The connection's own calls run outside the lock, so that they may come
// back here (register or drop the connection) without a deadlock.
void CollectCtl::publishCountError(unsigned char code)
{
    EngineeringLink link;
    {
        QMutexLocker lock(&linkMutex());
        link = engineeringLink();
    }
    // With no link registered the client id is empty, and the notice is still built and recorded
    // below.
    const QString clientId = link.clientId ? link.clientId() : QString();
    const QByteArray payload = countErrorNotice(code, clientId);
    if (link.publish) {
        link.publish(payload);
        return;
    }
    QMutexLocker lock(&linkMutex());
    recorded().append(payload);
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<CollectCtl> s_instance{&CollectCtl::resetInstanceForTest};

} // namespace

CollectCtl* CollectCtl::Instance()
{
    return s_instance.get([] { return new CollectCtl; });
}

void CollectCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

CollectCtl::CollectCtl() : spi(SPIdataThread::Instance()) {}

unsigned CollectCtl::ReadRAM_CurrCount(int count)
{
    return spi->readValue(Fpga::SampleCounter, count);
}

unsigned CollectCtl::countAfter(const QVector<SPIdataThread::TimedWrite>& writes, int count)
{
    unsigned char word[4];
    SPIdataThread::ulong2array(Fpga::word(Fpga::ReadWord, Fpga::SampleCounter), word);
    QVector<unsigned char> reply;
    spi->writeSequenceThenRead(writes, word, reply, count);
    // The count comes high byte first: 0x01, 0x2C gives 300. A reply shorter than two bytes counts
    // as no samples.
    return reply.size() < 2 ? 0 : static_cast<quint16>(reply.at(0) << 8 | reply.at(1));
}

bool CollectCtl::Read_count(int rounds, unsigned char code)
{
    // Three rounds wait for a counter of at least 300.
    const unsigned target = static_cast<unsigned>(rounds * Fpga::kBlockSamples);
    for (int i = 0; i < kCountPolls; ++i) {
        if (ReadRAM_CurrCount(static_cast<int>(target)) >= target)
            return true;
        // No pause after the last look: 100 looks have 99 pauses of 10 ms between them, 990 ms in
        // all, plus the transfers.
        if (i + 1 < kCountPolls)
            Clock::sleep(kCountPauseMs);
    }
    qDebug() << "count error";
    publishCountError(code);
    return false;
}

void CollectCtl::readBlock(unsigned char addressRegister, unsigned char dataRegister,
                           unsigned char block, QVector<unsigned short>& out)
{
    // Sample addresses start at 1: block 0 begins at 1, block 2 at 201, and the highest block,
    // 255, at 25501, which still fits 16 bits.
    const auto first = static_cast<unsigned short>(block * Fpga::kBlockSamples + 1);
    out = spi->readAddressedRun(addressRegister, first, Fpga::kBlockSamples, dataRegister);
}

namespace {

SPIdataThread::AddressedRun blockRun(unsigned char addressRegister, unsigned char dataRegister,
                                     unsigned char block)
{
    // Must use the same start address as readBlock(), or readMaxima() and the single reads would
    // disagree.
    return {addressRegister, static_cast<unsigned short>(block * Fpga::kBlockSamples + 1),
            Fpga::kBlockSamples, dataRegister};
}

unsigned short largest(const QVector<unsigned short>& samples)
{
    // The empty check comes first because max_element() would return end(), which must not be
    // dereferenced.
    return samples.isEmpty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

} // namespace

QVector<CollectCtl::BlockMaxima> CollectCtl::readMaxima(const QVector<unsigned char>& blocks)
{
    QVector<SPIdataThread::AddressedRun> runs;
    runs.reserve(2 * blocks.size());
    for (unsigned char block : blocks) {
        // Each block adds two runs, channel 1 and then channel 2, so block i's results are found
        // at 2i and 2i + 1 below. The order of these two lines is part of that indexing.
        runs.append(blockRun(Fpga::Channel1Address, Fpga::Channel1Data, block));
        runs.append(blockRun(Fpga::Channel2Address, Fpga::Channel2Data, block));
    }
    const QVector<QVector<quint16>> read = spi->readAddressedRuns(runs);
    QVector<BlockMaxima> maxima;
    maxima.reserve(blocks.size());
    for (int i = 0; i < blocks.size(); ++i)
        maxima.append({largest(read.at(2 * i)), largest(read.at(2 * i + 1))});
    if (!blocks.isEmpty()) {
        // As the last ReadAD1Max_FPGA() and ReadAD2Max_FPGA() leave them.
        ch1Block = read.at(read.size() - 2);
        ch2Block = read.last();
        // The maxima are already taken; sorting only brings the cached blocks into the ascending
        // order that the single reads leave.
        std::sort(ch1Block.begin(), ch1Block.end());
        std::sort(ch2Block.begin(), ch2Block.end());
    }
    return maxima;
}

void CollectCtl::Read_CHANNEL1_AD(const unsigned char& block, QVector<unsigned short>& out)
{
    readBlock(Fpga::Channel1Address, Fpga::Channel1Data, block, out);
    // Cached in sample order here, whereas ReadAD1Max_FPGA() sorts the cached copy afterwards.
    // What channel1Block() returns therefore depends on which of the two ran last.
    ch1Block = out;
}

void CollectCtl::Read_CHANNEL2_AD(const unsigned char& block, QVector<unsigned short>& out)
{
    readBlock(Fpga::Channel2Address, Fpga::Channel2Data, block, out);
    ch2Block = out;
}

unsigned short CollectCtl::ReadAD1Max_FPGA(const unsigned char& block)
{
    QVector<unsigned short> samples;
    Read_CHANNEL1_AD(block, samples);
    // Sorts the member and not the local copy, so the last element is the largest and
    // channel1Block() is ascending after this call.
    std::sort(ch1Block.begin(), ch1Block.end());
    return ch1Block.isEmpty() ? 0 : ch1Block.last();
}

unsigned short CollectCtl::ReadAD2Max_FPGA(const unsigned char& block)
{
    QVector<unsigned short> samples;
    Read_CHANNEL2_AD(block, samples);
    std::sort(ch2Block.begin(), ch2Block.end());
    // An empty block gives 0, which a caller cannot tell from a block whose samples are all 0.
    return ch2Block.isEmpty() ? 0 : ch2Block.last();
}
