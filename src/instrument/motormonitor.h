#pragma once

#include "monitorthread.h"

// Watches the reported rotor speed once a second against its nominal value.
class MotorMonitor : public MonitorThread
{
    Q_OBJECT

public:
    enum MonitorType
    {
        StopAtFirstFault = 0,
        KeepWatching = 1
    };

    // `panelId` is the running disc's panel (its rotor speed band); the
    // keep-watching mode has one band for every panel.
    explicit MotorMonitor(MonitorType mode, int panelId = 0);
    ~MotorMonitor() override;

    // One sample: reads the speed and checks it; false when the watch ends.
    bool watchOnce() override;

signals:
    void motorabnormal(ushort speed);

private:
    MonitorType m_mode;
    int m_panelId;
};
