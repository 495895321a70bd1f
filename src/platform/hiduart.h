#pragma once

#include <QByteArray>

#include <memory>

// The CP2110 HID-to-UART bridge of the QR camera, as the functions the
// vendor library offers (HidUart_Open, HidUart_Read, ...). There is no such
// library on a host: the device backend is only available where it is
// installed, and host mode talks to the simulator's camera over a Unix
// socket at <root>/sim/cp2110.sock. Each request there is "<verb> <args>"
// (count, open, close, setconfig, getconfig, timeouts, part, read, write;
// numbers as decimal text, write's argument the raw bytes) and each reply
// a status byte followed by the verb's data.
class HidUart
{
public:
    // The vendor library's status codes.
    enum Status
    {
        Success = 0x00,
        DeviceNotFound = 0x01,
        InvalidHandle = 0x02,
        InvalidDeviceObject = 0x03,
        InvalidParameter = 0x04,
        InvalidRequestLength = 0x05,
        ReadError = 0x10,
        WriteError = 0x11,
        ReadTimedOut = 0x12,
        WriteTimedOut = 0x13,
        DeviceIoFailed = 0x14,
        DeviceAccessError = 0x15,
        DeviceNotSupported = 0x16,
        UnknownError = 0xFF
    };

    virtual ~HidUart() = default;
    virtual int GetNumDevices(quint32* count, quint16 vid, quint16 pid) = 0;
    virtual int Open(quint32 index, quint16 vid, quint16 pid) = 0;
    virtual int Close() = 0;
    virtual bool IsOpened() const = 0;
    virtual int SetUartConfig(quint32 baudRate, quint8 dataBits, quint8 parity, quint8 stopBits,
                              quint8 flowControl) = 0;
    virtual int GetUartConfig(quint32* baudRate, quint8* dataBits, quint8* parity, quint8* stopBits,
                              quint8* flowControl) = 0;
    virtual int SetTimeouts(quint32 readTimeoutMs, quint32 writeTimeoutMs) = 0;
    virtual int GetPartNumber(quint8* partNumber, quint8* version) = 0;
    // Reads up to `size` bytes into `data`; Success or ReadTimedOut with what arrived.
    virtual int Read(QByteArray* data, quint32 size) = 0;
    virtual int Write(const QByteArray& data, quint32* written) = 0;

    static std::unique_ptr<HidUart> create();
};
