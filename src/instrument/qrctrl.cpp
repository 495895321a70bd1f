/*
 * Finds the camera's USB bridge, opens it with verified UART settings and polls it from a reader
 * thread until a code or patient ID is accepted. GetAllDevices() leaves the family in m_nType,
 * from which Connect() takes the product id and QRCtrlSetCamara() the trigger command. After
 * Start(), run() calls RecieveData() each turn; it gathers bytes in m_buffer, has them judged and
 * reports by signals sent from the reader thread. The atomic m_stop ends that loop, whether set by
 * an accepted reading, Stop() or Disconnect().
 */
#include "qrctrl.h"

#include "instrument/scannedcode.h"
#include "instrument/scanrouting.h"
#include "platform/clock.h"
#include "platform/hiduart.h"

#include <QDebug>

namespace {

constexpr quint16 kVendor = 0x1EAB;
constexpr int kReadPeriodMs = 200;
constexpr int kSettleMs = 2000;
constexpr quint32 kReadSize = 1000;
constexpr quint32 kWriteTimeoutMs = 2000;

// The two bridge families: product id and trigger command by module type.
struct Family
{
    quint16 product;
    QByteArray trigger;
};

// The index in this table is the value of m_nType, so its order must agree with GetAllDevices().
const Family kFamilies[] = {
    {0x3096, QByteArray::fromHex("1b31")},
    {0x0023, QByteArray::fromHex("04e40400ff14")},
};

const QMap<int, QString> kStatusTexts = {
    {0x00, QStringLiteral("Success")},
    {0x01, QStringLiteral("Device not found")},
    {0x02, QStringLiteral("Invalid handle")},
    {0x03, QStringLiteral("Invalid device object")},
    {0x04, QStringLiteral("Invalid parameter")},
    {0x05, QStringLiteral("Invalid request length")},
    {0x10, QStringLiteral("Read error")},
    {0x11, QStringLiteral("Write error")},
    {0x12, QStringLiteral("Read timed out")},
    {0x13, QStringLiteral("Write timed out")},
    {0x14, QStringLiteral("Device I/O failed")},
    {0x15, QStringLiteral("Device access error")},
    {0x16, QStringLiteral("Device not supported")},
    {0xFF, QStringLiteral("Unknown error")},
};

const Family* familyOf(int type)
{
    return type == 0 || type == 1 ? &kFamilies[type] : nullptr;
}

} // namespace

int QRCtrl::numObjects = 0;
int QRCtrl::m_nType = 0;
QMap<int, SerialQRCtrl> QRCtrl::GQRCtrlMap;

QRCtrl::QRCtrl()
{
    ++numObjects;
}

QRCtrl::~QRCtrl()
{
    Disconnect();
    --numObjects;
}

void QRCtrl::resetForTest()
{
    // The map holds bare pointers, so clearing it alone would leave the links alive. Each deletion
    // also lowers numObjects, which lets Instance() create a link again.
    for (const SerialQRCtrl& link : GQRCtrlMap)
        delete link.ctrl;
    GQRCtrlMap.clear();
    m_nType = 0;
}

QString QRCtrl::GetHidUartStatusStr(int status)
{
    return kStatusTexts.value(status, QStringLiteral("Unknown status"));
}

// The second family is asked when the first shows no device: with one 0x0023 bridge attached, the
// first count is 0, the second 1, and m_nType becomes 1. A failed first query that still reports a
// count ends the search with 0 and leaves m_nType as it was.
int QRCtrl::GetAllDevices()
{
    const std::unique_ptr<HidUart> bridge = HidUart::create();
    quint32 count = 0;
    int status = bridge->GetNumDevices(&count, kVendor, kFamilies[0].product);
    if (status == HidUart::Success && count >= 1) {
        m_nType = 0;
        return static_cast<int>(count);
    }
    if (status != HidUart::Success && count != 0)
        return 0;
    status = bridge->GetNumDevices(&count, kVendor, kFamilies[1].product);
    if (status != HidUart::Success)
        return 0;
    m_nType = 1;
    return static_cast<int>(count);
}

QRCtrl* QRCtrl::Instance()
{
    return numObjects == 0 ? new QRCtrl : nullptr;
}

// Returns 1 once a bridge was counted, even if connecting to it failed; the entry under key 1 is
// what shows a connected link. The settle time blocks the calling thread.
int QRCtrl::InitQRCtrl()
{
    const int found = GetAllDevices();
    if (found < 1)
        return found;
    GQRCtrlMap.clear();
    QRCtrl* link = Instance();
    if (!link)
        return 1;
    Clock::sleep(kSettleMs);
    if (!link->Connect()) {
        delete link;
        return 1;
    }
    GQRCtrlMap.insert(1, SerialQRCtrl{link});
    return 1;
}

bool QRCtrl::Connect()
{
    return Connect(9600, 3, 0, 0, 0);
}

// Each step after the first runs only if those before it succeeded, and the settings are read back
// to confirm that the bridge took them. On failure m_device becomes null, which Start(), write()
// and RecieveData() check for.
bool QRCtrl::Connect(unsigned int baud, unsigned char dataBits, unsigned char parity,
                     unsigned char stopBits, unsigned char flowControl)
{
    const quint16 product = kFamilies[m_nType == 0 ? 0 : 1].product;
    m_device = HidUart::create();
    quint32 count = 0;
    bool ok = m_device->GetNumDevices(&count, kVendor, product) == HidUart::Success && count > 0;
    int status = HidUart::DeviceNotFound;
    for (quint32 index = 0; ok && index < count; ++index)
        status = m_device->Open(index, kVendor, product);
    ok = ok && status == HidUart::Success &&
         m_device->GetPartNumber(&m_partNumber, &m_version) == HidUart::Success &&
         m_device->SetUartConfig(baud, dataBits, parity, stopBits, flowControl) == HidUart::Success;
    quint32 readBaud = 0;
    quint8 readBits = 0, readParity = 0, readStop = 0, readFlow = 0;
    ok = ok &&
         m_device->GetUartConfig(&readBaud, &readBits, &readParity, &readStop, &readFlow) ==
             HidUart::Success &&
         readBaud == baud && readBits == dataBits && readParity == parity && readStop == stopBits &&
         readFlow == flowControl && m_device->SetTimeouts(0, kWriteTimeoutMs) == HidUart::Success;
    if (!ok) {
        if (m_device->IsOpened())
            m_device->Close();
        m_device.reset();
    }
    return ok;
}

bool QRCtrl::Disconnect()
{
    // The reader thread must have ended before the bridge is closed under it; wait() returns at
    // once if the thread was never started.
    m_stop = true;
    wait();
    if (!m_device || !m_device->IsOpened())
        return true;
    const int status = m_device->Close();
    if (status != HidUart::Success) {
        qDebug().noquote() << "Mix Machine failed to disconnect: " +
                                  QStringLiteral("\"%1\"").arg(GetHidUartStatusStr(status));
        return false;
    }
    return true;
}

void QRCtrl::clear()
{
    m_stop = false;
    m_buffer.clear();
}

void QRCtrl::Start()
{
    // m_stop may still be set from the last accepted reading, and run() would then end at once.
    // The read below discards up to kReadSize waiting bytes, so that old data is not judged as a
    // new reading.
    clear();
    if (m_device) {
        QByteArray waiting;
        m_device->Read(&waiting, kReadSize);
    }
    start(QThread::InheritPriority);
}

void QRCtrl::Stop()
{
    // The loop looks at the flag between turns, so a turn under way still finishes and can still
    // emit a signal.
    m_stop = true;
}

void QRCtrl::QRCtrlSetCamara()
{
    if (const Family* family = familyOf(m_nType))
        write(family->trigger);
}

void QRCtrl::write(QByteArray data)
{
    quint32 written = 0;
    if (m_device && m_device->IsOpened())
        m_device->Write(data, &written);
}

void QRCtrl::run()
{
    while (!m_stop) {
        Clock::sleep(kReadPeriodMs);
        RecieveData();
    }
}

void QRCtrl::emitWrongCodes()
{
    emit getwrongcode();
    emit getimmwrongcode();
}

void QRCtrl::RecieveData()
{
    QByteArray data;
    if (m_device)
        m_device->Read(&data, kReadSize);
    if (data.isEmpty()) {
        // A turn without data drops an unfinished reading, so its parts must arrive in consecutive
        // turns.
        m_buffer.clear();
        emitWrongCodes();
        return;
    }
    m_buffer += data;
    if (ScanRouting::patientIds())
        receiveId();
    else
        receiveCode();
}

void QRCtrl::receiveId()
{
    const QString id = QString::fromLatin1(ScannedCode::fromFirstDigit(m_buffer)).trimmed();
    m_buffer.clear();
    if (!ScannedCode::isPatientId(id)) {
        emit getwrongcode_ID();
        return;
    }
    // Set before the signal, so that a receiver answering with Start() has the last word on the
    // flag.
    m_stop = true;
    emit getcode_QRCtrl_ID(id);
}

// If one turn brings a refused disc code and then an accepted card code, WrongDisc is only
// collected and ImmDecodeSuccess() is the one signal sent.
void QRCtrl::receiveCode()
{
    const QList<QByteArray> readings = ScannedCode::takeReadings(&m_buffer);
    QList<Verdict> verdicts;
    for (QByteArray reading : readings) {
        const Verdict verdict = judgeCode(reading);
        // The misreads before it would re-arm the screen, which forgets the
        // code taken: a turn that took one reports only that.
        if (verdict == Verdict::Disc || verdict == Verdict::Card) {
            m_buffer.clear();
            report(verdict);
            return;
        }
        verdicts << verdict;
    }
    // An unfinished reading is kept while its code may still complete; a turn
    // that brought no line end is judged as a whole, as the module may not
    // send one.
    if (readings.isEmpty() || !m_buffer.isEmpty())
        verdicts << judgeCode(m_buffer);
    for (Verdict verdict : verdicts)
        report(verdict);
}

// A refused code is emptied like an accepted one, so it is not judged again next turn. Keeping an
// unfinished one matters for m_buffer alone, since the split readings are passed in as copies.
QRCtrl::Verdict QRCtrl::judgeCode(QByteArray& text)
{
    if (!ScannedCode::hasStartMarker(text)) {
        text.clear();
        return Verdict::Nothing;
    }
    QByteArray body;
    bool accepted = false;
    Verdict taken = Verdict::Disc;
    if (ScannedCode::hasOldDiscCode(text, &body)) {
        accepted = ScannedCode::acceptOldDiscCode(body);
    } else if (ScannedCode::hasNewDiscCode(text, &body)) {
        accepted = ScannedCode::acceptNewDiscCode(body);
    } else if (ScannedCode::hasCardCode(text, &body)) {
        accepted = ScannedCode::acceptCardCode(body);
        taken = Verdict::Card;
    } else {
        return Verdict::Nothing; // a start marker without its end: kept
    }
    text.clear();
    if (accepted) {
        m_stop = true;
        return taken;
    }
    return taken == Verdict::Disc ? Verdict::WrongDisc : Verdict::WrongCard;
}

// Nothing does not tell a disc from a card, so it raises both wrong-code signals; a refused code
// raises just the one of its kind.
void QRCtrl::report(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Nothing:
        emitWrongCodes();
        break;
    case Verdict::WrongDisc:
        emit getwrongcode();
        break;
    case Verdict::WrongCard:
        emit getimmwrongcode();
        break;
    case Verdict::Disc:
        emit DecodeSuccess();
        break;
    case Verdict::Card:
        emit ImmDecodeSuccess();
        break;
    }
}
