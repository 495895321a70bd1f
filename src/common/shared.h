#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <functional>
#include <type_traits>
#include <utility>

namespace SharedDetail {
template <typename T, typename = void> struct HasDetach : std::false_type
{
};
template <typename T>
struct HasDetach<T, std::void_t<decltype(std::declval<T&>().detach())>> : std::true_type
{
};
template <typename T, typename = void> struct HasIsEmpty : std::false_type
{
};
template <typename T>
struct HasIsEmpty<T, std::void_t<decltype(std::declval<const T&>().isEmpty())>> : std::true_type
{
};
} // namespace SharedDetail

// A value that one thread writes while another reads it: every access takes
// a lock, so a reader never sees a half-written text or container. Plain
// assignment and conversion keep the call sites of a simple static.
template <typename T> class Shared
{
public:
    Shared() = default;
    Shared(const T& value) : m_value(own(value)) {} // NOLINT: implicit like the plain value
    Shared(const Shared&) = delete;

    Shared& operator=(const T& value)
    {
        QMutexLocker lock(&m_mutex);
        m_value = own(value);
        return *this;
    }
    operator T() const { return get(); } // NOLINT
    T get() const
    {
        QMutexLocker lock(&m_mutex);
        return own(m_value);
    }
    // Changes the value in place under the lock (append to a list, ...).
    void update(const std::function<void(T&)>& change)
    {
        QMutexLocker lock(&m_mutex);
        change(m_value);
    }

private:
    // An implicitly shared value (a QString, a QList) goes in and comes out
    // with storage of its own. A share would let one side change in place
    // storage the other still reads: Qt lets a holder write in place once
    // the share count, which it reads there without ordering, says the
    // other holder let go. An empty value has no storage to share, and is
    // left as it is: a null text made own would come out empty, not null.
    static T own(const T& value)
    {
        T copy = value;
        if constexpr (SharedDetail::HasDetach<T>::value && SharedDetail::HasIsEmpty<T>::value) {
            if (!copy.isEmpty())
                copy.detach();
        } else if constexpr (SharedDetail::HasDetach<T>::value) {
            copy.detach();
        }
        return copy;
    }

    mutable QMutex m_mutex;
    T m_value{};
};
