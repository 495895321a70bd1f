#pragma once

#include "factory/remotestart.h"

#include <memory>

class AnalyzeResult;
class BiochemistryEnd;

// The test the HTTP control server starts and cancels. One remote run is
// open at a time: a start while one is open is refused, because the start
// lets go of the previous run. The end of the last run is kept after its
// report, so that a later cancel still reaches it (and finds it finished).
class RemoteRun
{
public:
    // What the server's requests left for the next run, read into `prepared`;
    // false, with nothing changed, while the previous run is open.
    bool prepare(bool isQC, RemoteStart::Prepared& prepared);
    // The run's record, with its test time, is the one the server reports.
    void stamped(const AnalyzeResult& record);
    // The run of `end` has started; it is open until ended().
    void began(std::shared_ptr<BiochemistryEnd> end);
    // The run's report has closed; the chamber goes back to its idle temperature.
    void ended();
    // The last remote run, null before any.
    std::shared_ptr<BiochemistryEnd> last() const { return m_last; }

    static const int kIdleTemperature = 36;

private:
    std::shared_ptr<BiochemistryEnd> m_last;
    bool m_open = false;
};
