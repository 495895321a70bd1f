#pragma once

#include "monitorthread.h"

#include <QMutex>
#include <QVector>

#include <atomic>

// Watches temperature 1 of the main board once a second while a disc spins:
// against the target band, against sudden jumps and against a frozen reading.
class TempMonitor : public MonitorThread
{
    Q_OBJECT

public:
    enum MonitorType
    {
        StopAtFirstFault = 0,
        KeepWatching = 1
    };

    TempMonitor(unsigned char target, double tolerance, MonitorType mode);
    ~TempMonitor() override;

    // One sample: reads temperature 1 and checks it; false when the watch ends.
    bool watchOnce() override;

    // The samples of the watch since Start(): highest, lowest and all of them.
    double tempMax() const;
    double tempMin() const;
    QVector<double> temps() const;

signals:
    void tempabnormal(double temp);
    void temp02135(double temp);
    void temp02135B(double temp, double previous, int count);

protected:
    void beginWatch() override;

private:
    void keepSample(double t);
    bool checkFrozen(double t);
    bool checkBand(double t);

    unsigned char m_target;
    double m_tolerance;
    MonitorType m_mode;
    double m_previous = 0.0;
    int m_count = 0;
    std::atomic<bool> m_frozenCheck{false};
    QVector<double> m_frozenSamples;

    mutable QMutex m_summaryMutex;
    double m_max = 0.0;
    double m_min = 255.0;
    QVector<double> m_temps;
};
