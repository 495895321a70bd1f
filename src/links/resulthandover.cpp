#include "resulthandover.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <utility>

namespace ResultHandOver {

namespace {

struct State
{
    QMutex lock;
    QVector<Entry> entries;
    QHash<QString, std::function<void(const Entry&)>> senders;
    std::atomic<bool> lisUp{false};
    std::function<bool()> lisState;
};

State& state()
{
    static State s;
    return s;
}

void handOver(const QString& call, int kind, const AnalyzeResult& record)
{
    Entry entry{call, kind, record};
    std::function<void(const Entry&)> sender;
    {
        QMutexLocker locker(&state().lock);
        sender = state().senders.value(call);
        if (!sender)
            state().entries << entry;
    }
    if (sender)
        sender(entry);
}

} // namespace

bool linkConnected()
{
    std::function<bool()> linkState;
    {
        QMutexLocker locker(&state().lock);
        linkState = state().lisState;
    }
    return linkState ? linkState() : state().lisUp.load();
}

void setLinkState(std::function<bool()> linkState)
{
    QMutexLocker locker(&state().lock);
    state().lisState = std::move(linkState);
}

void setLinkConnected(bool connected)
{
    state().lisUp = connected;
}

void sendMyTcp(const AnalyzeResult& record)
{
    handOver(QStringLiteral("sendMyTcp"), 1, record);
}

void sendQCMyTcp(const AnalyzeResult& record)
{
    handOver(QStringLiteral("sendQCMyTcp"), 0, record);
}

void sendBT(const AnalyzeResult& record, int kind)
{
    handOver(QStringLiteral("sendBT"), kind, record);
}

void sendQCBT(const AnalyzeResult& record)
{
    handOver(QStringLiteral("sendQCBT"), 0, record);
}

void setSender(const QString& call, std::function<void(const Entry&)> sender)
{
    QMutexLocker locker(&state().lock);
    state().senders.insert(call, std::move(sender));
}

QVector<Entry> take()
{
    QMutexLocker locker(&state().lock);
    return std::exchange(state().entries, {});
}

} // namespace ResultHandOver
