#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

// The simulator's side of a SimChannel: a Unix stream socket at a path,
// served on a thread of its own. Every framed request is answered with the
// handler's reply (a handler returning a null QByteArray sends nothing).
class SimSocketServer : public QThread
{
public:
    using Handler = std::function<QByteArray(const QByteArray&)>;

    SimSocketServer(const QString& socketPath, Handler handler);
    ~SimSocketServer() override;

    bool listen();
    void stop();
    QString socketPath() const { return m_path; }

protected:
    void run() override;

private:
    // Handles one frame from `fd`; false when the client is gone.
    bool serve(int fd);

    QString m_path;
    Handler m_handler;
    int m_listenFd = -1;
    std::atomic<bool> m_stop{false};
};
