#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <functional>

// A value that one thread writes while another reads it: every access takes
// a lock, so a reader never sees a half-written text or container. Plain
// assignment and conversion keep the call sites of a simple static.
template <typename T> class Shared
{
public:
    Shared() = default;
    Shared(const T& value) : m_value(value) {} // NOLINT: implicit like the plain value
    Shared(const Shared&) = delete;

    Shared& operator=(const T& value)
    {
        QMutexLocker lock(&m_mutex);
        m_value = value;
        return *this;
    }
    operator T() const { return get(); } // NOLINT
    T get() const
    {
        QMutexLocker lock(&m_mutex);
        return m_value;
    }
    // Changes the value in place under the lock (append to a list, ...).
    void update(const std::function<void(T&)>& change)
    {
        QMutexLocker lock(&m_mutex);
        change(m_value);
    }

private:
    mutable QMutex m_mutex;
    T m_value{};
};
