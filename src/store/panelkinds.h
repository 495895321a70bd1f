#pragma once

#include <QVector>

// Display names and groupings of the biochemistry panel kinds.
namespace PanelKinds {

// The translation context of the display names.
inline constexpr char kContext[] = "SqliteInterface";

struct DisplayName
{
    int id;
    const char* source; // Chinese source text, translated in kContext
};

// The kind whose display name is never translated (the internal electrolyte disc).
constexpr int kInternalElectrolyteId = 999;
constexpr char kInternalElectrolyteName[] = "电解质内部检测盘片";

// The translated display names, ascending ids (999 is not among them).
const QVector<DisplayName>& displayNames();

// The kinds whose disc-code confirmation takes each form, in their order.
const QVector<int>& astIds();
const QVector<int>& xaIds();
const QVector<int>& xqIds();
const QVector<int>& oriIds();

} // namespace PanelKinds
