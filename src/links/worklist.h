#pragma once

#include "store/patientget.h"

#include <QMutex>
#include <QVector>

#include <functional>

// The patients the LIS, a PC or a Bluetooth client sent for testing. The
// links add to it on their own threads while the worklist screen lists and
// edits it and the report takes a tested patient off it, so every access
// holds the list's lock and readers get a copy.
class Worklist
{
public:
    static Worklist* Instance();
    static void resetInstanceForTest();

    // Appends the patient unless an equal entry is listed already; true
    // when it was added.
    bool add(const PatientGet& patient);
    QVector<PatientGet> entries() const;
    bool isEmpty() const;
    // Takes the last entry equal to `done` off the list; true when one was listed.
    bool remove(const PatientGet& done);
    // Replaces the list by what `change` makes of it, with no add in between.
    void edit(const std::function<QVector<PatientGet>(const QVector<PatientGet>&)>& change);

private:
    Worklist() = default;

    mutable QMutex m_lock;
    QVector<PatientGet> m_entries;
};
