// What the LIS link sends and hears: results, QC groups and worklist
// answers, the LIS's blocks, and the batches its commands start.
#include "socketthread.h"

#include "common/bytesearch.h"
#include "common/ownthread.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/mytcpsocket.h"
#include "links/rangecommand.h"
#include "links/socketthread_settings.h"
#include "platform/clock.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include <algorithm>

#include <poll.h>
#include <sys/socket.h>

using namespace LisLinkSettings;

namespace {

const QByteArray kErgodic = "MSG_ERGODIC";
const QByteArray kRange = "MSG_M_TIMESTAMP_";
const QByteArray kResultBody = "RequestName=UploadPanelResult&PanelResult=";
const QByteArray kPatientBody = "ReturnPatient=";
// How long the link waits for an answer by itself before it leaves the
// wait to its event loop, and the longest it reads answers at a stretch.
constexpr int kAnswerInPlaceMs = 50;
constexpr qint64 kOwnReadMs = 100;

} // namespace

bool SocketThread::open()
{
    OwnThreads::runOn(this, [this] { Connect(); });
    return storedNet().way != NoWay;
}

void SocketThread::close()
{
    OwnThreads::runOn(this, [this] { DisconnectLis(storedNet().way); });
}

bool SocketThread::isOpen() const
{
    return linkConnected;
}

void SocketThread::writeBytes(const QByteArray& bytes)
{
    if (!write(bytes, PcSession::Sent::Message).taken)
        emit error(QStringLiteral("LIS link not set up: %1 bytes not sent").arg(bytes.size()));
}

// The HTTP way names what it posts: a worklist answer or a result. A TCP
// link that was never set up has no socket to write to.
PcSession::Written SocketThread::write(const QByteArray& block, PcSession::Sent kind)
{
    if (storedNet().way == TcpWay) {
        if (!socket) {
            qDebug() << "LIS link not set up:" << block.size() << "bytes not sent";
            return {};
        }
        writeToSocket(block);
    } else {
        post((kind == PcSession::Sent::Reply ? kPatientBody : kResultBody) + block);
    }
    return {true, true};
}

// A connected socket that holds nothing back takes the block straight into
// the connection: the socket's own path turns its write notification on
// and off for each block, and each turn wakes the link's event loop once
// more, which for a batch costs about as much as the LIS takes to answer.
// What the connection does not take at once, or a failure, goes the
// socket's way, in order, and the socket reports the failure.
void SocketThread::writeToSocket(const QByteArray& block)
{
    qsizetype taken = 0;
    if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0) {
        const ssize_t n = ::send(int(socket->socketDescriptor()), block.constData(),
                                 size_t(block.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        taken = n > 0 ? n : 0;
    }
    if (taken == block.size())
        return;
    socket->write(block.constData() + taken, block.size() - taken);
    socket->flush();
}

void SocketThread::sendMyTcp(AnalyzeResult* result)
{
    OwnThreads::runOn(this, [this, record = *result] { slots_sendmytcp(record); });
}

void SocketThread::slots_sendmytcp(AnalyzeResult result)
{
    m_session.sendMessage(HL7msg::Instance()->packmessage(result));
}

void SocketThread::sendImmMyTcp(AnalyzeResult* result)
{
    OwnThreads::runOn(this, [this, record = *result] {
        m_session.sendMessage(HL7msg::Instance()->packimmmessage(record));
    });
}

void SocketThread::sendQCMyTcp(QVector<QualityControlResult> group)
{
    OwnThreads::runOn(
        this, [this, group] { m_session.sendMessage(HL7msg::Instance()->packqcmessage(group)); });
}

void SocketThread::sendHl7(const QByteArray& message)
{
    OwnThreads::runOn(this, [this, message] { m_session.sendMessage(message); });
}

void SocketThread::readNetworkData(QNetworkReply* reply)
{
    reply->deleteLater();
    // An error page or a failed request is no answer.
    if (reply->error() != QNetworkReply::NoError) {
        emit error(reply->errorString());
        // A refused handshake is a failed try like a refused connection.
        if (reply->request().attribute(QNetworkRequest::User).toBool())
            retryLater(reply->errorString());
        else
            qDebug().noquote() << "LIS reply:" << reply->errorString();
        return;
    }
    const QByteArray body = reply->readAll();
    emit received(body);
    if (body.contains("ReturnConnect")) {
        slotConnect();
        return;
    }
    if (body.contains("ReturnResult") || body.contains("PatientInformation")) {
        recvBuffer = body;
        readyread();
    }
}

void SocketThread::readyread()
{
    const bool tcp = storedNet().way == TcpWay && socket;
    if (tcp) {
        const QByteArray bytes = socket->readAll();
        emit received(bytes);
        recvBuffer += bytes;
    }
    takeReceived();
    if (tcp)
        readAnswersAsTheyCome();
}

// While a batch waits for the answer to its message, the answer is read
// here as it arrives, as a plain client of the LIS would: a turn of the
// event loop for each answer (the loop's own bookkeeping, the socket's read
// notification and its look at how much has arrived, its buffer) costs
// about as much as the rest of a message, which under a CPU load is time
// the LIS's answers wait for. The socket is read here only while it holds
// nothing unread and has nothing left to write, so its bytes stay in
// order. A slow answer, the end of the connection or an error is left to
// the event loop and the socket, and the loop gets its turn at least every
// kOwnReadMs, so that what else is queued to the link is not held up.
void SocketThread::readAnswersAsTheyCome()
{
    QElapsedTimer spent;
    spent.start();
    char chunk[4096];
    while (m_batch->awaitingAnswer() && socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesAvailable() == 0 && socket->bytesToWrite() == 0) {
        const qint64 leftMs = std::min(
            {m_batch->answerDueInMs(), kOwnReadMs - spent.elapsed(), qint64(kAnswerInPlaceMs)});
        if (leftMs <= 0)
            return;
        const int fd = int(socket->socketDescriptor());
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, int(leftMs)) != 1 || wait.revents != POLLIN)
            return;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n <= 0)
            return;
        const QByteArray bytes(chunk, n);
        emit received(bytes);
        recvBuffer += bytes;
        takeReceived();
    }
}

// What has arrived, block by block, then the commands.
void SocketThread::takeReceived()
{
    boundReceived();
    // Each complete block in turn; what stands outside the blocks stays.
    QByteArray block;
    while (MllpFrame::takeFrame(recvBuffer, &block))
        handleBlock(block);
    while (ByteSearch::contains(recvBuffer, kErgodic))
        takeErgodic();
    while (ByteSearch::contains(recvBuffer, kRange) && takeRange()) {
    }
}

// Bytes that never end a block are not kept for ever.
void SocketThread::boundReceived()
{
    if (recvBuffer.size() <= kMaxReceived)
        return;
    const int start = recvBuffer.lastIndexOf(MllpFrame::kStart);
    const int dropped = start > 0 ? start : recvBuffer.size();
    qDebug() << "LIS link: dropping" << dropped << "unanswerable bytes";
    recvBuffer.remove(0, dropped);
    if (recvBuffer.size() > kMaxReceived)
        recvBuffer.clear();
}

void SocketThread::handleBlock(const QByteArray& block)
{
    switch (m_session.answer(block)) {
    case PcSession::Answer::Refusal:
        emit receiveerror();
        m_batch->rejected();
        break;
    case PcSession::Answer::Acceptance:
        emit receiveright();
        m_batch->acknowledged();
        break;
    case PcSession::Answer::None:
        break;
    }
}

bool SocketThread::GetPatient()
{
    return m_session.takePatient(recvBuffer);
}

// ---------------------------------------------------------------------------
// Batches

bool SocketThread::querysearchResult(QDate from, QDate to, bool whole)
{
    return m_batch->queue(from, to, whole);
}

void SocketThread::querysearchQCResult(QDate from, QDate to, bool whole)
{
    m_batch->queueQc(from, to, whole);
}

void SocketThread::Sendwhole()
{
    OwnThreads::runOn(this, [this] {
        const QDate today = Clock::now().date();
        if (!querysearchResult(today, today, true))
            emit sendend();
    });
}

void SocketThread::takeErgodic()
{
    recvBuffer.remove(recvBuffer.indexOf(kErgodic), kErgodic.size());
    const QDate today = Clock::now().date();
    querysearchResult(today, today, true);
}

// False while the command is not complete.
bool SocketThread::takeRange()
{
    QDate from;
    QDate to;
    switch (RangeCommand::take(recvBuffer, kRange, &from, &to)) {
    case RangeCommand::Taken::None:
    case RangeCommand::Taken::Incomplete:
        return false;
    case RangeCommand::Taken::Invalid:
        qDebug() << "LIS range command without time stamps ignored";
        return true;
    case RangeCommand::Taken::Range:
        break;
    }
    querysearchResult(from, to, false);
    return true;
}

void SocketThread::Timeout()
{
    m_batch->timeOut();
}
