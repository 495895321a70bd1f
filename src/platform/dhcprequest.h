#pragma once

#include <QObject>
#include <QString>

class SystemProcess;

// The address request of one interface that runs beside its caller:
// "udhcpc -i <interface>" started through the system-process layer. The
// client ends its foreground process once it holds a lease, so its end is
// reported as leased(), whatever its exit code.
class DhcpRequest : public QObject
{
    Q_OBJECT

public:
    explicit DhcpRequest(const QString& interface, QObject* parent = nullptr);

    // A new request. A client still running from an earlier one is ended
    // first (waiting up to `waitMs`), and that end is no lease.
    void start(int waitMs);
    // The running client's end is no longer reported; the client runs on.
    void ignore();
    // Ends the running client, waiting up to `waitMs`.
    void terminate(int waitMs);

signals:
    void leased();

private:
    void listen(bool on);

    QString m_interface;
    SystemProcess* m_process;
};
