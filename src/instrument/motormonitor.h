#pragma once

#include <QThread>

#include <atomic>

// Watches the reported rotor speed once a second against its nominal value.
class MotorMonitor : public QThread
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

    void Start();
    void Stop();
    // One sample: reads the speed and checks it; false when the watch ends.
    bool watchOnce();

signals:
    void motorabnormal(ushort speed);

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    MonitorType m_mode;
};
