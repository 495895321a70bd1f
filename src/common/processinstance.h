#pragma once

#include <atomic>
#include <mutex>

// The holder behind a process-wide `Instance()`. The first call creates the
// object exactly once, whichever threads call at the same moment, and every
// caller sees it fully built (the pointer is published with release order).
// The object lives until take() (the tests' reset hooks) or, for an owning
// holder, until the holder itself goes at exit; otherwise it is never
// deleted. A function-local static would instead be destroyed after the
// application object, which objects that own threads must not outlive.
//
// `create` runs under the holder's lock: it may use other instances, but not
// this holder's own Instance().
template <typename T, bool DeleteAtExit = false> class ProcessInstance
{
public:
    constexpr ProcessInstance() = default;
    ProcessInstance(const ProcessInstance&) = delete;
    ProcessInstance& operator=(const ProcessInstance&) = delete;
    ~ProcessInstance()
    {
        if constexpr (DeleteAtExit)
            delete m_object.load(std::memory_order_acquire);
    }

    template <typename Create> T* get(Create&& create)
    {
        if (T* object = m_object.load(std::memory_order_acquire))
            return object;
        const std::lock_guard<std::mutex> lock(m_creation);
        T* object = m_object.load(std::memory_order_relaxed);
        if (!object) {
            object = create();
            m_object.store(object, std::memory_order_release);
        }
        return object;
    }

    // The object, or nullptr before the first get().
    T* peek() const { return m_object.load(std::memory_order_acquire); }

    // Hands the object to the caller (a reset hook deletes it, outside the
    // lock, so that its destructor may use other instances) and forgets it;
    // the next get() builds a new one.
    T* take()
    {
        const std::lock_guard<std::mutex> lock(m_creation);
        return m_object.exchange(nullptr, std::memory_order_acq_rel);
    }

private:
    std::atomic<T*> m_object{nullptr};
    std::mutex m_creation;
};
