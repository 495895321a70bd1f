#include "pcconnect.h"

#include "common/json.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "instrument/immunecomdata.h"
#include "instrument/usbcomctl.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/rangecommand.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "platform/termiosport.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QTextCodec>

namespace {

// The stored rate choice 0 to 4.
const int kRates[] = {115200, 57600, 38400, 19200, 9600};
constexpr int kPollMs = 2000;
constexpr int kMessagePauseMs = 300;

const QByteArray kErgodic = "MSG_ERGODIC";
const QByteArray kTimestamp = "MSG_V_TIMESTAMP_";
const QByteArray kConnect = "MSG_CONNECT";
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

QString deviceTag()
{
    return DeviceVersions::lastSix(DeviceSettingIni::Instance()->getDeviceID());
}

QString storedSex(const QString& received)
{
    for (const auto& word : kSexWords)
        if (received == QString::fromUtf8(word.received))
            return QString::fromUtf8(word.stored);
    return received;
}

bool immuneModuleOpen()
{
    return ImmuneComdata::Instance()->isOpen();
}

} // namespace

pcconnect::pcconnect() = default;

pcconnect::~pcconnect()
{
    CloseComm();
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
    }
    portName = port;
    Start();
    return true;
}

bool pcconnect::CloseComm()
{
    StopThread();
    QMutexLocker lock(&m_writeLock);
    myCom.reset();
    return true;
}

bool pcconnect::isOpen() const
{
    return myCom && myCom->isOpen();
}

void pcconnect::Start()
{
    stopped = false;
    paused = false;
    if (!isRunning())
        start(QThread::InheritPriority);
}

void pcconnect::Stop()
{
    stopped = true;
}

void pcconnect::Pause()
{
    paused = true;
}

void pcconnect::StopThread()
{
    stopped = true;
    wait();
}

void pcconnect::run()
{
    for (;;) {
        Clock::sleep(kPollMs);
        if (stopped)
            return;
        if (paused)
            continue;
        readMyCom();
        handleReceived();
    }
}

void pcconnect::readMyCom()
{
    QMutexLocker lock(&m_writeLock);
    if (!myCom)
        return;
    for (QByteArray chunk = myCom->read(); !chunk.isEmpty(); chunk = myCom->read())
        recvBuf += chunk;
}

void pcconnect::handleBytes(const QByteArray& bytes)
{
    recvBuf += bytes;
    handleReceived();
}

void pcconnect::handleReceived()
{
    handleFrames();
    const int ergodic = recvBuf.indexOf(kErgodic);
    if (ergodic >= 0) {
        Sendwhole();
        recvBuf.remove(recvBuf.indexOf(kErgodic), kErgodic.size());
    }
    handleTimestamps();
    const int connect = recvBuf.indexOf(kConnect);
    if (connect >= 0) {
        writeText(QString::fromLatin1(kConnect) + deviceTag() + "END");
        recvBuf.remove(connect, kConnect.size());
    }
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
    while (MllpFrame::takeFrame(recvBuf, &message)) {
        if (message.contains("DSR^Q03"))
            writeFrame(HL7msg::Instance()->ackmessage(GetPatient(message)), Written::Reply);
        if (message.contains("ACK^R01") && message.contains("MSA|AE"))
            resendRefusedResult();
    }
}

void pcconnect::handleTimestamps()
{
    QDate from;
    QDate to;
    if (RangeCommand::take(recvBuf, kTimestamp, &from, &to) == RangeCommand::Taken::Range)
        sendRange(from, to);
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
    if (machine != deviceTag() || stamp == 0)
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
    PatientGet entry;
    if (!WorklistReply::parse(reply, &entry))
        return false;
    if (WorklistReply::list(entry))
        emit getpatient();
    return true;
}

// A result is kept under the lock of its write, so the one kept is always
// the one written last.
bool pcconnect::writeFrame(const QByteArray& message, Written kind)
{
    const QByteArray block = MllpFrame::frame(message);
    bool written = false;
    {
        QMutexLocker lock(&m_writeLock);
        if (myCom) {
            written = myCom->write(block) == block.size();
            if (kind == Written::Result)
                m_sentResult = message;
        }
    }
    if (kind != Written::Reply)
        Clock::sleep(kMessagePauseMs);
    return written;
}

// Nothing goes out when no result was sent: the refusal is about none.
void pcconnect::resendRefusedResult()
{
    QByteArray message;
    {
        QMutexLocker lock(&m_writeLock);
        message = m_sentResult;
    }
    if (!message.isEmpty())
        writeFrame(message, Written::Message);
}

void pcconnect::writeText(const QString& text)
{
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    QMutexLocker lock(&m_writeLock);
    if (myCom)
        myCom->write(codec->fromUnicode(text));
}

bool pcconnect::sendMyCom(const AnalyzeResult* result, int kind, const QByteArray& message)
{
    if (!message.isEmpty())
        return writeFrame(message, Written::Result);
    HL7msg* builder = HL7msg::Instance();
    return writeFrame(kind == 1 ? builder->packmessage(*result) : builder->packimmmessage(*result),
                      Written::Result);
}

bool pcconnect::sendQCMyCom(QVector<QualityControlResult> values, const QByteArray& message)
{
    return writeFrame(message.isEmpty() ? HL7msg::Instance()->packqcmessage(values) : message,
                      Written::Message);
}

void pcconnect::sendImmQCMyCom(QVector<ImmQualityControlResult> values)
{
    writeFrame(HL7msg::Instance()->packimmqcmessage(values), Written::Message);
}

void pcconnect::Sendwhole()
{
    const QDate today = Clock::now().date();
    transfer(today, today, true);
}

void pcconnect::sendRange(const QDate& from, const QDate& to)
{
    transfer(from, to, false);
}

void pcconnect::transfer(const QDate& from, const QDate& to, bool all)
{
    QMutexLocker lock(&m_transferLock);
    querysearchResult(from, to, all);
    querysearchQCResult(from, to, all);
    sendwholeResultToTessivane();
    sendwholeQCResultToTessivane();
    if (!immuneModuleOpen())
        return;
    querysearchimmResult(from, to, all);
    querysearchimmQCResult(from, to, all);
    sendwholeImmResultToTessivane();
    sendwholeImmQCResultToTessivane();
}

void pcconnect::querysearchResult(QDate from, QDate to, bool all)
{
    SqliteInterface::Instance()->querysearchResult(resultVec, from, to, all);
    // The PC software files a record under the seven-part identification.
    const QString tag = deviceTag();
    for (AnalyzeResult& r : resultVec)
        r.setDiscType(AnalyzeResult::discIdentity({tag, r.versionsoft, r.versionh606, r.versionfpga,
                                                   AnalyzeResult::twoDigitPanel(r.getPanelID()),
                                                   r.panellot, QString::number(r.panelindex)}));
}

void pcconnect::querysearchimmResult(QDate from, QDate to, bool all)
{
    SqliteInterface::Instance()->querysearchImmResult(immResultVec, from, to, all);
}

void pcconnect::querysearchQCResult(QDate from, QDate to, bool all)
{
    SqliteInterface::Instance()->querysearchQCResult(qcResultMap, from, to, all);
}

void pcconnect::querysearchimmQCResult(QDate from, QDate to, bool all)
{
    SqliteInterface::Instance()->querysearchImmQCResult(immQcResultMap, from, to, all);
}

void pcconnect::sendwholeResultToTessivane()
{
    for (const AnalyzeResult& r : qAsConst(resultVec))
        writeFrame(HL7msg::Instance()->packmessage(r), Written::Message);
}

void pcconnect::sendwholeImmResultToTessivane()
{
    for (const AnalyzeResult& r : qAsConst(immResultVec))
        writeFrame(HL7msg::Instance()->packimmmessage(r), Written::Message);
}

void pcconnect::sendwholeQCResultToTessivane()
{
    for (const auto& group : qAsConst(qcResultMap))
        writeFrame(HL7msg::Instance()->packqcmessage(group), Written::Message);
}

void pcconnect::sendwholeImmQCResultToTessivane()
{
    for (const auto& group : qAsConst(immQcResultMap))
        writeFrame(HL7msg::Instance()->packimmqcmessage(group), Written::Message);
}
