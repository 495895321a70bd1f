#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

// Traces the rotor speed and temperature 1 every 50 ms into "speed.txt" and
// "temp.txt" of the current run's data folder, one scrambled line a sample.
class MotorSpeedRecord : public QThread
{
    Q_OBJECT

public:
    MotorSpeedRecord();
    ~MotorSpeedRecord() override;

    // The run's data folder, for the samples from now on: the road names it
    // as a test starts, while the recorder may run. Empty means nowhere yet.
    void setRunFolder(const QString& folder);

    void Start();
    void Stop();
    void savespeedData(QString line);
    void savetempData(QString line);

protected:
    void run() override;

private:
    void appendLine(const QString& fileName, const QString& line);

    QString runFolder() const;

    mutable QMutex m_lock;
    QString m_runFolder;
    std::atomic<bool> m_stop{false};
};
