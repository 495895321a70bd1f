#pragma once

#include <atomic>
#include <mutex>

// The resets of the process-wide state, for the tests: every holder below
// registers its class's reset when it creates the object, and resetAll()
// runs them, the newest first, so that an object goes before the objects it
// was built on. Resets of state that is not an instance (static settings,
// the test clock) are registered once with addStateReset() and run after the
// instances by every resetAll(). A program that never calls resetAll() only
// keeps the list.
class ProcessInstanceRegistry
{
public:
    using Reset = void (*)();

    // A reset that is already listed moves to the end: the object was built
    // again, after the ones listed since.
    static void registerReset(Reset reset);
    static void addStateReset(Reset reset);
    // Runs every registered instance reset, the newest first, and forgets
    // it; an object a reset builds meanwhile is reset in the same call. Then
    // runs the state resets, which stay registered.
    static void resetAll();
};

// The holder behind a process-wide `Instance()`. The first call creates the
// object exactly once, whichever threads call at the same moment, and every
// caller sees it fully built (the pointer is published with release order).
// The object lives until take() (the tests' reset hooks) or, for an owning
// holder, until the holder itself goes at exit; otherwise it is never
// deleted. A function-local static would instead be destroyed after the
// application object, which objects that own threads must not outlive.
//
// `create` runs under the holder's lock: it may use other instances, but not
// this holder's own Instance(). `reset` is the class's one test reset (it
// takes the object and deletes it, with whatever else that needs); each
// creation registers it.
template <typename T, bool DeleteAtExit = false> class ProcessInstance
{
public:
    constexpr explicit ProcessInstance(ProcessInstanceRegistry::Reset reset) : m_reset(reset) {}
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
            ProcessInstanceRegistry::registerReset(m_reset);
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
    const ProcessInstanceRegistry::Reset m_reset;
};
