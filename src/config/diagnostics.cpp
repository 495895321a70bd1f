/*
 * Holds run and logging switches as process-wide values that live only in memory, so a restart
 * brings back the start values. Each flag or number is an atomic of its own, which lets threads
 * read and set it without a lock. Nothing ties two of them together: a reader can see one already
 * changed and the next not yet.
 */
#include "config/diagnostics.h"

#include "common/shared.h"

#include <atomic>

namespace Diagnostics {

namespace {

constexpr int kNormalOutput = 2;
constexpr int kStartAgingType = 6;

std::atomic<bool> g_skipMix{false};
std::atomic<bool> g_skipIqc{false};
std::atomic<int> g_outputMsgType{kNormalOutput};
std::atomic<int> g_debugAgingType{kStartAgingType};
std::atomic<bool> g_needClean{false};
Shared<QString> g_bootDaValue;

} // namespace

bool skipMix()
{
    return g_skipMix;
}

void setSkipMix(bool on)
{
    g_skipMix = on;
}

bool skipIqc()
{
    return g_skipIqc;
}

void setSkipIqc(bool on)
{
    g_skipIqc = on;
}

int outputMsgType()
{
    return g_outputMsgType;
}

void setOutputMsgType(int type)
{
    g_outputMsgType = type;
}

int debugAgingType()
{
    return g_debugAgingType;
}

void setDebugAgingType(int kind)
{
    g_debugAgingType = kind;
}

bool needClean()
{
    return g_needClean;
}

void setNeedClean(bool on)
{
    g_needClean = on;
}

QString bootDaValue()
{
    return g_bootDaValue.get();
}

void setBootDaValue(const QString& text)
{
    g_bootDaValue = text;
}

void resetForTest()
{
    // Uses the same constants as the initialisers above, so both give equal start values.
    g_skipMix = false;
    g_skipIqc = false;
    g_outputMsgType = kNormalOutput;
    g_debugAgingType = kStartAgingType;
    g_needClean = false;
    g_bootDaValue = QString();
}

} // namespace Diagnostics
