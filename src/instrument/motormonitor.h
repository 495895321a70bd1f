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

    explicit MotorMonitor(MonitorType mode);
    ~MotorMonitor() override;

    // One sample: reads the speed and checks it; false when the watch ends.
    bool watchOnce() override;

signals:
    void motorabnormal(ushort speed);

private:
    MonitorType m_mode;
};
