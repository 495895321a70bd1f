#pragma once

#include "instrument/usbcodereader.h"

#include <QByteArray>
#include <QString>

// The handheld barcode scanner, a USB CDC serial device that sends what it
// reads on its own. Its reader recognises disc codes, card codes and patient
// IDs by their framing and hands codes to the decoder.
class BarCodeCtl : public UsbCodeReader
{
    Q_OBJECT

public:
    ~BarCodeCtl() override;
    static BarCodeCtl* Instance();
    static void resetInstanceForTest();

    // The first scanner on the bus decides, even without a port.
    QString getcomm() override;
    QString Getport(QString entry);
    void unpack(QByteArray& data) override;

signals:
    void getcode();
    void getcode_ID(QString id);
    void getimmcode();

protected:
    void clearReceived() override { m_partial.clear(); }

private:
    BarCodeCtl() = default;
    bool decodeFramed(const QByteArray& text);
    // One reading (or the unfinished rest of a read) at a time.
    void unpackReading(const QByteArray& data);

    // The start of a code whose end had not arrived in the same read.
    QByteArray m_partial;
};
