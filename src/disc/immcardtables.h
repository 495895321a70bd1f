#pragma once

#include <QString>

// The coded tables of an immune card: its unit and its ratio method. Kept in
// a header of their own so that the card decoder, the immune run and the
// simulated immunoassay module read the same rows.
namespace ImmCardTables {

// Unit texts by the value at the card's unit position; other values give none.
constexpr const char* kUnits[] = {nullptr, "mg/L",   "IU/L",   "ug/mL", "ng/mL",
                                  "ug/L",  "nmol/L", "pmol/L", "ug/dL"};

// The lines of a test strip, in the order of their expected positions on the card.
enum Line
{
    LineC = 0,
    LineT1,
    LineT2,
    LineT3,
    LineT4,
    LineNone = -1
};
constexpr const char* kLineNames[] = {"C", "T1", "T2", "T3", "T4"};

// A ratio method: the sum of one or two line signals, divided by a third
// line's signal or by nothing.
struct RatioMethod
{
    const char* text;
    Line first;
    Line second;
    Line divisor;
};

// By the value at the card's method position; value 0 and values past the
// table give no method.
constexpr RatioMethod kMethods[] = {
    {nullptr, LineNone, LineNone, LineNone}, {"T1", LineT1, LineNone, LineNone},
    {"T1/C", LineT1, LineNone, LineC},       {"T2", LineT2, LineNone, LineNone},
    {"T2/C", LineT2, LineNone, LineC},       {"T1/T2", LineT1, LineNone, LineT2},
    {"(T1+T2)/C", LineT1, LineT2, LineC},    {"T3", LineT3, LineNone, LineNone},
    {"T3/C", LineT3, LineNone, LineC},       {"T1/T3", LineT1, LineNone, LineT3},
    {"T2/T3", LineT2, LineNone, LineT3},
};
constexpr int kMethodCount = static_cast<int>(sizeof kMethods / sizeof kMethods[0]);

// The method of a method text; nullptr for an empty or unknown text.
inline const RatioMethod* methodOf(const QString& text)
{
    for (const RatioMethod& method : kMethods) {
        if (method.text && text == QLatin1String(method.text))
            return &method;
    }
    return nullptr;
}

// The coded value of a method text; 0 for none.
inline int methodValue(const QString& text)
{
    const RatioMethod* method = methodOf(text);
    return method ? static_cast<int>(method - kMethods) : 0;
}

} // namespace ImmCardTables
