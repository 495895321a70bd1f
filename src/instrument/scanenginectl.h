#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <QList>

#include <atomic>
#include <functional>
#include <memory>

class TermiosPort;

// The built-in scan engine, a USB CDC serial device of one of two models.
// It reads only when triggered (SetScan); its reader thread gathers the
// answer across 200 ms turns until a code, a patient ID or a failure can be
// told, and stops itself after an accepted code.
class ScanEngineCtl : public QThread
{
    Q_OBJECT

public:
    ~ScanEngineCtl() override;
    static ScanEngineCtl* Instance();
    static void resetInstanceForTest();

    bool CommCanOpend();
    // "/dev/ttyACMn" of the first engine with a port; sets the model.
    QString getcomm();
    bool StartComm(const QString& port);
    bool StartThread();
    void StopThread();
    bool CloseComm();
    bool isOpen() const;
    // Safe to call from another thread than the reader's.
    void unpack(QByteArray& data);
    void ClearBarCodeInfo();
    void SetScan();
    int checkPrefix(QByteArray& data);
    int model() const { return m_model; }

signals:
    void getcode();
    void getcode_ID(QString id);
    void getimmcode();
    void getwrongcode();
    void getwrongcode_ID();
    void getimmwrongcode();

protected:
    void run() override;

private:
    ScanEngineCtl();
    using Emits = QList<std::function<void()>>;
    Emits unpackId();
    Emits unpackCode();
    Emits takeId(const QByteArray& text);

    std::unique_ptr<TermiosPort> m_port;
    std::atomic<bool> m_stop{false};
    QByteArray m_buffer;
    std::atomic<int> m_model{0};
    QMutex m_bufferMutex;

    static ScanEngineCtl* _instance;
};
