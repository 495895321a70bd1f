// The measuring phases of the run thread: flash start and DA test, test
// phase, HDL-C phase and the timed flashes. They are built on the shared
// run state by the measuring-phase classes; until those land, each entry
// point reports that it could not run, so that a run ends as failed.
#include "run/projectthread.h"

#include "run/flashstart.h"
#include "run/testphase.h"

#include <QDebug>

namespace {
bool unavailable(const char* phase)
{
    qWarning() << "measuring phase not available:" << phase;
    return false;
}
} // namespace

bool ProjectThread::XENONFlash_Start()
{
    return FlashStart(*this).XENONFlash_Start();
}

bool ProjectThread::DA1test()
{
    return FlashStart(*this).DA1test();
}

bool ProjectThread::test()
{
    return TestPhase(*this).test();
}

bool ProjectThread::HDL_C_mix()
{
    return unavailable("HDL-C mixing");
}

bool ProjectThread::HDL_C_anaInit()
{
    return unavailable("HDL-C initialisation");
}

bool ProjectThread::HDL_C_test()
{
    return unavailable("HDL-C test");
}

void ProjectThread::XENONFlash_ChkStable()
{
    unavailable("stability check");
}

void ProjectThread::XENONStart()
{
    unavailable("reaction-start flashes");
}

void ProjectThread::XENONcrpStart()
{
    unavailable("CRP start flashes");
}
