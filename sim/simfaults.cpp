/*
 * Maps the name of a fault to an action on a Simulator, kept in one table that is built at its
 * first use. names() takes its list from that table and apply() searches it, so a new entry
 * reaches both at once.
 */
#include "simfaults.h"

#include "simfpga.h"
#include "simmainboard.h"
#include "simulator.h"

#include <functional>
#include <map>

namespace SimFaults {

namespace {

constexpr int kStuckRpm = 900;
constexpr int kFaultyTempItem = 5;
// Unsigned, so setStuckRead() receives it as 65535 and not as -1, which would lift the stuck read.
constexpr quint16 kUnconfiguredRead = 0xFFFF;

using Fault = std::function<void(Simulator&)>;

const std::map<QString, Fault>& faults()
{
    static const std::map<QString, Fault> table = {
        {QStringLiteral("silent-board"), [](Simulator& s) { s.mainBoard()->setSilent(true); }},
        {QStringLiteral("drawer-jam"), [](Simulator& s) { s.mainBoard()->setDrawerFault(true); }},
        {QStringLiteral("temperature"),
         [](Simulator& s) { s.mainBoard()->setTempItemState(kFaultyTempItem, 1); }},
        {QStringLiteral("rotor-stuck"),
         [](Simulator& s) { s.mainBoard()->setStuckSpeed(kStuckRpm); }},
        {QStringLiteral("fpga-unconfigured"),
         [](Simulator& s) {
             // Each register is stuck on its own, and a stuck read hides the live value even after
             // the bitstream loader calls setLoaded(true).
             for (int reg = 0; reg < 256; ++reg)
                 s.fpga()->setStuckRead(static_cast<quint8>(reg), kUnconfiguredRead);
         }},
    };
    return table;
}

} // namespace

const QStringList& names()
{
    static const QStringList list = [] {
        QStringList out;
        for (const auto& entry : faults())
            out << entry.first;
        return out;
    }();
    return list;
}

bool apply(Simulator& simulator, const QString& name)
{
    const auto it = faults().find(name);
    if (it == faults().end())
        return false;
    it->second(simulator);
    return true;
}

} // namespace SimFaults
