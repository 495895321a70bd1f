/*
 * Holds two independent flags as atomics, so one thread can read a flag while another sets it;
 * setting one leaves the other alone.
 */
#include "run/testactivity.h"

#include <atomic>

namespace TestActivity {

namespace {

std::atomic<bool> g_biochemistry{false};
std::atomic<bool> g_immune{false};

} // namespace

void setBiochemistry(bool running)
{
    g_biochemistry = running;
}

bool biochemistry()
{
    return g_biochemistry;
}

void setImmune(bool running)
{
    g_immune = running;
}

bool immune()
{
    return g_immune;
}

void resetForTest()
{
    g_biochemistry = false;
    g_immune = false;
}

} // namespace TestActivity
