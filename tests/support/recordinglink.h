#pragma once

// A link that keeps what it is sent, in place of one of the program's links
// in the link manager while it lives; the link it replaced, when one was
// registered and still lives, comes back after it.
// It lives on the test's thread, so what is queued to it arrives once the
// test's events run (QTRY_*, a spy's wait).
#include "links/linkinterface.h"
#include "links/linkmanager.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QVector>

#include <atomic>
#include <utility>

class RecordingLink : public LinkInterface
{
public:
    struct Sent
    {
        QByteArray bytes;
        Purpose purpose;
    };

    explicit RecordingLink(LinkManager::Role role, bool peer = true)
        : m_peer(peer), m_role(role), m_replaced(LinkManager::instance().link(role))
    {
        LinkManager::instance().add(role, this);
    }
    ~RecordingLink() override { LinkManager::instance().add(m_role, m_replaced.data()); }

    bool open() override { return m_peer = true; }
    void close() override { m_peer = false; }
    bool isOpen() const override { return m_peer; }

    QVector<Sent> sent() const
    {
        QMutexLocker lock(&m_lock);
        return m_sent;
    }
    QVector<Sent> take()
    {
        QMutexLocker lock(&m_lock);
        return std::exchange(m_sent, {});
    }

protected:
    void writeBytes(const QByteArray& bytes) override { keep(bytes, Purpose::Bytes); }
    void writeMessage(const QByteArray& block, Purpose purpose) override { keep(block, purpose); }

private:
    void keep(const QByteArray& bytes, Purpose purpose)
    {
        QMutexLocker lock(&m_lock);
        m_sent << Sent{bytes, purpose};
    }

    std::atomic<bool> m_peer;
    const LinkManager::Role m_role;
    const QPointer<LinkInterface> m_replaced;
    mutable QMutex m_lock;
    QVector<Sent> m_sent;
};
