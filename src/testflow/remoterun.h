#pragma once

#include "factory/remotestart.h"

#include <functional>
#include <memory>

class AnalyzeResult;
class ProjectThread;

// The test the HTTP control server starts and cancels. One remote run screen
// is open at a time: a start while one is open is refused, because the start
// lets go of the previous worker. The worker of the last run outlives its
// screen, so that a later cancel still reaches it.
class RemoteRun
{
public:
    // What the server's requests left for the next run, read into `prepared`;
    // false, with nothing changed, while the previous run screen is open.
    bool prepare(bool isQC, RemoteStart::Prepared& prepared);
    // The run's record, with its test time, is the one the server reports.
    void stamped(const AnalyzeResult& record);
    // The run screen has started `worker`; it is open until ended(). The
    // PC's cancel goes to `cancel`, which the run's end carries out.
    void began(std::shared_ptr<ProjectThread> worker, std::function<void()> cancel);
    // The screen has closed; the chamber goes back to its idle temperature.
    void ended();
    // Cancels the last remote run; its worker is returned for the cancel
    // wait to watch, null when there is none.
    ProjectThread* cancel();

    static const int kIdleTemperature = 36;

private:
    std::shared_ptr<ProjectThread> m_worker;
    std::function<void()> m_cancel;
    bool m_open = false;
};
