#pragma once

#include "store/analyzeresult.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

// Where the result screens hand a finished result or QC run to the
// Bluetooth link by its own names ("sendBT" of kind 1 or 2, "sendQCBT"). A
// hand-over goes to the sender the link registers; one without a sender is
// recorded here.
namespace ResultHandOver {

struct Entry
{
    QString call; // "sendBT", "sendQCBT"
    int kind = 0;
    AnalyzeResult record;
    // The HL7 message built already for every link; empty: the link builds it.
    QByteArray message;
};

// The state the link registers (a client is connected); true without one,
// when hand-overs are only recorded.
bool bluetoothReady();
void setBluetoothState(std::function<bool()> state);

// True when the link's sender wrote the message, or when it was recorded.
bool sendBT(const AnalyzeResult& record, int kind, const QByteArray& message = QByteArray());
bool sendQCBT(const AnalyzeResult& record, const QByteArray& message = QByteArray());

// A link's sender for one call name (null: only recorded).
void setSender(const QString& call, std::function<bool(const Entry&)> sender);
// What was handed over without a sender since the last take (any thread).
QVector<Entry> take();

} // namespace ResultHandOver
