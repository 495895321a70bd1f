#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

// Traces the rotor speed and temperature 1 every 50 ms into "speed.txt" and
// "temp.txt" of the current run's data folder, one scrambled line a sample.
class MotorSpeedRecord : public QThread
{
    Q_OBJECT

public:
    // The run's data folder is asked for at every sample: the test flow
    // names it while the recorder runs, and empty means nowhere yet.
    explicit MotorSpeedRecord(std::function<QString()> runFolder);
    ~MotorSpeedRecord() override;

    void Start();
    void Stop();
    void savespeedData(QString line);
    void savetempData(QString line);

protected:
    void run() override;

private:
    void appendLine(const QString& fileName, const QString& line);

    const std::function<QString()> m_runFolder;
    std::atomic<bool> m_stop{false};
};
