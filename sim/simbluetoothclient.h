#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>

// A Bluetooth client near the analyzer: the scanning client (or a PC) that
// connects to the analyzer's RFCOMM server, in host mode the Unix socket
// <root>/sim/bluetooth.sock. It sends code readings as code frames of a
// "QR" request and any text as it is, and keeps what the analyzer sends it
// (the last 1 MB) for a person or a script to read. Its control verbs:
//   bt connect | disconnect
//   bt disc|olddisc|card|immcard <text>   (through SimPeripherals)
//   bt send <text>      (the text as it is, "\r" and "\n" written as such)
//   bt received         (what arrived since the last look, as text)
class SimBluetoothClient : public QThread
{
public:
    static constexpr int kMaxKept = 1 << 20;

    ~SimBluetoothClient() override;

    bool connectToAnalyzer();
    void disconnectFromAnalyzer();
    bool isConnected() const { return m_fd >= 0; }
    bool send(const QByteArray& bytes);
    // A code reading (framing markers included) as the scanning client sends it.
    bool sendCode(const QByteArray& code);
    // What the analyzer sent since the last call.
    QByteArray takeReceived();
    // One "bt" verb without its "bt"; null for an unknown one.
    QByteArray control(const QList<QByteArray>& words);

protected:
    void run() override;

private:
    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_stop{false};
    QMutex m_lock;
    QByteArray m_received;
};
