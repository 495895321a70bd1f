#include "processinstance.h"

#include <algorithm>
#include <vector>

namespace {

// Built on first use: holders register from whichever static initialiser or
// thread creates the first object.
struct Resets
{
    std::mutex lock;
    std::vector<ProcessInstanceRegistry::Reset> instances;
    std::vector<ProcessInstanceRegistry::Reset> state;
};

Resets& resets()
{
    static Resets registry;
    return registry;
}

// The newest instance reset, taken off the list; null when none is left.
ProcessInstanceRegistry::Reset takeNewest()
{
    Resets& registry = resets();
    const std::lock_guard<std::mutex> lock(registry.lock);
    if (registry.instances.empty())
        return nullptr;
    const ProcessInstanceRegistry::Reset newest = registry.instances.back();
    registry.instances.pop_back();
    return newest;
}

} // namespace

void ProcessInstanceRegistry::registerReset(Reset reset)
{
    Resets& registry = resets();
    const std::lock_guard<std::mutex> lock(registry.lock);
    auto& list = registry.instances;
    list.erase(std::remove(list.begin(), list.end(), reset), list.end());
    list.push_back(reset);
}

void ProcessInstanceRegistry::addStateReset(Reset reset)
{
    Resets& registry = resets();
    const std::lock_guard<std::mutex> lock(registry.lock);
    if (std::find(registry.state.begin(), registry.state.end(), reset) == registry.state.end())
        registry.state.push_back(reset);
}

// The resets run outside the lock: they take their holders' locks, and the
// destructors they run may create or reset other instances.
void ProcessInstanceRegistry::resetAll()
{
    while (const Reset reset = takeNewest())
        reset();
    std::vector<Reset> state;
    {
        Resets& registry = resets();
        const std::lock_guard<std::mutex> lock(registry.lock);
        state = registry.state;
    }
    for (const Reset reset : state)
        reset();
}
