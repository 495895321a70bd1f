/*
 * Finds the scanner's serial port by its USB ids and sorts what the scanner sends. unpack() cuts a
 * read into readings and gives each one, then any rest, to unpackReading(). That tries the framed
 * codes first, keeps an unfinished start in m_partial for the next reading, and takes what is left
 * as a possible patient ID.
 */
#include "barcodectl.h"

#include "common/processinstance.h"
#include "instrument/scannedcode.h"
#include "instrument/usbdevices.h"

#include <utility>

namespace {

struct Identity
{
    const char* vendor;
    const char* product;
};

const Identity kScanners[] = {
    {"v1EAB", "p1306"}, {"vE851", "p1002"}, {"v0202", "p0B94"},
    {"v6666", "p7777"}, {"vAC90", "p3003"},
};

} // namespace

BarCodeCtl::~BarCodeCtl()
{
    CloseComm();
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<BarCodeCtl> s_instance{&BarCodeCtl::resetInstanceForTest};

} // namespace

BarCodeCtl* BarCodeCtl::Instance()
{
    return s_instance.get([] { return new BarCodeCtl; });
}

void BarCodeCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

QString BarCodeCtl::getcomm()
{
    for (const QString& entry : UsbDevices::entries()) {
        const QString modalias = UsbDevices::modalias(entry);
        for (const Identity& id : kScanners) {
            if (!modalias.contains(QLatin1String(id.vendor)))
                continue;
            if (modalias.contains(QLatin1String(id.product)))
                return Getport(entry);
            // The vendor matched but the product did not. Each vendor has one row in the table, so
            // no later row can fit and the next device is tried; a second row for a vendor would
            // not be reached past this break.
            break;
        }
    }
    return QString();
}

QString BarCodeCtl::Getport(QString entry)
{
    return UsbDevices::acmPort(entry);
}

// Hands a framed code to the decoder; false when no framed kind is present.
bool BarCodeCtl::decodeFramed(const QByteArray& text)
{
    QByteArray body;
    if (ScannedCode::hasOldDiscCode(text, &body)) {
        if (ScannedCode::acceptOldDiscCode(body))
            emit getcode();
        // True even when the decoder refused the body: the framing has settled the kind, so the
        // text is not tried as a card code or patient ID.
        return true;
    }
    if (ScannedCode::hasNewDiscCode(text, &body)) {
        if (ScannedCode::acceptNewDiscCode(body))
            emit getcode();
        return true;
    }
    if (ScannedCode::hasCardCode(text, &body)) {
        if (ScannedCode::acceptCardCode(body))
            emit getimmcode();
        return true;
    }
    return false;
}

void BarCodeCtl::unpack(QByteArray& data)
{
    // Works on a copy, because takeReadings() changes its argument and the caller's buffer is left
    // as it was.
    QByteArray rest = data;
    for (const QByteArray& reading : ScannedCode::takeReadings(&rest))
        unpackReading(reading);
    if (!rest.isEmpty())
        unpackReading(rest);
}

void BarCodeCtl::unpackReading(const QByteArray& data)
{
    // A code whose start came in the previous read is joined with this one,
    // unless this read begins a code of its own.
    const QByteArray pending = std::exchange(m_partial, QByteArray());
    if (!pending.isEmpty() && !ScannedCode::hasStartMarker(data) && decodeFramed(pending + data))
        return;
    if (decodeFramed(data))
        return;
    if (ScannedCode::hasStartMarker(data)) {
        // A start marker without a complete frame waits here for the next reading. Nothing is
        // overwritten, as m_partial was emptied on entry.
        m_partial = data;
        return;
    }
    const QString id = QString::fromLatin1(data).trimmed();
    if (ScannedCode::isPatientId(id))
        emit getcode_ID(id);
}
