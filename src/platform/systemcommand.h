#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct CommandResult
{
    int exitCode = 0;      // the program's exit code; -2 not started, -1 crashed or timed out
    QByteArray output;     // standard output and standard error, merged
    bool recorded = false; // host mode: written to the journal instead of run
};

// The one way the program runs another program. A program and its argument
// list, never a shell string.
//
// Device mode runs the program. Host mode appends one line per command to
// <root>/commands.log and reports success, so that reboot, chpasswd, chmod,
// ifconfig, hwclock and the like can never touch a development machine; only
// a short allow-list of harmless tools whose output the program uses (7za,
// gs) really runs on a host. "sync" is recorded like a device command: its
// place after a write is what a test checks, and on a host it would only
// flush the development machine's disks.
// With ANALYZER_HOST_ONLY set (the test run sets it) a process that has
// fallen out of host mode refuses every other command instead of running it.
class SystemCommand
{
public:
    using Responder =
        std::function<std::optional<CommandResult>(const QString&, const QStringList&)>;

    // Runs and waits; returns the exit code (QProcess::execute's meaning).
    static int execute(const QString& program, const QStringList& arguments = {},
                       int timeoutMs = 60000);
    // Runs and waits, with the output and optional standard input. The input
    // is never written to the journal (it may hold a password).
    static CommandResult run(const QString& program, const QStringList& arguments = {},
                             int timeoutMs = 60000, const QByteArray& input = QByteArray());
    // Runs and waits with the program's standard output written to
    // `outputPath` (such as a printer device); returns the exit code.
    static int runToFile(const QString& program, const QStringList& arguments,
                         const QString& outputPath, int timeoutMs = 60000);
    // Starts a program that outlives this one.
    static bool startDetached(const QString& program, const QStringList& arguments = {});

    static bool runsOnHost(const QString& program);
    // <root>/commands.log; empty in device mode.
    static QString journalPath();
    // Host mode: the journal's lines so far.
    static QStringList journal();
    // Host mode: lets a test or the simulator answer a recorded command with
    // its own output (an empty optional falls back to plain success).
    static void setHostResponder(Responder responder);

private:
    friend class SystemProcess;
    enum class Route
    {
        Run,
        Record,
        Refuse
    };
    static Route route(const QString& program);
    static CommandResult record(const QString& program, const QStringList& arguments);
};
