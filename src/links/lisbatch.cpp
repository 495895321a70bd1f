#include "links/lisbatch.h"

#include "links/hl7msg.h"
#include "platform/clock.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QTimer>

#include <utility>

namespace {

constexpr int kAckMs = 10000;

} // namespace

LisBatch::LisBatch(std::function<void(const QByteArray&)> send, QObject* parent)
    : QObject(parent), m_send(std::move(send)), m_ackTimer(new QTimer(this))
{
    // The acknowledgement comes from the LIS: on a busy host it takes
    // longer than the scaled time to arrive.
    m_ackTimer->setInterval(Clock::replyWait(kAckMs));
    connect(m_ackTimer, &QTimer::timeout, this, &LisBatch::timeOut);
}

void LisBatch::queueQc(const QDate& from, const QDate& to, bool whole)
{
    // Groups of a running batch stay in front of the new ones.
    QMap<int, QVector<QualityControlResult>> groups;
    SqliteInterface::Instance()->querysearchQCResult(groups, from, to, whole);
    int key = m_qcGroups.isEmpty() ? 0 : m_qcGroups.lastKey() + 1;
    for (QVector<QualityControlResult>& group : groups)
        m_qcGroups.insert(key++, std::move(group));
}

bool LisBatch::resultsLeft()
{
    while (m_results.size() < 2 && !m_searches.isEmpty()) {
        ResultSearch& search = m_searches.first();
        const int read = SqliteInterface::Instance()->querysearchResultPage(
            m_results, search.from, search.to, search.whole, search.lastRowId, search.offset,
            kPageRows);
        search.offset += read;
        if (read < kPageRows)
            m_searches.removeFirst();
    }
    return !m_results.isEmpty();
}

bool LisBatch::queue(const QDate& from, const QDate& to, bool whole)
{
    const bool idle = m_current.isEmpty();
    m_searches.append({from, to, whole, SqliteInterface::Instance()->lastResultRowId(), 0});
    queueQc(from, to, whole);
    // The new results go before the QC groups: what was built ahead may
    // no longer come next.
    m_prepared.clear();
    if (!resultsLeft() && m_qcGroups.isEmpty())
        return false;
    if (idle)
        sendNext();
    return true;
}

// Sends the current message, then builds the next one while the LIS
// answers; a repetition sends the bytes already built, so the peer gets the
// same message (time stamp included).
void LisBatch::sendCurrent()
{
    if (m_repeats == 0) {
        QByteArray message = std::exchange(m_prepared, QByteArray());
        if (resultsLeft())
            m_currentIsQc = false;
        else if (!m_qcGroups.isEmpty())
            m_currentIsQc = true;
        else
            return;
        if (message.isEmpty())
            message = m_currentIsQc ? HL7msg::Instance()->packqcmessage(m_qcGroups.first())
                                    : HL7msg::Instance()->packmessage(m_results.first());
        m_current = message;
    }
    m_send(m_current);
    m_ackTimer->start();
    if (m_repeats == 0)
        m_prepared = nextMessage();
}

QByteArray LisBatch::nextMessage()
{
    if (!m_currentIsQc && m_results.size() >= 2)
        return HL7msg::Instance()->packmessage(m_results.at(1));
    auto group = m_qcGroups.cbegin();
    if (m_currentIsQc && group != m_qcGroups.cend())
        ++group;
    return group == m_qcGroups.cend() ? QByteArray() : HL7msg::Instance()->packqcmessage(*group);
}

void LisBatch::sendNext()
{
    m_repeats = 0;
    sendCurrent();
}

void LisBatch::acknowledged()
{
    if (m_current.isEmpty())
        return; // no batch: the answer to a single message
    if (m_currentIsQc)
        m_qcGroups.erase(m_qcGroups.begin());
    else
        m_results.removeFirst();
    if (!resultsLeft() && m_qcGroups.isEmpty()) {
        clear();
        emit ended();
        return;
    }
    sendNext();
}

void LisBatch::rejected()
{
    if (m_current.isEmpty())
        return;
    if (++m_repeats > kMaxRepeats) {
        qDebug() << "LIS rejected a batch message" << kMaxRepeats + 1 << "times";
        timeOut();
        return;
    }
    sendCurrent();
}

void LisBatch::timeOut()
{
    clear();
    emit timedOut();
}

void LisBatch::stop()
{
    clear();
}

void LisBatch::clear()
{
    m_ackTimer->stop();
    m_searches.clear();
    m_results.clear();
    m_qcGroups.clear();
    m_current.clear();
    m_prepared.clear();
    m_repeats = 0;
}
