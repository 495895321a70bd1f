/*
 * Stores the start-up choices in four process-wide atomics behind plain getters and setters.
 */
#include "config/startmode.h"

#include <atomic>

namespace StartMode {

namespace {

// Each value is atomic by itself, but not the group: a reader may see a new type beside an old
// flag.
std::atomic<int> g_type{0};
std::atomic<bool> g_fastBoot{false};
std::atomic<bool> g_projectTest{false};
std::atomic<bool> g_noMix{false};

} // namespace

int type()
{
    return g_type;
}

void setType(int type)
{
    g_type = type;
}

bool fastBoot()
{
    return g_fastBoot;
}

void setFastBoot(bool on)
{
    g_fastBoot = on;
}

bool projectTest()
{
    return g_projectTest;
}

void setProjectTest(bool on)
{
    g_projectTest = on;
}

bool noMix()
{
    return g_noMix;
}

void setNoMix(bool on)
{
    g_noMix = on;
}

void resetForTest()
{
    g_type = 0;
    g_fastBoot = false;
    g_projectTest = false;
    g_noMix = false;
}

} // namespace StartMode
