#include "pcconnect.h"

#include "common/json.h"
#include "common/ownthread.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "instrument/usbcomctl.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "platform/termiosport.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTextCodec>
#include <QTimer>

namespace {

// The stored rate choice 0 to 4.
const int kRates[] = {115200, 57600, 38400, 19200, 9600};
constexpr int kPollMs = 2000;
constexpr int kMessagePauseMs = 300;

const QByteArray kTimestamp = "MSG_V_TIMESTAMP_";
const QByteArray kUpdate = "MSG_V_UPDATE";

// The sex words a patient edit may carry, and what is stored for them.
const struct
{
    const char* received;
    const char* stored;
} kSexWords[] = {
    {"雄性", "male"},   {"Male", "male"},      {"Maschio", "male"},
    {"雌性", "female"}, {"Femelle", "female"}, {"Femmina", "female"},
    {"中性", "neuter"}, {"Castré", "neuter"},  {"Castrato", "neuter"},
};

ProcessInstance<pcconnect> s_instance{&pcconnect::resetInstanceForTest};

QString storedSex(const QString& received)
{
    for (const auto& word : kSexWords)
        if (received == QString::fromUtf8(word.received))
            return QString::fromUtf8(word.stored);
    return received;
}

} // namespace

// The PC software files a record under the seven-part identification and
// has never been sent a list's last entry twice.
pcconnect::pcconnect()
    : m_session(
          {[this](const QByteArray& bytes, PcSession::Sent kind) { return write(bytes, kind); },
           [this](const PatientGet& patient) {
               if (WorklistReply::list(patient))
                   emit getpatient();
           }},
          {SqliteInterface::ResultRuns::Valid, true, false, false})
{
    m_thread.setObjectName(QStringLiteral("pcconnect"));
    moveToThread(&m_thread);
    OwnThreads::add(this, &m_thread);
}

pcconnect::~pcconnect()
{
    OwnThreads::remove(&m_thread);
    CloseComm();
}

QString pcconnect::sentText()
{
    return QCoreApplication::translate("pcconnect", "上传完成!");
}

pcconnect* pcconnect::Instance()
{
    return s_instance.get([] { return new pcconnect; });
}

void pcconnect::resetInstanceForTest()
{
    delete s_instance.take();
}

void pcconnect::takeUsbRole()
{
    USBcomCtl::addRole({QStringLiteral("pcconnect"),
                        [](const QString& port) { return Instance()->StartComm(port); },
                        [] { return Instance()->isOpen(); }, [] { Instance()->CloseComm(); },
                        [] {
                            pcconnect* link = Instance();
                            return link->isOpen() ? link->portName : QString();
                        }});
}

bool pcconnect::StartComm(const QString& port)
{
    if (isOpen())
        return portName == port;
    const int choice = DeviceSettingIni::Instance()->getRate();
    const int baud = choice >= 0 && choice < 5 ? kRates[choice] : kRates[0];
    auto opened = std::make_unique<TermiosPort>();
    if (!opened->open(QStringLiteral("/dev/") + port, baud)) {
        qDebug() << "can't open ttyUSB";
        return false;
    }
    opened->read(1 << 20);
    {
        QMutexLocker lock(&m_writeLock);
        myCom = std::move(opened);
        m_open = true;
    }
    portName = port;
    Start();
    emit connected();
    return true;
}

bool pcconnect::CloseComm()
{
    StopThread();
    bool wasOpen = false;
    qsizetype dropped = 0;
    {
        QMutexLocker lock(&m_writeLock);
        wasOpen = myCom != nullptr;
        myCom.reset();
        m_open = false;
        dropped = dropWaiting();
    }
    if (dropped > 0)
        emit error(QStringLiteral("PC cable closed: %1 bytes not written").arg(dropped));
    if (wasOpen)
        emit disconnected();
    return true;
}

bool pcconnect::open()
{
    return !portName.isEmpty() && StartComm(portName);
}

void pcconnect::close()
{
    CloseComm();
}

void pcconnect::writeBytes(const QByteArray& bytes)
{
    if (!write(bytes, PcSession::Sent::Reply).whole)
        emit error(QStringLiteral("PC cable: %1 bytes not written").arg(bytes.size()));
}

void pcconnect::writeMessage(const QByteArray& block, Purpose purpose)
{
    const PcSession::Written written = purpose == Purpose::Result
                                           ? m_session.sendResultBlock(block)
                                           : write(block, PcSession::Sent::Message);
    if (!written.whole)
        emit error(QStringLiteral("PC cable: %1 bytes not written").arg(block.size()));
}

bool pcconnect::isOpen() const
{
    return m_open;
}

void pcconnect::Start()
{
    stopped = false;
    paused = false;
    if (m_thread.isRunning())
        return;
    m_thread.start(QThread::InheritPriority);
    QMetaObject::invokeMethod(this, &pcconnect::startPasses, Qt::QueuedConnection);
}

void pcconnect::Stop()
{
    stopped = true;
}

void pcconnect::Pause()
{
    paused = true;
}

// Waits for the pass in progress, without a time limit.
void pcconnect::StopThread()
{
    stopped = true;
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(this, &pcconnect::endPasses, Qt::QueuedConnection);
    m_thread.wait();
}

void pcconnect::startPasses()
{
    if (!m_passTimer) {
        m_passTimer = new QTimer(this);
        m_passTimer->setSingleShot(true);
        connect(m_passTimer, &QTimer::timeout, this, &pcconnect::pass);
    }
    m_passTimer->setInterval(Clock::scaled(kPollMs));
    m_passTimer->start();
}

// A request left over from a thread that ended by itself does not end the
// next one.
void pcconnect::endPasses()
{
    if (!stopped)
        return;
    if (m_passTimer)
        m_passTimer->stop();
    if (m_pauseTimer)
        m_pauseTimer->stop();
    m_thread.quit();
}

void pcconnect::pass()
{
    if (stopped) {
        endPasses();
        return;
    }
    if (!paused) {
        readMyCom();
        handleReceived();
    }
    m_passTimer->start();
}

void pcconnect::readMyCom()
{
    QMutexLocker lock(&m_writeLock);
    if (!myCom)
        return;
    for (QByteArray chunk = myCom->read(); !chunk.isEmpty(); chunk = myCom->read()) {
        emit received(chunk);
        recvBuf += chunk;
    }
}

void pcconnect::handleBytes(const QByteArray& bytes)
{
    recvBuf += bytes;
    handleReceived();
}

void pcconnect::handleReceived()
{
    handleFrames();
    m_session.handleCommands(recvBuf, kTimestamp);
    if (recvBuf.contains(kUpdate))
        handlePatientEdits();
    if (recvBuf.size() > kMaxPending) {
        qDebug() << "discarding" << recvBuf.size() << "unhandled bytes from the PC";
        recvBuf.clear();
    }
}

// Each complete HL7 block in turn; what stands between blocks stays for the
// commands below.
void pcconnect::handleFrames()
{
    QByteArray message;
    while (MllpFrame::takeFrame(recvBuf, &message))
        if (m_session.answer(message) == PcSession::Answer::Refusal)
            m_session.resendRefused();
}

void pcconnect::handlePatientEdits()
{
    while (!recvBuf.isEmpty()) {
        const int head = recvBuf.indexOf("HEAD");
        const int end = recvBuf.indexOf("END");
        if (head < 0 || end < 0)
            return;
        if (head > end) {
            recvBuf.remove(0, head);
            continue;
        }
        const QVariant record = Json::parse(recvBuf.mid(head + 4, end - head - 4));
        recvBuf.remove(0, end + 3);
        if (record.typeId() == QMetaType::QVariantMap && !record.toMap().isEmpty())
            applyPatientEdit(record.toMap());
    }
}

void pcconnect::applyPatientEdit(const QVariantMap& record)
{
    const QString machine = record.value("machineid").toString();
    const qint64 stamp = record.value("chkdatetime").toLongLong();
    if (machine != PcSession::deviceTag() || stamp == 0)
        return;
    const bool stored = SqliteInterface::Instance()->updatePatientData(
        record.value("species").toString(), record.value("name").toString(),
        record.value("mastername").toString(), record.value("id").toString(),
        record.value("age").toString(), storedSex(record.value("sex").toString()),
        static_cast<int>(stamp));
    if (stored)
        writeText(QString("MSG_V_UPDATE_%1_%2_END").arg(machine).arg(stamp));
}

bool pcconnect::GetPatient(const QByteArray& reply)
{
    return m_session.takePatient(reply);
}

// The PC software needs a pause after every message but an answer. While a
// pause runs, what is written waits behind it and counts as taken whole; a
// write that fails then is told by error(). Without the link's thread (only
// where bytes are handed over by hand) nothing could end a pause, so none
// begins.
PcSession::Written pcconnect::write(const QByteArray& bytes, PcSession::Sent kind)
{
    QMutexLocker lock(&m_writeLock);
    if (!myCom)
        return {};
    if (m_pausing) {
        m_waiting.append({bytes, kind});
        return {true, true};
    }
    const bool whole = myCom->write(bytes) == bytes.size();
    if (kind != PcSession::Sent::Reply)
        beginPause();
    return {true, whole};
}

void pcconnect::beginPause()
{
    if (!m_thread.isRunning())
        return;
    m_pausing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_pauseTimer) {
                m_pauseTimer = new QTimer(this);
                m_pauseTimer->setSingleShot(true);
                connect(m_pauseTimer, &QTimer::timeout, this, &pcconnect::endPause);
            }
            m_pauseTimer->start(Clock::scaled(kMessagePauseMs));
        },
        Qt::QueuedConnection);
}

void pcconnect::endPause()
{
    qsizetype failed = 0;
    {
        QMutexLocker lock(&m_writeLock);
        m_pausing = false;
        while (!m_pausing && !m_waiting.isEmpty() && myCom) {
            const Waiting next = m_waiting.takeFirst();
            if (myCom->write(next.bytes) != next.bytes.size())
                failed += next.bytes.size();
            if (next.kind != PcSession::Sent::Reply)
                beginPause();
        }
        if (!myCom)
            failed += dropWaiting();
    }
    if (failed > 0)
        emit error(QStringLiteral("PC cable: %1 bytes not written").arg(failed));
}

qsizetype pcconnect::dropWaiting()
{
    qsizetype size = 0;
    for (const Waiting& waiting : std::as_const(m_waiting))
        size += waiting.bytes.size();
    m_waiting.clear();
    m_pausing = false;
    return size;
}

void pcconnect::writeText(const QString& text)
{
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    write(codec->fromUnicode(text), PcSession::Sent::Reply);
}

// A record handed over leaves on the link's thread, behind what it was
// given before and with the pause the PC needs; the message is built here,
// at the moment it is handed over. A cable that is not open refuses it at
// once, so the caller keeps it unsent.
bool pcconnect::queueMessage(const QByteArray& message, Purpose purpose)
{
    if (!isOpen()) {
        qWarning() << "PC cable not open: message of" << message.size() << "bytes not sent";
        return false;
    }
    send(MllpFrame::frame(message), purpose);
    return true;
}

bool pcconnect::sendMyCom(const AnalyzeResult* result, int kind, const QByteArray& message)
{
    if (!message.isEmpty())
        return queueMessage(message, Purpose::Result);
    HL7msg* builder = HL7msg::Instance();
    return queueMessage(kind == 1 ? builder->packmessage(*result)
                                  : builder->packimmmessage(*result),
                        Purpose::Result);
}

bool pcconnect::sendQCMyCom(QVector<QualityControlResult> values, const QByteArray& message)
{
    return queueMessage(message.isEmpty() ? HL7msg::Instance()->packqcmessage(values) : message,
                        Purpose::Message);
}

void pcconnect::sendImmQCMyCom(QVector<ImmQualityControlResult> values)
{
    queueMessage(HL7msg::Instance()->packimmqcmessage(values), Purpose::Message);
}

template <typename F> void pcconnect::onLinkThread(F work)
{
    if (QThread::currentThread() == &m_thread || !m_thread.isRunning())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

bool pcconnect::refusedClosed(const char* transfer) const
{
    if (isOpen())
        return false;
    qWarning() << "PC cable not open:" << transfer << "not sent";
    return true;
}

// The cable may have closed while the transfer waited its turn: the screen
// that asked is told instead of being left waiting.
bool pcconnect::Sendwhole()
{
    if (refusedClosed("transfer of every record"))
        return false;
    onLinkThread([this] {
        const bool open = !refusedClosed("transfer of every record");
        if (open)
            m_session.transferAll();
        emit wholeSent(open);
    });
    return true;
}

bool pcconnect::sendRange(const QDate& from, const QDate& to)
{
    if (refusedClosed("transfer of a range"))
        return false;
    onLinkThread([this, from, to] {
        if (!refusedClosed("transfer of a range"))
            m_session.transfer(from, to, false);
    });
    return true;
}

void pcconnect::querysearchResult(QDate from, QDate to, bool all)
{
    onLinkThread([this, from, to, all] { m_session.queryResults(from, to, all); });
}

void pcconnect::querysearchimmResult(QDate from, QDate to, bool all)
{
    onLinkThread([this, from, to, all] { m_session.queryImmResults(from, to, all); });
}

void pcconnect::querysearchQCResult(QDate from, QDate to, bool all)
{
    onLinkThread([this, from, to, all] { m_session.queryQc(from, to, all); });
}

void pcconnect::querysearchimmQCResult(QDate from, QDate to, bool all)
{
    onLinkThread([this, from, to, all] { m_session.queryImmQc(from, to, all); });
}

void pcconnect::sendwholeResultToTessivane()
{
    onLinkThread([this] { m_session.sendResults(); });
}

void pcconnect::sendwholeImmResultToTessivane()
{
    onLinkThread([this] { m_session.sendImmResults(); });
}

void pcconnect::sendwholeQCResultToTessivane()
{
    onLinkThread([this] { m_session.sendQc(); });
}

void pcconnect::sendwholeImmQCResultToTessivane()
{
    onLinkThread([this] { m_session.sendImmQc(); });
}
