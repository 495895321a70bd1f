#pragma once

#include "store/analyzeresult.h"

#include <QString>
#include <QVector>

#include <functional>

// Where the biochemistry report hands a finished result to the links it
// reaches by their own names: the LIS link ("sendMyTcp", "sendQCMyTcp",
// only while it is connected) and Bluetooth ("sendBT" of kind 1,
// "sendQCBT"). A hand-over goes to the sender its link registers; one
// without a sender is recorded here.
namespace ResultHandOver {

struct Entry
{
    QString call; // "sendMyTcp", "sendQCMyTcp", "sendBT", "sendQCBT"
    int kind = 0;
    AnalyzeResult record;
};

// The LIS link's state as the report reads it: the state the link
// registers, or else the flag set here.
bool linkConnected();
void setLinkConnected(bool connected);
void setLinkState(std::function<bool()> state);

void sendMyTcp(const AnalyzeResult& record);
void sendQCMyTcp(const AnalyzeResult& record);
void sendBT(const AnalyzeResult& record, int kind);
void sendQCBT(const AnalyzeResult& record);

// A link's sender for one call name (null: only recorded).
void setSender(const QString& call, std::function<void(const Entry&)> sender);
// What was handed over without a sender since the last take (any thread).
QVector<Entry> take();

} // namespace ResultHandOver
