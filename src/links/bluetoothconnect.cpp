#include "bluetoothconnect.h"

#include "common/json.h"
#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "instrument/scannedcode.h"
#include "links/bluetoothcodeframe.h"
#include "links/bluetoothlink.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/qbluetooth.h"
#include "links/worklistreply.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QSemaphore>
#include <QVariantMap>

#include <memory>

namespace {

const QByteArray kRange = "MSG_V_TIMESTAMP_";
const QString kUnsetDevice = QStringLiteral("unset");
const QString kUnnamedAdapter = QStringLiteral("Bluetooth");

QString deviceId()
{
    return DeviceSettingIni::Instance()->getDeviceID();
}

} // namespace

// The adapter lives on the link's thread beside it: its queued writes are
// the link's.
BluetoothConnect* BluetoothConnect::Instance()
{
    return OwnThread<BluetoothConnect>::get([] { return new BluetoothConnect; },
                                            [](BluetoothConnect* link) {
                                                link->thread()->setObjectName(
                                                    QStringLiteral("bluetooth"));
                                                link->bluetooth->moveToThread(link->thread());
                                            });
}

// The adapter outlives the link (its own reset forgets it), so it goes back
// to this thread before the link's thread ends, behind what was queued to
// the link. A wait of the link's thread for the screens' one stops first:
// that thread waits here. What the link left queued for the screens is
// dropped with it.
void BluetoothConnect::resetInstanceForTest()
{
    if (BluetoothConnect* link = OwnThread<BluetoothConnect>::peek())
        link->m_ending = true;
    OwnThread<BluetoothConnect>::destroy([](BluetoothConnect* link, QThread* home) {
        link->bluetooth->moveToThread(home);
        link->moveToThread(home);
    });
    QBluetooth::resetInstanceForTest();
}

// Every stored run goes out, each list ends with its last entry once more
// (the PC software has always been sent it twice), and a transfer that
// loses its client (or one that stops reading) ends at once.
BluetoothConnect::BluetoothConnect()
    : m_session({[this](const QByteArray& bytes, PcSession::Sent) { return write(bytes); },
                 [this](const PatientGet& patient) {
                     onHomeThread([this, patient] {
                         if (WorklistReply::list(patient))
                             emit getpatient();
                     });
                 }},
                {SqliteInterface::ResultRuns::Every, false, true, true}),
      bluetooth(QBluetooth::getInstance()), m_home(new QObject)
{
    m_session.onCutShort([this](int written) { transferCutShort(written); });
    connect(bluetooth, &QBluetooth::message, this, &BluetoothConnect::logStatus);
    bluetooth->open();
    SetBluename();
    connect(bluetooth, &QBluetooth::recv, this, &BluetoothConnect::readBT);
    connect(bluetooth, &QBluetooth::connected, this, &BluetoothConnect::connected);
    connect(bluetooth, &QBluetooth::disconnected, this, &BluetoothConnect::disconnected);
    // A result the dispatcher queued to the adapter is the one a refusal
    // means, as one written here.
    connect(
        bluetooth->link(), &BluetoothLink::resultWritten, this,
        [this](const QByteArray& block) { m_session.keepResult(block); }, Qt::DirectConnection);
}

BluetoothConnect::~BluetoothConnect()
{
    delete m_home;
}

void BluetoothConnect::onHomeThread(std::function<void()> job)
{
    OwnThreads::runOn(m_home, std::move(job));
}

// Waits in slices, so that a link being destroyed by the thread it waits
// for stops waiting.
void BluetoothConnect::onHomeThreadAndWait(std::function<void()> job)
{
    if (QThread::currentThread() == m_home->thread()) {
        job();
        return;
    }
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        m_home,
        [this, job = std::move(job), done] {
            ++m_homeJobs;
            job();
            --m_homeJobs;
            done->release();
        },
        Qt::QueuedConnection);
    while (!done->tryAcquire(1, kHomeWaitSliceMs))
        if (m_ending)
            return;
}

void BluetoothConnect::SetBluename()
{
    const QString id = deviceId();
    bluetooth->setName(id == kUnsetDevice ? kUnnamedAdapter : QString(id).replace(' ', '_'));
}

void BluetoothConnect::logStatus(const QString& text)
{
    qInfo().noquote() << text;
}

void BluetoothConnect::connected()
{
    QMutexLocker lock(&m_rxLock);
    dropPending("left by the last client");
    connectState = 1;
}

void BluetoothConnect::disconnected()
{
    QMutexLocker lock(&m_rxLock);
    dropPending("left by the client");
    connectState = 0;
}

int BluetoothConnect::pending() const
{
    QMutexLocker lock(&m_rxLock);
    return int(rxBuffer.size());
}

void BluetoothConnect::dropPending(const char* what)
{
    if (!rxBuffer.isEmpty())
        qWarning() << "bluetooth: dropping" << rxBuffer.size() << "unconsumed bytes" << what;
    rxBuffer.clear();
}

// The codes are handled once the buffer is let go, since the screens' thread
// may be waiting for the lock. The link waits for each: what it answers
// next goes out after the code was taken, as when one thread did both.
void BluetoothConnect::readBT(QByteArray data)
{
    if (QThread::currentThread() != thread() && !insideHomeJob()) {
        handOver(data);
        return;
    }
    QByteArrayList requests;
    {
        QMutexLocker lock(&m_rxLock);
        rxBuffer.append(data);
        handleBlock();
        m_session.handleCommands(rxBuffer, kRange);
        if (rxBuffer.isEmpty())
            return;
        requests = takeFrames();
        if (rxBuffer.size() > kMaxPending)
            dropPending("past the limit");
    }
    for (const QByteArray& payload : requests)
        onHomeThreadAndWait([this, payload] { handleRequest(payload); });
}

// While the link's thread waits for a job of the screens' thread (a code
// taken opens a box there), it reads nothing: bytes handed over from inside
// that job are read at once where they are handed, as before the link had a
// thread, instead of waiting for a thread that waits for them.
bool BluetoothConnect::insideHomeJob() const
{
    return QThread::currentThread() == m_home->thread() && m_homeJobs > 0;
}

// Bytes handed over by hand are read where the client's are, after what the
// link was given to send before them (a refusal means the result sent last).
// The caller waits for them; on the screens' thread it runs meanwhile what
// the link hands back to it, as when it read them itself.
void BluetoothConnect::handOver(const QByteArray& data)
{
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        this,
        [this, data, done] {
            readBT(data);
            done->release();
        },
        Qt::QueuedConnection);
    const bool home = QThread::currentThread() == m_home->thread();
    while (!done->tryAcquire(1, home ? 1 : kHomeWaitSliceMs)) {
        if (m_ending)
            return;
        if (home)
            QCoreApplication::sendPostedEvents(m_home, QEvent::MetaCall);
    }
    if (home)
        QCoreApplication::sendPostedEvents(m_home, QEvent::MetaCall);
}

void BluetoothConnect::handleBlock()
{
    int first = 0;
    int count = 0;
    if (!MllpFrame::trailingBlock(rxBuffer, &first, &count))
        return;
    // The whole buffer is read as the peer's message, as it always was.
    if (m_session.answer(rxBuffer) == PcSession::Answer::Refusal)
        m_session.resendRefused();
    rxBuffer.remove(first, count);
}

// Every 0xFC of the buffer is a candidate start. A complete frame with a
// correct CRC leaves the buffer to be handled. A start whose length no
// frame can have, whose frame fails its CRC, or whose frame is still
// incomplete, is looked at again on the next call, and the scan goes on at
// the next byte: a stray 0xFC hides no frame behind it. What is not
// consumed stays until the buffer is dropped.
QByteArrayList BluetoothConnect::takeFrames()
{
    QByteArrayList payloads;
    const char start = char(BluetoothCodeFrame::kStart);
    for (qsizetype at = rxBuffer.indexOf(start); at >= 0; at = rxBuffer.indexOf(start, at)) {
        const QByteArray frame = frameAt(at);
        if (frame.isEmpty()) {
            ++at;
            continue;
        }
        rxBuffer.remove(at, frame.size());
        payloads.append(frame.mid(3, frame.size() - 5));
    }
    return payloads;
}

QByteArray BluetoothConnect::frameAt(qsizetype at) const
{
    if (rxBuffer.size() - at < 3)
        return QByteArray();
    const int length = quint8(rxBuffer.at(at + 1)) * 256 + quint8(rxBuffer.at(at + 2));
    if (length > kMaxPayload || rxBuffer.size() - at < length + 5)
        return QByteArray();
    const QByteArray frame = rxBuffer.mid(at, length + 5);
    const quint16 crc = ImmuneProtocol::crc16(frame.left(length + 3));
    if (quint8(frame.at(length + 3)) != (crc & 0xFF) || quint8(frame.at(length + 4)) != crc >> 8)
        return QByteArray();
    return frame;
}

void BluetoothConnect::handleRequest(const QByteArray& payload)
{
    const QVariantMap request = Json::parse(payload).toMap();
    if (request.value(QStringLiteral("RequestName")).toString() != QLatin1String("QR"))
        return;
    const QByteArray code = request.value(QStringLiteral("cCode")).toString().toUtf8();
    QByteArray body;
    if (ScannedCode::cutToLast(code, ScannedCode::CODEBAR_HEAD, ScannedCode::CODEBAR_END, &body)) {
        if (ScannedCode::acceptOldDiscCode(body))
            announce(&BluetoothConnect::getcode, "disc");
        return;
    }
    if (ScannedCode::cutToLast(code, ScannedCode::CODEBAR_START, ScannedCode::CODEBAR_LAST,
                               &body)) {
        if (ScannedCode::acceptNewDiscCode(body))
            announce(&BluetoothConnect::getcode, "disc");
        return;
    }
    if (code.startsWith(ScannedCode::IMMCODEBAR_HEAD) &&
        ScannedCode::cutToLast(code, ScannedCode::IMMCODEBAR_HEAD, ScannedCode::IMMCODEBAR_END,
                               &body) &&
        ScannedCode::acceptCardCode(body))
        announce(&BluetoothConnect::getimmcode, "card");
}

// A test reads codes from the first ready source only: while the serial
// scanner's screen is open a Bluetooth code is not taken, and the log says
// why the scan did nothing.
void BluetoothConnect::announce(void (BluetoothConnect::*codeSignal)(), const char* kind)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(codeSignal)))
        qInfo().noquote() << "a Bluetooth" << kind
                          << "code came while no Bluetooth code screen was open";
    emit(this->*codeSignal)();
}

int BluetoothConnect::GetPatient()
{
    QMutexLocker lock(&m_rxLock);
    return m_session.takePatient(rxBuffer) ? 1 : 0;
}

QVector<unsigned char> BluetoothConnect::GetCRC16(QVector<unsigned char> data, int len)
{
    const int count = qBound(0, len, int(data.size()));
    const quint16 crc =
        ImmuneProtocol::crc16(QByteArray(reinterpret_cast<const char*>(data.constData()), count));
    return {static_cast<unsigned char>(crc & 0xFF), static_cast<unsigned char>(crc >> 8)};
}

// A client takes only what it reads whole.
PcSession::Written BluetoothConnect::write(const QByteArray& bytes)
{
    const bool whole = bluetooth->send(bytes) == bytes.size();
    return {whole, whole};
}

// A record handed over leaves on the link's thread through the adapter's
// queued send, behind what it was given before; the message is built here,
// at the moment it is handed over. Without a client it is refused at once,
// so the caller keeps it unsent.
bool BluetoothConnect::queueMessage(const QByteArray& message, LinkInterface::Purpose purpose)
{
    LinkInterface* link = bluetooth->link();
    if (!link->readyToSend()) {
        qWarning() << "no Bluetooth client: message of" << message.size() << "bytes not sent";
        return false;
    }
    link->send(MllpFrame::frame(message), purpose);
    return true;
}

bool BluetoothConnect::sendBT(const AnalyzeResult* result, int kind, const QByteArray& message)
{
    HL7msg* builder = HL7msg::Instance();
    return queueMessage(!message.isEmpty() ? message
                        : kind == 1        ? builder->packmessage(*result)
                                           : builder->packimmmessage(*result),
                        LinkInterface::Purpose::Result);
}

bool BluetoothConnect::sendQCBT(QVector<QualityControlResult> values, const QByteArray& message)
{
    return queueMessage(message.isEmpty() ? HL7msg::Instance()->packqcmessage(values) : message,
                        LinkInterface::Purpose::Message);
}

void BluetoothConnect::sendImmQCBT(QVector<ImmQualityControlResult> values)
{
    queueMessage(HL7msg::Instance()->packimmqcmessage(values), LinkInterface::Purpose::Message);
}

bool BluetoothConnect::Sendwhole()
{
    if (!bluetooth->clientConnected()) {
        qWarning() << "no Bluetooth client: transfer of every record not sent";
        return false;
    }
    OwnThreads::runOn(this, [this] { emit wholeSent(m_session.transferAll()); });
    return true;
}

// The client went (or stopped reading) while a transfer wrote to it.
void BluetoothConnect::transferCutShort(int written)
{
    emit bluetooth->link()->error(
        QStringLiteral("Bluetooth client lost during a transfer of records: "
                       "%1 records written, the rest not sent")
            .arg(written));
}

void BluetoothConnect::querysearchResult(QDate from, QDate to, bool whole)
{
    OwnThreads::runOn(this, [this, from, to, whole] { m_session.queryResults(from, to, whole); });
}

void BluetoothConnect::querysearchimmResult(QDate from, QDate to, bool whole)
{
    OwnThreads::runOn(this,
                      [this, from, to, whole] { m_session.queryImmResults(from, to, whole); });
}

void BluetoothConnect::querysearchQCResult(QDate from, QDate to, bool whole)
{
    OwnThreads::runOn(this, [this, from, to, whole] { m_session.queryQc(from, to, whole); });
}

void BluetoothConnect::querysearchimmQCResult(QDate from, QDate to, bool whole)
{
    OwnThreads::runOn(this, [this, from, to, whole] { m_session.queryImmQc(from, to, whole); });
}

bool BluetoothConnect::sendwholeResultToTessivane()
{
    return m_session.sendResults();
}

bool BluetoothConnect::sendwholeImmResultToTessivane()
{
    return m_session.sendImmResults();
}

bool BluetoothConnect::sendwholeQCResultToTessivane()
{
    return m_session.sendQc();
}

bool BluetoothConnect::sendwholeImmQCResultToTessivane()
{
    return m_session.sendImmQc();
}
