/*
 * Keeps one process-wide atomic flag, false at start, that tells whether an immune test is
 * running.
 */
#include "immuneactivity.h"

#include <atomic>

namespace {

std::atomic<bool> g_running{false};

} // namespace

namespace ImmuneActivity {

bool running()
{
    return g_running.load();
}

void setRunning(bool running)
{
    g_running.store(running);
}

void resetForTest()
{
    setRunning(false);
}

} // namespace ImmuneActivity
