/*
 * Keeps the routing and the taken reader in two separate atomics, so threads can read them without
 * a mutex; setting one leaves the other alone.
 */
#include "instrument/scanrouting.h"

#include <atomic>

namespace ScanRouting {

namespace {

std::atomic<bool> g_patientIds{false};
std::atomic<int> g_reader{NoReader};

} // namespace

void setPatientIds(bool on)
{
    g_patientIds = on;
}

bool patientIds()
{
    return g_patientIds;
}

void setReader(Reader which)
{
    g_reader = which;
}

Reader reader()
{
    return static_cast<Reader>(g_reader.load());
}

void reset()
{
    g_patientIds = false;
    g_reader = NoReader;
}

} // namespace ScanRouting
