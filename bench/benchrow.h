#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The line tools/bench-table reads from every bench, beside the bench's own
// figures: after "bench-row", tab-separated, the case, the figure of each
// run (a ratio to the baseline when the unit is "x"), the unit, the goal
// the figure must not exceed (0: none), the runs the figures stand for (a
// single ratio of two medians stands for the runs of both) and the baseline
// in words. The table runs a bench again until every case has five runs.
namespace BenchRow {

inline void print(const char* what, const std::vector<double>& figures, const char* unit,
                  double goal, const char* baseline, int runs = 0)
{
    std::string values;
    for (const double figure : figures) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%.6g", values.empty() ? "" : ",", figure);
        values += text;
    }
    std::printf("bench-row\t%s\t%s\t%s\t%g\t%d\t%s\n", what, values.c_str(), unit, goal,
                runs > 0 ? runs : int(figures.size()), baseline);
    std::fflush(stdout);
}

// A case the bench could not measure (a peer that never answers, a program
// that never paints): the table reports the bench failed, whatever rows it
// printed before.
inline void fail(const char* why)
{
    std::printf("bench-failed\t%s\n", why);
    std::fflush(stdout);
}

// The ratio of each run's figure to the baseline's figure of the same run.
template <typename Ours, typename Theirs>
std::vector<double> ratios(const Ours& ours, const Theirs& theirs)
{
    std::vector<double> each;
    for (int i = 0; i < int(ours.size()) && i < int(theirs.size()); ++i)
        each.push_back(double(ours[i]) / double(theirs[i]));
    return each;
}

} // namespace BenchRow
