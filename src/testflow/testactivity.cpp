/*
 * Keeps one process-wide atomic flag, so threads can set and read it without a lock.
 */
#include "testflow/testactivity.h"

#include <atomic>

namespace TestActivity {

namespace {

std::atomic<bool> g_biochemistry{false};

} // namespace

void setBiochemistry(bool running)
{
    g_biochemistry = running;
}

bool biochemistry()
{
    return g_biochemistry;
}

void resetForTest()
{
    g_biochemistry = false;
}

} // namespace TestActivity
