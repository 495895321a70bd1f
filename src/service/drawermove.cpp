#include "service/drawermove.h"

#include "instrument/mcuctl.h"
#include "platform/clock.h"

#include <QThread>

namespace DrawerMove {

namespace {

std::function<unsigned char()>& stateSource()
{
    static std::function<unsigned char()> source;
    return source;
}

} // namespace

void setStateSource(std::function<unsigned char()> source)
{
    stateSource() = std::move(source);
}

unsigned char state()
{
    if (stateSource())
        return stateSource()();
    return McuCtl::Instance()->GetChamberState();
}

Outcome await(unsigned char target, unsigned char fault, const std::function<bool()>& stopRequested)
{
    // The board's state reports take their real round trip even when the
    // pauses are scaled short: the reads are spread over at least that.
    const unsigned long pauseMs =
        qMax(Clock::scaled(kPollMs), Clock::replyWait(kMaxReads * kPollMs) / kMaxReads);
    for (int read = 1;; ++read) {
        const unsigned char current = state();
        if (current == target)
            return Outcome::Reached;
        if (stopRequested && stopRequested())
            return Outcome::Stopped;
        if (current == fault || read >= kMaxReads)
            return Outcome::Fault;
        QThread::msleep(pauseMs);
    }
}

} // namespace DrawerMove
