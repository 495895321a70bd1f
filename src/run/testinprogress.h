#pragma once

#include "store/panellotindex.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// A biochemistry or QC test between the start of its run and the store of
// its record leaves a small file naming its disc. A power cut in that time
// leaves the file behind; the next start finds it, tells a test cut before
// its record was stored from one whose record went in just before the cut,
// logs the first once and removes the file. One test runs at a time.
namespace TestInProgress {

inline const char kFile[] = "./TmpData/testinprogress.json";

struct Test
{
    PanelLotIndex disc;
    QString panel; // the panel's name
    QDateTime started;
};

// Written whole before the run starts; false (and logged) when it could not be.
bool begin(const Test& test);
// The record has been handed to the store, whether it took it or not (a
// refused record is told the operator there).
void end();
// At start-up: the test a power cut interrupted before `stored` finds its
// disc in the store, logged once; empty when there was none or it was stored.
std::optional<Test> takeInterrupted(const std::function<bool(const PanelLotIndex&)>& stored);

} // namespace TestInProgress
