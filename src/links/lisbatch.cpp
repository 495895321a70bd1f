#include "links/lisbatch.h"

#include "links/hl7msg.h"
#include "platform/clock.h"
#include "store/dbreader.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QMutex>
#include <QTimer>
#include <QWaitCondition>

#include <pthread.h>

#include <deque>
#include <optional>
#include <thread>
#include <utility>

namespace {

constexpr int kAckMs = 10000;
// The builder reads and builds the next page once a page's worth of
// messages is left: it keeps ahead of the link without waking once a
// message, and two pages of messages fit in a few hundred kB.
constexpr size_t kBuildAgainAt = LisBatch::kPageRows;

} // namespace

// The result messages of the searches, in the searches' order, newest result
// first: a thread of its own reads each search a page at a time, builds the
// page's messages and hands them over one by one. A search notes the newest
// row when it was asked for, so results stored meanwhile are not part of it.
class LisBatch::ResultMessages
{
public:
    ResultMessages() : m_thread([this] { run(); }) {}
    ~ResultMessages()
    {
        {
            QMutexLocker lock(&m_guard);
            m_stopping = true;
            m_changed.wakeAll();
        }
        m_thread.join();
    }

    void add(const QDate& from, const QDate& to, bool whole, qint64 lastRowId)
    {
        SqliteInterface::ResultPlace place;
        place.lastRowId = lastRowId;
        QMutexLocker lock(&m_guard);
        m_searches.push_back({from, to, whole, place});
        m_changed.wakeAll();
    }

    // True when a message is left; waits while the next one is being built.
    bool any()
    {
        QMutexLocker lock(&m_guard);
        while (m_built.empty() && !m_searches.empty()) {
            m_awaited = true;
            m_changed.wait(&m_guard);
        }
        m_awaited = false;
        return !m_built.empty();
    }

    // The next message; any() was true.
    QByteArray first()
    {
        QMutexLocker lock(&m_guard);
        return m_built.front();
    }

    void removeFirst()
    {
        QMutexLocker lock(&m_guard);
        if (!m_built.empty())
            m_built.pop_front();
        if (m_built.size() == kBuildAgainAt)
            m_changed.wakeAll();
    }

    // Forgets every search; a page being read or built is dropped.
    void clear()
    {
        QMutexLocker lock(&m_guard);
        ++m_generation;
        m_searches.clear();
        m_built.clear();
        m_changed.wakeAll();
    }

private:
    struct Search
    {
        QDate from;
        QDate to;
        bool whole;
        SqliteInterface::ResultPlace place;
    };

    void run()
    {
        // Named, so that its share of the link's time can be told apart
        // (top -H, /proc).
        pthread_setname_np(pthread_self(), kBuilderName);
        // A connection of its own while searches are in hand, its statements
        // prepared once: a connection per page cost as much as the page's
        // messages. It closes once they are all read, so that a later batch
        // reads the store's file as it is then, not a copy deleted meanwhile.
        std::optional<DbReader> reader;
        QMutexLocker lock(&m_guard);
        while (true) {
            while (!m_stopping && (m_searches.empty() || m_built.size() > kBuildAgainAt)) {
                if (m_searches.empty())
                    reader.reset();
                m_changed.wait(&m_guard);
            }
            if (m_stopping)
                return;
            Search search = m_searches.front();
            const quint64 generation = m_generation;
            lock.unlock();
            if (!reader)
                reader.emplace();
            QVector<AnalyzeResult> page;
            const int read = SqliteInterface::Instance()->querysearchResultPage(
                *reader, page, search.from, search.to, search.whole, search.place, kPageRows);
            for (AnalyzeResult& result : page) {
                QByteArray message = HL7msg::Instance()->packmessage(std::move(result));
                lock.relock();
                const bool current = generation == m_generation;
                if (current) {
                    m_built.push_back(std::move(message));
                    if (m_awaited)
                        m_changed.wakeAll();
                }
                lock.unlock();
                if (!current)
                    break;
            }
            lock.relock();
            if (generation != m_generation)
                continue;
            // A search leaves only once its last message is in hand: until
            // then a reader waits for it.
            m_searches.front().place = search.place;
            if (read < kPageRows)
                m_searches.pop_front();
            m_changed.wakeAll();
        }
    }

    QMutex m_guard;
    QWaitCondition m_changed;
    std::deque<Search> m_searches;
    std::deque<QByteArray> m_built;
    quint64 m_generation = 0;
    bool m_awaited = false; // the link waits for the next message
    bool m_stopping = false;
    std::thread m_thread;
};

LisBatch::LisBatch(std::function<void(const QByteArray&)> send, QObject* parent)
    : QObject(parent), m_send(std::move(send)), m_ackTimer(new QTimer(this)),
      m_resultMessages(std::make_unique<ResultMessages>())
{
    // The acknowledgement comes from the LIS: on a busy host it takes
    // longer than the scaled time to arrive.
    m_ackTimer->setSingleShot(true);
    connect(m_ackTimer, &QTimer::timeout, this, &LisBatch::ackWaitEnded);
}

LisBatch::~LisBatch() = default;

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
    return m_resultMessages->any();
}

bool LisBatch::queue(const QDate& from, const QDate& to, bool whole)
{
    const bool idle = m_current.isEmpty();
    m_resultMessages->add(from, to, whole, SqliteInterface::Instance()->lastResultRowId());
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

// Sends the current message, then builds the next QC group's while the LIS
// answers (results are built ahead); a repetition sends the bytes already
// built, so the peer gets the same message (time stamp included).
void LisBatch::sendCurrent()
{
    if (m_repeats == 0) {
        QByteArray message = std::exchange(m_prepared, QByteArray());
        if (resultsLeft()) {
            m_currentIsQc = false;
            message = m_resultMessages->first();
        } else if (!m_qcGroups.isEmpty()) {
            m_currentIsQc = true;
        } else {
            return;
        }
        if (message.isEmpty())
            message = HL7msg::Instance()->packqcmessage(m_qcGroups.first());
        m_current = message;
    }
    m_send(m_current);
    awaitAnswer();
    if (m_repeats == 0)
        m_prepared = nextQcMessage();
}

void LisBatch::awaitAnswer()
{
    const int waitMs = Clock::replyWait(kAckMs);
    m_ackDeadline.setRemainingTime(waitMs);
    if (!m_ackTimer->isActive())
        m_ackTimer->start(waitMs);
}

// The timer was set for an earlier message: the wait for the last one sent
// goes on until its own deadline.
void LisBatch::ackWaitEnded()
{
    if (m_current.isEmpty())
        return;
    const qint64 leftMs = m_ackDeadline.remainingTime();
    if (leftMs > 0) {
        m_ackTimer->start(int(leftMs));
        return;
    }
    timeOut();
}

// Built only once the results are all sent: a search queued meanwhile
// would go before it.
QByteArray LisBatch::nextQcMessage()
{
    if (!m_currentIsQc)
        return QByteArray();
    auto group = m_qcGroups.cbegin();
    if (group != m_qcGroups.cend())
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
        m_resultMessages->removeFirst();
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
    m_resultMessages->clear();
    m_qcGroups.clear();
    m_current.clear();
    m_prepared.clear();
    m_repeats = 0;
}
