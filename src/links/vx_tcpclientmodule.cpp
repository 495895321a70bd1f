/*
 * Keeps one TCP line to the hub and sends analyzer results over it, one message at a time.
 * Incoming bytes are cut into frames, opened and passed on by type: heartbeats keep the line
 * alive, a sync request starts a batch, and an acknowledgement moves the current transfer on.
 * m_state is the gate they share: a new transfer starts only from Idle. During a batch, m_results
 * and then m_qcGroups hold what the hub has not yet confirmed, with the item in flight at the
 * head. Socket and transfer state belong to the client's own thread, so senders called from
 * elsewhere queue themselves there.
 */
#include "vx_tcpclientmodule.h"

#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "links/hl7msg.h"
#include "links/hubmessages.h"
#include "links/lanenvelope.h"
#include "platform/clock.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kHeartbeatMs = 3000;
constexpr int kHeartbeatCheckMs = 10000;
constexpr int kAckWaitMs = 6000;
constexpr int kMaxResends = 3;

} // namespace

// The timers are made children of the client so that they follow it to another thread. They get
// only their intervals here; the heartbeat pair starts with a connection, the acknowledgement
// timer with a batch.
VX_TcpClientModule::VX_TcpClientModule(QObject* parent)
    : LinkInterface(parent), m_heartbeatTimer(new QTimer(this)), m_checkTimer(new QTimer(this)),
      m_ackTimer(new QTimer(this))
{
    m_heartbeatTimer->setInterval(Clock::scaled(kHeartbeatMs));
    // The hub's heartbeat and its acknowledgements are answers of a peer.
    m_checkTimer->setInterval(Clock::replyWait(kHeartbeatCheckMs));
    m_ackTimer->setInterval(Clock::replyWait(kAckWaitMs));
    connect(m_heartbeatTimer, &QTimer::timeout, this, &VX_TcpClientModule::slots_OnSendHeartbeat);
    connect(m_checkTimer, &QTimer::timeout, this, &VX_TcpClientModule::slots_OnCheckHeartbeat);
    connect(m_ackTimer, &QTimer::timeout, this, &VX_TcpClientModule::slots_OnTimeOutReceiveData);
}

VX_TcpClientModule::~VX_TcpClientModule() = default;

bool VX_TcpClientModule::setServerIpAndPort(QString ip, int port)
{
    // Address and port are replaced together, and slots_OnConnectServer copies the pair before
    // using it. The port's range is not checked until the connect.
    m_hub = Hub{ip, port};
    return true;
}

// A failed connect leaves the client unconnected until the next call (its
// error is the link's): nothing tries again by itself. In automatic mode
// the hub's next announcement connects, in manual mode a change of the
// settings or a restart.
void VX_TcpClientModule::slots_OnConnectServer()
{
    if (OwnThreads::queuedUnlessHere(this, [this] { slots_OnConnectServer(); }))
        return;
    if (!m_socket) {
        // Created on first use and not in the constructor, so the socket belongs to the thread the
        // client has been moved to by then.
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::connected, this, &VX_TcpClientModule::slots_OnConnect,
                Qt::UniqueConnection);
        connect(m_socket, &QTcpSocket::disconnected, this, &VX_TcpClientModule::slots_OnDisConnect,
                Qt::UniqueConnection);
        connect(m_socket, &QTcpSocket::readyRead, this, &VX_TcpClientModule::slots_OnReadyRead,
                Qt::UniqueConnection);
        connect(m_socket, &QTcpSocket::errorOccurred, this,
                [this] { emit error(m_socket->errorString()); });
    }
    // Aborting a live connection runs slots_OnDisConnect at once, so m_connected is cleared after
    // it: that slot still needs the old value to report the line's end. Clearing the stream keeps
    // half a frame of the old line from being joined to the new one's bytes.
    m_socket->abort();
    m_stream.clear();
    m_connected = false;
    const Hub hub = m_hub;
    if (hub.port < 0 || hub.port > 65535)
        return;
    // QHostAddress parses a literal address and does not look up host names.
    m_socket->connectToHost(QHostAddress(hub.ip), static_cast<quint16>(hub.port));
}

bool VX_TcpClientModule::open()
{
    QMetaObject::invokeMethod(this, &VX_TcpClientModule::slots_OnConnectServer,
                              Qt::QueuedConnection);
    // The result tells only whether the port is in range. The connection's outcome comes later,
    // through connected() or error().
    const int port = m_hub.get().port;
    return port >= 0 && port <= 65535;
}

void VX_TcpClientModule::close()
{
    QMetaObject::invokeMethod(this, &VX_TcpClientModule::slots_OnDisConnect, Qt::QueuedConnection);
}

void VX_TcpClientModule::writeBytes(const QByteArray& bytes)
{
    // Raw bytes leave m_state alone, so no acknowledgement is awaited for them.
    if (!sendData(bytes))
        emit error(QStringLiteral("not connected to the hub"));
}

// A record's envelope waits for the hub's acknowledgement as a single
// result does; during a transfer or another record's wait it is refused.
void VX_TcpClientModule::writeMessage(const QByteArray& envelope, Purpose)
{
    if (m_state != Idle) {
        emit error(QStringLiteral("the hub is still busy with a transfer: record not sent"));
        return;
    }
    if (!sendData(envelope)) {
        emit error(QStringLiteral("not connected to the hub"));
        return;
    }
    // Set only after the write succeeded, so a failed one leaves the client Idle and ready for the
    // next message.
    m_state = Single;
}

void VX_TcpClientModule::slots_OnConnect()
{
    m_connected = true;
    const Hub hub = m_hub;
    emit Signal_SendIpAndPort(hub.ip, hub.port);
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // The settings are read, changed and written back as a whole, so the connect type is kept
    // while an announced address becomes the stored one.
    NetInHubInfo info = settings->getInHubInfo();
    info.IP = hub.ip;
    info.Port = hub.port;
    settings->setInHubInfo(info);
    m_heartbeatTimer->start();
    m_checkTimer->start();
    m_lastHeartbeat = Clock::now();
    // Restarted so that the first check measures from this connection and not from an earlier one.
    m_sinceHeartbeat.start();
    // Sent before connected() is emitted, so the identification goes ahead of whatever a listener
    // sends in answer to that signal.
    sendPayload(HubMessages::identification());
    emit connected();
}

void VX_TcpClientModule::slots_OnDisConnect()
{
    m_state = Idle;
    m_heartbeatTimer->stop();
    m_checkTimer->stop();
    m_ackTimer->stop();
    // Aborting the socket comes back here once more; the line ends once.
    const bool wasConnected = m_connected.exchange(false);
    if (m_socket)
        m_socket->abort();
    if (wasConnected)
        emit disconnected();
}

void VX_TcpClientModule::slots_OnReadyRead()
{
    // An incomplete frame stays in m_stream until its remaining bytes arrive. Listeners of
    // received() also get frames that AnalysisData then ignores.
    for (const QByteArray& frame : m_stream.take(m_socket->readAll())) {
        emit received(frame);
        AnalysisData(frame);
    }
    if (m_stream.pending() > 0)
        qDebug() << "not findEnd";
}

void VX_TcpClientModule::slots_OnSendHeartbeat()
{
    sendPayload(HubMessages::heartbeat());
}

void VX_TcpClientModule::slots_OnCheckHeartbeat()
{
    // The check itself runs at the same interval as the limit, so silence can last longer than the
    // limit. Unscaled, with the last heartbeat 2 s after connecting, the check at 10 s sees 8 s
    // and passes; the one at 20 s sees 18 s and ends the line.
    if (m_sinceHeartbeat.elapsed() > Clock::replyWait(kHeartbeatCheckMs) && m_socket &&
        m_socket->isValid()) {
        qDebug() << "no heartbeat from the hub: line ended";
        slots_OnDisConnect();
    }
}

void VX_TcpClientModule::AnalysisData(const QByteArray& frame)
{
    QVariantMap payload;
    int type = 0;
    if (!HubMessages::open(frame, &payload, &type))
        return;
    switch (type) {
    case HubMessages::Heartbeat:
        ProtocolAnalyzeHeartbeat(payload);
        break;
    case HubMessages::Sync:
        ProtocolAnalyzeSync(payload);
        break;
    case HubMessages::Acknowledgement:
        ProtocolAnalyzeResult(payload);
        break;
    default:
        break;
    }
}

void VX_TcpClientModule::ProtocolAnalyzeHeartbeat(const QVariant& data)
{
    if (!HubMessages::hasHeartbeat(data))
        return;
    m_lastHeartbeat = Clock::now();
    m_sinceHeartbeat.start();
}

void VX_TcpClientModule::ProtocolAnalyzeSync(const QVariant& data)
{
    // A sync request during a transfer is ignored, as a new batch would query into the lists still
    // being sent.
    if (m_state != Idle)
        return;
    QDate begin;
    QDate end;
    if (!HubMessages::syncRange(data, &begin, &end))
        return;
    startBatch(begin, end, false, HubBatch);
}

void VX_TcpClientModule::ProtocolAnalyzeResult(const QVariant& data)
{
    bool success = false;
    if (!HubMessages::acknowledgement(data, &success))
        return;
    // Outside a batch there is no list to advance: the hub's verdict is passed on as a signal,
    // even if nothing was waiting for it.
    if (m_state == Idle || m_state == Single) {
        m_state = Idle;
        if (success)
            emit receiveright();
        else
            emit receiveerror();
        return;
    }
    if (!success) {
        // After a refusal the head of the list has not been removed, so the same item goes out
        // again with a fresh wait.
        if (sendCurrent())
            m_ackTimer->start();
        else if (m_results.isEmpty() && m_qcGroups.isEmpty()) {
            m_ackTimer->stop();
            m_state = Idle;
        }
        return;
    }
    // Each confirmed item gives the next one its full number of resends. With two results and one
    // QC group, the first two acknowledgements remove the results, and the third removes the group
    // and finishes the batch.
    m_retryCount = 0;
    if (!m_results.isEmpty())
        m_results.removeFirst();
    else if (!m_qcGroups.isEmpty())
        m_qcGroups.erase(m_qcGroups.begin());
    else
        return;
    if (m_results.isEmpty() && m_qcGroups.isEmpty()) {
        finishBatch();
        return;
    }
    sendCurrent();
    // Started whatever sendCurrent() returned, so that a failed write is tried again at the
    // timeout.
    m_ackTimer->start();
}

void VX_TcpClientModule::finishBatch()
{
    m_ackTimer->stop();
    // Emitted before m_state turns Idle, so a listener called directly cannot start the next
    // transfer from inside this signal.
    emit sendAllData();
    m_state = Idle;
}

void VX_TcpClientModule::slots_OnTimeOutReceiveData()
{
    // A QTimer repeats by default; it is stopped here and started again only after a resend.
    m_ackTimer->stop();
    ++m_retryCount;
    // With kMaxResends at 3, the first three timeouts send the item again and the fourth gives up:
    // unscaled, four waits of 6 s, or 24 s after the first sending.
    if (m_retryCount <= kMaxResends) {
        if (m_results.isEmpty() && m_qcGroups.isEmpty()) {
            emit sendtimeout();
            return;
        }
        sendCurrent();
        m_ackTimer->start();
        return;
    }
    qDebug() << "not receive confirm data, stop transform";
    // Giving up drops the rest of the batch too, not just the item that went unanswered.
    m_results.clear();
    m_qcGroups.clear();
    m_retryCount = 0;
    m_state = Idle;
    emit sendtimeout();
}

void VX_TcpClientModule::SendSingleData(AnalyzeResult result)
{
    if (OwnThreads::queuedUnlessHere(this, [this, result] { SendSingleData(result); }))
        return;
    // A result offered while another transfer is under way is not kept for later.
    if (m_state == Idle)
        SendSingleHl7(HL7msg::Instance()->packmessage(result));
}

void VX_TcpClientModule::SendSingleImmData(AnalyzeResult result)
{
    if (OwnThreads::queuedUnlessHere(this, [this, result] { SendSingleImmData(result); }))
        return;
    if (m_state == Idle)
        SendSingleHl7(HL7msg::Instance()->packimmmessage(result));
}

void VX_TcpClientModule::SendQcResult(QVector<QualityControlResult> values)
{
    if (OwnThreads::queuedUnlessHere(this, [this, values] { SendQcResult(values); }))
        return;
    if (m_state == Idle)
        SendSingleHl7(HL7msg::Instance()->packqcmessage(values));
}

bool VX_TcpClientModule::SendSingleHl7(const QByteArray& message)
{
    if (m_state != Idle || !sendPayload(HubMessages::data(message)))
        return false;
    m_state = Single;
    return true;
}

void VX_TcpClientModule::SendBiochemicalAndQCDataByDate(QDate from, QDate to, bool all)
{
    if (OwnThreads::queuedUnlessHere(
            this, [this, from, to, all] { SendBiochemicalAndQCDataByDate(from, to, all); }))
        return;
    // An empty date range also ends with sendAllData(), so the caller hears of an end though
    // nothing was sent. A call made during another transfer emits nothing.
    if (m_state == Idle && !startBatch(from, to, all, AnalyzerBatch))
        emit sendAllData();
}

// False when nothing was found to send.
bool VX_TcpClientModule::startBatch(const QDate& from, const QDate& to, bool all,
                                    TransferState state)
{
    SqliteInterface* db = SqliteInterface::Instance();
    db->querysearchResult(m_results, from, to, all);
    db->querysearchQCResult(m_qcGroups, from, to, all);
    if (m_results.isEmpty() && m_qcGroups.isEmpty())
        return false;
    if (sendCurrent()) {
        m_state = state;
        m_ackTimer->start();
    }
    return true;
}

// Sends the head without removing it, which is what makes a second call a resend. Results go
// before QC groups.
bool VX_TcpClientModule::sendCurrent()
{
    if (!m_results.isEmpty())
        return SendBioData(m_results.first());
    if (!m_qcGroups.isEmpty())
        return SendQcData(m_qcGroups.first());
    return false;
}

bool VX_TcpClientModule::SendBioData(AnalyzeResult result)
{
    return sendPayload(HubMessages::data(HL7msg::Instance()->packmessage(result)));
}

bool VX_TcpClientModule::SendQcData(QVector<QualityControlResult> values)
{
    return sendPayload(HubMessages::data(HL7msg::Instance()->packqcmessage(values)));
}

bool VX_TcpClientModule::sendPayload(const QVariantMap& payload)
{
    return sendData(LanEnvelope::build(payload));
}

bool VX_TcpClientModule::sendData(const QByteArray& envelope)
{
    if (!m_socket)
        return false;
    // The frame end is added here, so callers pass their envelopes without it.
    const qint64 written = m_socket->write(envelope + LanEnvelope::kFrameEnd);
    m_socket->flush();
    // True means that the socket took the bytes, not that the hub received them; that is what the
    // acknowledgement is for.
    return written > 0;
}
