#pragma once

#include "fpgaregisters.h"
#include "platform/spidevice.h"

#include <QMutex>
#include <QVector>

#include <atomic>
#include <memory>

// The SPI link to the FPGA on "/dev/spidev3.0": four-byte register words,
// written without a lock and read under one lock, with the per-register
// validity retry of the reads. It has no thread of its own; every caller
// uses it on its own thread.
class SPIdataThread
{
public:
    static constexpr char kDevicePath[] = "/dev/spidev3.0";

    static SPIdataThread* Instance();
    // Closes the device and forgets the instance.
    static void resetInstanceForTest();

    bool startspi();
    // Splits the word most significant byte first; always true.
    static bool ulong2array(unsigned long word, unsigned char (&out)[4]);
    bool writeMySPI(const unsigned char* word);
    // A register word and the pause (instrument time) that follows it.
    struct TimedWrite
    {
        unsigned long word;
        int pauseAfterMs = 0;
    };
    // writeMySPI() of each word in order, each followed by its pause; a
    // failed write does not stop the rest. A link that carries whole
    // sequences at once gets them in one go. True when the last write went out.
    bool writeSequence(const QVector<TimedWrite>& writes);
    // writeSequence() of the writes, then readMySPI() of `word`: the same
    // transfers, and a link that carries whole sequences gets the writes and
    // the read's first try as one. True when the last write went out.
    bool writeSequenceThenRead(const QVector<TimedWrite>& writes, const unsigned char* word,
                               QVector<unsigned char>& out, int count);
    // One read transfer: out becomes [high, low] of the register, or [0, 0]
    // when the transfer failed.
    void readSPI(const unsigned char* word, QVector<unsigned char>& out);
    // Up to three transfers until the register's reply is plausible; out
    // keeps the last reply. `count` is the bound of the sample counter.
    void readMySPI(const unsigned char* word, QVector<unsigned char>& out, int count);
    // readMySPI of one register, its reply as the value high x 256 + low.
    quint16 readValue(unsigned char reg, int count = 0);
    // Writes `address` to an address register and reads the data register
    // it selects as one step, so that another thread's pair cannot come in
    // between the two words.
    void readAddressed(unsigned char addressRegister, unsigned short address,
                       unsigned char dataRegister, QVector<unsigned char>& out);
    // readAddressed() for `count` consecutive addresses from `first`, each
    // value high x 256 + low. The transfers are those of the single reads in
    // the same order; a link that carries whole sequences at once gets the
    // run of pairs up to the next reply that needs a second look.
    QVector<quint16> readAddressedRun(unsigned char addressRegister, unsigned short first,
                                      int count, unsigned char dataRegister);
    // The arguments of one readAddressedRun().
    struct AddressedRun
    {
        unsigned char addressRegister;
        unsigned short first;
        int count;
        unsigned char dataRegister;
    };
    // readAddressedRun() of each run, in order, with the values of each run;
    // a link that carries whole sequences gets the runs as one, so that the
    // blocks of both channels after a flash cost one round trip.
    QVector<QVector<quint16>> readAddressedRuns(const QVector<AddressedRun>& runs);

    // The start-up echo test: writes 0x01F3 into the echo register and
    // expects its bitwise complement back.
    bool echoTest();

    // True when the reply is accepted for the register read by `word`.
    static bool replyAccepted(const unsigned char* word, const QVector<unsigned char>& reply,
                              int count);
    int lastResult() const { return result; }

private:
    SPIdataThread();
    ~SPIdataThread();

    bool runWrites(const QVector<SpiDevice::Step>& steps, int writes, QVector<unsigned char>* read);

    std::unique_ptr<SpiDevice> descriptor;
    std::atomic<int> result{0};
    QMutex spimutex;
    QMutex pairMutex;
};
