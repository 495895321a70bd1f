/*
 * Routes each finished result to the sender registered for its call name, or keeps it in a list
 * until take() fetches it. Senders, list and link state share one lock, and callbacks are copied
 * under it and run outside it.
 */
#include "resulthandover.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace ResultHandOver {

namespace {

struct State
{
    QMutex lock;
    QVector<Entry> entries;
    QHash<QString, std::function<bool(const Entry&)>> senders;
    std::function<bool()> bluetoothState;
};

State& state()
{
    static State s;
    return s;
}

bool handOver(const QString& call, int kind, const AnalyzeResult& record, const QByteArray& message)
{
    Entry entry{call, kind, record, message};
    std::function<bool(const Entry&)> sender;
    {
        // Lookup and recording share one lock, so a sender registered meanwhile cannot slip in
        // between them.
        QMutexLocker locker(&state().lock);
        sender = state().senders.value(call);
        if (!sender)
            state().entries << entry;
    }
    // Called without the lock, which is not recursive: a sender that came back into this namespace
    // would deadlock.
    return !sender || sender(entry);
}

} // namespace

bool bluetoothReady()
{
    std::function<bool()> linkState;
    {
        QMutexLocker locker(&state().lock);
        linkState = state().bluetoothState;
    }
    return !linkState || linkState();
}

void setBluetoothState(std::function<bool()> linkState)
{
    QMutexLocker locker(&state().lock);
    state().bluetoothState = std::move(linkState);
}

bool sendBT(const AnalyzeResult& record, int kind, const QByteArray& message)
{
    return handOver(QStringLiteral("sendBT"), kind, record, message);
}

bool sendQCBT(const AnalyzeResult& record, const QByteArray& message)
{
    return handOver(QStringLiteral("sendQCBT"), 0, record, message);
}

void setSender(const QString& call, std::function<bool(const Entry&)> sender)
{
    QMutexLocker locker(&state().lock);
    // Replaces an earlier sender of the same name; entries already recorded stay for take().
    state().senders.insert(call, std::move(sender));
}

QVector<Entry> take()
{
    QMutexLocker locker(&state().lock);
    // Leaves an empty list behind, so each entry is handed out once.
    return std::exchange(state().entries, {});
}

} // namespace ResultHandOver
