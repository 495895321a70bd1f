#pragma once

#include <QVector>

#include <algorithm>
#include <initializer_list>

// Shared pieces of the disc-check rules.
namespace PanelIds {

inline bool in(int panelId, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), panelId) != ids.end();
}

// Panels whose pre-test plan has a ninth entry, hole 22 at 450/800 nm.
inline bool usesHole22(int panelId)
{
    return in(panelId, {82, 89, 90, 97});
}

} // namespace PanelIds

// The mean of AD values in whole numbers, the fraction dropped; 0 for none.
template <typename T> unsigned integerMean(const QVector<T>& values)
{
    if (values.isEmpty())
        return 0;
    unsigned sum = 0;
    for (T v : values)
        sum += static_cast<unsigned>(v);
    return sum / static_cast<unsigned>(values.size());
}
