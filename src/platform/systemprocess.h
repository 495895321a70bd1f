#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

// A program that the application starts and keeps: its output arrives as it
// is written, its end is reported, and it can be terminated with a bounded
// wait. The started-process form of SystemCommand: a program and an argument
// list, never a shell string.
//
// Device mode runs the program as a QProcess (standard output and standard
// error merged). Host mode writes the start to <root>/commands.log and lets
// the host player (the simulator) play the program; without a player, or
// when the player does not know the program, it ends at once with exit code 0.
class SystemProcess : public QObject
{
    Q_OBJECT

public:
    // The simulator's side of one played program. write() and finish() may
    // be called from any thread; calls after the end are ignored.
    class HostChannel
    {
    public:
        virtual ~HostChannel() = default;
        virtual void write(const QByteArray& bytes) = 0;
        virtual void finish(int exitCode) = 0;
    };
    // A played program; terminate() is its end asked for by the application
    // (the channel is closed afterwards whatever it does).
    class HostProgram
    {
    public:
        virtual ~HostProgram() = default;
        virtual void terminate() {}
    };
    using HostPlayer = std::function<std::shared_ptr<HostProgram>(
        const QString& program, const QStringList& arguments, std::shared_ptr<HostChannel>)>;
    // Host mode: who plays started programs (nullptr: nobody).
    static void setHostPlayer(HostPlayer player);

    explicit SystemProcess(QObject* parent = nullptr);
    ~SystemProcess() override;

    // Starts the program; a running one is terminated first (waiting up to 30 s).
    void start(const QString& program, const QStringList& arguments);
    bool isRunning() const;
    // The output that has arrived since the last read.
    QByteArray readAll();
    // Asks the program to end and waits up to `waitMs` (scaled) for it;
    // finished() is emitted when it ends within the wait. True when it ended.
    bool terminate(int waitMs);

signals:
    void readyRead();
    void finished(int exitCode);

private:
    struct HostLink;
    void hostOutput(const QByteArray& bytes);
    void hostFinished(int exitCode);
    void startOnHost(const QString& program, const QStringList& arguments);

    QProcess* m_process = nullptr;
    std::shared_ptr<HostLink> m_link;
    std::shared_ptr<HostProgram> m_hostProgram;
    QByteArray m_hostOutput;
    bool m_hostRunning = false;
};
