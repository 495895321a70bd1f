#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// Traces the rotor speed and temperature 1 every 50 ms into "speed.txt" and
// "temp.txt" of the current run's data folder, one scrambled line a sample.
class MotorSpeedRecord : public QThread
{
    Q_OBJECT

public:
    MotorSpeedRecord() = default;
    ~MotorSpeedRecord() override;

    void Start();
    void Stop();
    void savespeedData(QString line);
    void savetempData(QString line);

protected:
    void run() override;

private:
    static void appendLine(const QString& fileName, const QString& line);

    std::atomic<bool> m_stop{false};
};
