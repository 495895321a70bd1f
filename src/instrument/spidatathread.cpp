/*
 * Exchanges four-byte register words with the FPGA, singly or as whole sequences where the device
 * can batch them. Reads are judged by replyAccepted() and repeated up to three transfers in all;
 * the batched paths count their own transfer as the first try. spimutex covers a read transfer,
 * while pairMutex keeps an address write and the read that depends on it together. Where both are
 * needed, pairMutex is taken first, and spimutex must be free again before readSPI() is called.
 */
#include "spidatathread.h"

#include "common/processinstance.h"
#include "platform/clock.h"
#include "platform/spidevice.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr int kSpiMode = 0;
constexpr int kSpiBits = 8;
constexpr int kSpiSpeed = 500000;
constexpr int kReadTries = 3;
constexpr quint16 kEchoPattern = 0x01F3;
constexpr double kEchoPauseUs = 100.0;

// The bytes 0x01 and 0xF3 give 0x01F3, which is 499. A reply shorter than two bytes counts as 0,
// the same value as a failed transfer.
quint16 replyValue(const QVector<unsigned char>& reply)
{
    return reply.size() < 2 ? 0 : static_cast<quint16>(reply.at(0) << 8 | reply.at(1));
}

} // namespace

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<SPIdataThread> s_instance{&SPIdataThread::resetInstanceForTest};

} // namespace

SPIdataThread* SPIdataThread::Instance()
{
    return s_instance.get([] {
        auto* object = new SPIdataThread;
        // A failed open still yields an instance. Its descriptor stays null, so writes return
        // false and reads give [0, 0].
        object->startspi();
        return object;
    });
}

void SPIdataThread::resetInstanceForTest()
{
    delete s_instance.take();
}

SPIdataThread::SPIdataThread() = default;
SPIdataThread::~SPIdataThread() = default;

bool SPIdataThread::startspi()
{
    descriptor = SpiDevice::open(QString::fromLatin1(kDevicePath), kSpiMode, kSpiBits, kSpiSpeed);
    if (!descriptor) {
        qDebug() << "cannot open /dev/spidev3.0";
        return false;
    }
    return true;
}

bool SPIdataThread::ulong2array(unsigned long word, unsigned char (&out)[4])
{
    // 0x12345678 becomes 12 34 56 78; where unsigned long is wider than 32 bits, the upper bits
    // are dropped.
    out[0] = static_cast<unsigned char>(word >> 24);
    out[1] = static_cast<unsigned char>(word >> 16);
    out[2] = static_cast<unsigned char>(word >> 8);
    out[3] = static_cast<unsigned char>(word);
    return true;
}

bool SPIdataThread::writeMySPI(const unsigned char* word)
{
    const QByteArray tx(reinterpret_cast<const char*>(word), 4);
    // The null test comes first, so a link that never opened takes the same failure path as a
    // failed transfer.
    const bool ok = descriptor && descriptor->transfer(tx, nullptr);
    result = ok ? tx.size() : -1;
    if (!ok)
        qDebug() << "SPI write error";
    return ok;
}

namespace {

QVector<SpiDevice::Step> stepsOf(const QVector<SPIdataThread::TimedWrite>& writes)
{
    QVector<SpiDevice::Step> steps;
    // One place more than the writes need, for the read that writeSequenceThenRead() appends.
    steps.reserve(writes.size() + 1);
    for (const SPIdataThread::TimedWrite& write : writes) {
        unsigned char word[4];
        SPIdataThread::ulong2array(write.word, word);
        // The bytes are copied into the step, as the local word ends with this pass of the loop.
        steps.append(
            {QByteArray(reinterpret_cast<const char*>(word), 4), false, write.pauseAfterMs});
    }
    return steps;
}

} // namespace

bool SPIdataThread::writeSequence(const QVector<TimedWrite>& writes)
{
    unsigned char word[4];
    if (!descriptor || !descriptor->batchesSteps()) {
        // Each write overwrites this, so only the last one counts; an empty list returns false.
        bool ok = false;
        for (const TimedWrite& write : writes) {
            ulong2array(write.word, word);
            ok = writeMySPI(word);
            if (write.pauseAfterMs > 0)
                Clock::sleep(write.pauseAfterMs);
        }
        return ok;
    }
    return runWrites(stepsOf(writes), writes.size(), nullptr);
}

bool SPIdataThread::writeSequenceThenRead(const QVector<TimedWrite>& writes,
                                          const unsigned char* word, QVector<unsigned char>& out,
                                          int count)
{
    if (!descriptor || !descriptor->batchesSteps()) {
        const bool ok = writeSequence(writes);
        // The read follows even when a write failed; only the return value tells of the last
        // write.
        readMySPI(word, out, count);
        return ok;
    }
    QVector<SpiDevice::Step> steps = stepsOf(writes);
    steps.append({QByteArray(reinterpret_cast<const char*>(word), 4), false});
    const bool ok = runWrites(steps, writes.size(), &out);
    // The remaining tries of readMySPI().
    for (int i = 1; i < kReadTries && !replyAccepted(word, out, count); ++i)
        readSPI(word, out);
    return ok;
}

// The first `writes` steps are writes, a step after them the first try of a
// read whose reply goes to `read`. A sequence stops at a failed transfer:
// the write's pause, then the rest.
bool SPIdataThread::runWrites(const QVector<SpiDevice::Step>& steps, int writes,
                              QVector<unsigned char>* read)
{
    bool ok = false;
    // The index counts the steps done over all calls. If the second of five steps fails, two
    // replies come back, the second one empty, and the next call starts at the third step. Each
    // call has to return at least one reply, or the loop would not advance.
    for (int at = 0; at < steps.size();) {
        QVector<QByteArray> replies;
        {
            // The read's try holds the lock readSPI() takes.
            std::optional<QMutexLocker<QMutex>> lock;
            // Only a sequence with a read takes the lock, and it is released before the replies
            // are judged and before a pause is slept.
            if (read)
                lock.emplace(&spimutex);
            replies = descriptor->transferSteps(at == 0 ? steps : steps.mid(at));
        }
        for (const QByteArray& rx : replies) {
            const bool sent = !rx.isEmpty();
            // Steps from this index on are reads, so a caller that appends one must also pass a
            // place for its reply.
            if (at >= writes) {
                result = sent && rx.size() == 4 ? 4 : -1;
                read->clear();
                if (result == 4) {
                    *read << static_cast<unsigned char>(rx.at(2))
                          << static_cast<unsigned char>(rx.at(3));
                } else {
                    qDebug() << "can't send spi message";
                    *read << 0 << 0;
                }
                ++at;
                continue;
            }
            ok = sent;
            result = ok ? rx.size() : -1;
            if (!ok) {
                qDebug() << "SPI write error";
                if (steps.at(at).pauseAfterMs > 0)
                    Clock::sleep(steps.at(at).pauseAfterMs);
            }
            ++at;
        }
    }
    return ok;
}

void SPIdataThread::readSPI(const unsigned char* word, QVector<unsigned char>& out)
{
    QMutexLocker lock(&spimutex);
    out.clear();
    const QByteArray tx(reinterpret_cast<const char*>(word), 4);
    QByteArray rx(4, '\0');
    // The register's value stands in the last two of the four received bytes: 00 00 01 F3 gives
    // [0x01, 0xF3]. A reply of another length counts as a failure.
    const bool ok = descriptor && descriptor->transfer(tx, &rx) && rx.size() == 4;
    result = ok ? rx.size() : -1;
    if (!ok) {
        qDebug() << "can't send spi message";
        out << 0 << 0;
        return;
    }
    out << static_cast<unsigned char>(rx.at(2)) << static_cast<unsigned char>(rx.at(3));
}

bool SPIdataThread::replyAccepted(const unsigned char* word, const QVector<unsigned char>& reply,
                                  int count)
{
    const quint16 value = replyValue(reply);
    // The second byte of a command word carries the register number. A failed transfer reads as 0,
    // which the rules for data words and for the disc bit refuse, so it is tried again.
    switch (word[1]) {
    case Fpga::Version:
    case Fpga::Channel1Data:
    case Fpga::Channel2Data:
    case Fpga::CorrectionZero:
    case Fpga::CorrectionNonZero:
        return value != 0x0000 && value != 0xFFFF;
    case Fpga::SampleCounter:
        // The counter must have passed the bound: with a count of 10, a reply of 10 is read again
        // and 11 is accepted.
        return static_cast<int>(value) > count;
    case Fpga::DiscPresent:
        return (value & 0x01) != 0;
    default:
        // A register without a rule is read all three times, and the last reply stands.
        return false;
    }
}

void SPIdataThread::readMySPI(const unsigned char* word, QVector<unsigned char>& out, int count)
{
    // The tries follow each other without a pause. The caller is not told whether the last reply
    // was accepted, so it has to judge the value itself.
    for (int i = 0; i < kReadTries; ++i) {
        readSPI(word, out);
        if (replyAccepted(word, out, count))
            return;
    }
}

quint16 SPIdataThread::readValue(unsigned char reg, int count)
{
    unsigned char word[4];
    ulong2array(Fpga::word(Fpga::ReadWord, reg), word);
    QVector<unsigned char> reply;
    readMySPI(word, reply, count);
    return replyValue(reply);
}

void SPIdataThread::readAddressed(unsigned char addressRegister, unsigned short address,
                                  unsigned char dataRegister, QVector<unsigned char>& out)
{
    unsigned char addressWord[4];
    unsigned char readWord[4];
    ulong2array(Fpga::word(Fpga::WriteWord, addressRegister, address), addressWord);
    ulong2array(Fpga::word(Fpga::ReadWord, dataRegister), readWord);
    // Held over both words and the repeated reads, since another thread's address would otherwise
    // change what the data register returns. readMySPI() takes spimutex inside it.
    QMutexLocker lock(&pairMutex);
    writeMySPI(addressWord);
    readMySPI(readWord, out, 0);
}

QVector<quint16> SPIdataThread::readAddressedRun(unsigned char addressRegister,
                                                 unsigned short first, int count,
                                                 unsigned char dataRegister)
{
    return readAddressedRuns({{addressRegister, first, count, dataRegister}}).value(0);
}

QVector<QVector<quint16>> SPIdataThread::readAddressedRuns(const QVector<AddressedRun>& runs)
{
    QVector<QVector<quint16>> values(runs.size());
    // A sample register's reply needs a second look exactly when it is an
    // idle word, where a sequence can stop.
    const bool sampleRegisters = std::all_of(runs.begin(), runs.end(), [](const AddressedRun& run) {
        return run.dataRegister == Fpga::Channel1Data || run.dataRegister == Fpga::Channel2Data;
    });
    if (!descriptor || !descriptor->batchesSteps() || !sampleRegisters) {
        QVector<unsigned char> reply;
        for (int r = 0; r < runs.size(); ++r) {
            const AddressedRun& run = runs.at(r);
            for (int i = 0; i < run.count; ++i) {
                // Here each pair takes the pair lock on its own, so pairs of other threads may
                // come between two addresses. The batched path below holds it for all runs.
                readAddressed(run.addressRegister, static_cast<unsigned short>(run.first + i),
                              run.dataRegister, reply);
                values[r].append(replyValue(reply));
            }
        }
        return values;
    }
    // A block is two hundred steps and a self-check reads hundreds of
    // blocks: the address words share one buffer, which outlives the steps.
    int pairs = 0;
    for (const AddressedRun& run : runs)
        pairs += qMax(0, run.count);
    QByteArray addressWords(4 * pairs, Qt::Uninitialized);
    // The steps only point into these two buffers, as fromRawData() copies nothing. Both have
    // their final size before the first step is made; growing them later could move the bytes away
    // from under the steps.
    QByteArray readWords(4 * runs.size(), Qt::Uninitialized);
    QVector<SpiDevice::Step> steps;
    steps.reserve(2 * pairs);
    // The run of each read step, in order.
    QVector<int> runOfRead;
    // Steps alternate between address and read, so pair k is made of steps 2k and 2k + 1. Runs of
    // two and one addresses give 0, 0, 1 here, and the read at step 5 belongs to pair 2 and thus
    // to run 1.
    runOfRead.reserve(pairs);
    int word = 0;
    for (int r = 0; r < runs.size(); ++r) {
        const AddressedRun& run = runs.at(r);
        unsigned char readWord[4];
        ulong2array(Fpga::word(Fpga::ReadWord, run.dataRegister), readWord);
        memcpy(readWords.data() + 4 * r, readWord, 4);
        const QByteArray readTx = QByteArray::fromRawData(readWords.constData() + 4 * r, 4);
        values[r].reserve(run.count);
        for (int i = 0; i < run.count; ++i, ++word) {
            unsigned char addressWord[4];
            ulong2array(Fpga::word(Fpga::WriteWord, run.addressRegister,
                                   static_cast<quint16>(run.first + i)),
                        addressWord);
            memcpy(addressWords.data() + 4 * word, addressWord, 4);
            steps.append({QByteArray::fromRawData(addressWords.constData() + 4 * word, 4), false});
            steps.append({readTx, true});
            runOfRead.append(r);
        }
    }
    QVector<unsigned char> reply;
    // Held until the last retry: a repeated read sends no address again and relies on the one
    // still selected.
    QMutexLocker pairLock(&pairMutex);
    for (int at = 0; at < steps.size();) {
        SpiDevice::Received received;
        {
            // Released before the answers are judged, because readSPI() takes this non-recursive
            // mutex itself for a retry.
            QMutexLocker lock(&spimutex);
            received = descriptor->transferStepsEndToEnd(at == 0 ? steps : steps.mid(at));
        }
        const char* rx = received.rx.constData();
        for (int step = 0; step < received.ran; ++step) {
            // Only the last step that ran can have failed. It has no bytes in the received block,
            // so the read position does not move for it.
            const bool failed = received.failed && step == received.ran - 1;
            const qsizetype size = failed ? 0 : steps.at(at).tx.size();
            const char* const answer = rx;
            rx += size;
            const int index = at++;
            const bool isRead = (index % 2) == 1;
            result = failed ? -1 : static_cast<int>(size);
            if (!isRead) {
                if (failed)
                    qDebug() << "SPI write error";
                continue;
            }
            reply.resize(2);
            const bool whole = size == 4;
            // A failed read becomes [0, 0], which is refused for a sample register and so leads to
            // the single retries.
            reply[0] = whole ? static_cast<unsigned char>(answer[2]) : 0;
            reply[1] = whole ? static_cast<unsigned char>(answer[3]) : 0;
            if (!whole)
                qDebug() << "can't send spi message";
            // The sequence stopped here: the remaining tries of readMySPI().
            const auto* readWord =
                reinterpret_cast<const unsigned char*>(steps.at(index).tx.constData());
            for (int i = 1; i < kReadTries && !replyAccepted(readWord, reply, 0); ++i)
                readSPI(readWord, reply);
            values[runOfRead.at(index / 2)].append(replyValue(reply));
        }
    }
    return values;
}

bool SPIdataThread::echoTest()
{
    unsigned char word[4];
    ulong2array(Fpga::word(Fpga::WriteWord, Fpga::Echo, kEchoPattern), word);
    writeMySPI(word);
    // Rounded up, so that a small time scale still leaves a pause: a scale of 0.001 gives 1
    // microsecond, not 0.
    QThread::usleep(static_cast<unsigned long>(std::ceil(kEchoPauseUs * Clock::timeScale())));
    // The complement is formed as an int, so it is cut back to 16 bits before the comparison. A
    // reply of 0xFE0C gives 0x01F3 and passes, while a failed read gives 0xFFFF and does not.
    return static_cast<quint16>(~readValue(Fpga::Echo)) == kEchoPattern;
}
