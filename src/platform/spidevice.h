#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// Full-duplex SPI transfers. The Linux backend is spidev; in host mode the
// simulator's FPGA answers over a Unix socket at the mapped device path.
class SpiDevice
{
public:
    virtual ~SpiDevice() = default;
    // Clocks `tx` out and returns the bytes clocked in (same length); false on failure.
    virtual bool transfer(const QByteArray& tx, QByteArray* rx) = 0;

    // One transfer of a sequence. A step marked `stopOnIdleWord` ends the
    // sequence when its last received word is 0x0000 or 0xFFFF (a device
    // that had nothing to say), so that the caller can look again first.
    // `pauseAfterMs` (instrument time, Clock::sleep) follows the transfer
    // when the sequence goes on after it.
    struct Step
    {
        QByteArray tx;
        bool stopOnIdleWord = false;
        int pauseAfterMs = 0;
    };
    // Runs the steps' transfers in order, each exactly as transfer() would,
    // with their pauses; stops after a failed transfer and after an idle
    // word where a step asks for it. Returns the received bytes of the steps
    // that ran, an empty array for a transfer that failed.
    virtual QVector<QByteArray> transferSteps(const QVector<Step>& steps);
    // What transferSteps() receives, laid end to end: `rx` holds the bytes
    // of the steps that ran and succeeded, in order, each as long as its tx;
    // `ran` counts the steps that ran (at least one), and the last of them
    // failed when `failed` is set. For a caller that runs hundreds of steps
    // and keeps two bytes of each: no array per step.
    struct Received
    {
        QByteArray rx;
        int ran = 0;
        bool failed = false;
    };
    virtual Received transferStepsEndToEnd(const QVector<Step>& steps);
    // True when transferSteps() costs less than the same transfers one by
    // one (the simulator's socket takes a whole sequence in one round trip).
    virtual bool batchesSteps() const { return false; }
    // The simulator's side of the socket: runs a request of steps through
    // `transfer` (one step's tx in, its rx out; an empty array for a failed
    // transfer) by the rules of transferSteps() and returns the reply.
    static QByteArray serveSteps(const QByteArray& request,
                                 const std::function<QByteArray(const QByteArray&)>& transfer);
    // The same, with a transfer that clocks a step's `size` bytes of tx into
    // rx in place (false: the transfer failed): no arrays per step, for the
    // simulator answers a self-check's hundreds of thousands of them.
    using InPlaceTransfer = std::function<bool(const char* tx, qsizetype size, char* rx)>;
    static QByteArray serveStepsInPlace(const QByteArray& request, const InPlaceTransfer& transfer);

    // Opens the device named by its device path ("/dev/spidev3.0") with
    // mode, word size and clock; null when it cannot be opened.
    static std::unique_ptr<SpiDevice> open(const QString& devicePath, int mode = 0,
                                           int bitsPerWord = 8, int speedHz = 500000);
};
