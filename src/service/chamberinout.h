#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// The drawer endurance worker: drives the drawer out and in again until
// the drawer faults or a stop is asked; the stop is seen between cycles,
// so a stopped test ends with the drawer in.
class ChamberInOut : public QThread
{
    Q_OBJECT

public:
    explicit ChamberInOut(QObject* parent = nullptr);
    ~ChamberInOut() override;

    // Clears the stop request and the count, and starts the thread.
    void Start();
    // Asks the running worker to stop after the cycle in progress.
    void Stop();

    // "0202" (not out), "0203" (not in) or empty; read it once the thread ended.
    QString errorCode() const { return m_errCode; }
    int count() const { return m_count; }

signals:
    void ChamberInOutCount(QString count);

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    QString m_errCode;
    std::atomic<int> m_count{0};
};
