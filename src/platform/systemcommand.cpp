#include "systemcommand.h"

#include "systempaths.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

namespace {

QMutex journalMutex;

SystemCommand::Responder& responderRef()
{
    static SystemCommand::Responder responder;
    return responder;
}

// Serves the journal line only; a process gets its arguments unquoted. "it's" becomes 'it'\''s',
// and an empty argument becomes '' so that it stays visible.
QString quoted(const QString& arg)
{
    if (!arg.isEmpty() && !arg.contains(QLatin1Char(' ')) && !arg.contains(QLatin1Char('\'')))
        return arg;
    QString text = arg;
    text.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

// Compares the file name alone, so "/usr/bin/7za" matches as well as "7za".
bool SystemCommand::runsOnHost(const QString& program)
{
    const QString name = QFileInfo(program).fileName();
    return name == QLatin1String("7za") || name == QLatin1String("gs");
}

// The order matters: the allow-list is asked first, so its programs run in either mode, and the
// refusal is reached only outside host mode.
SystemCommand::Route SystemCommand::route(const QString& program)
{
    if (runsOnHost(program))
        return Route::Run;
    if (SystemPaths::isHostMode())
        return Route::Record;
    if (qEnvironmentVariableIsSet("ANALYZER_HOST_ONLY") || !SystemPaths::isInstalledProgram()) {
        qWarning().noquote() << "refused outside host mode:" << program;
        return Route::Refuse;
    }
    return Route::Run;
}

QString SystemCommand::journalPath()
{
    return SystemPaths::isHostMode() ? SystemPaths::root() + QLatin1String("/commands.log")
                                     : QString();
}

QStringList SystemCommand::journal()
{
    QMutexLocker lock(&journalMutex);
    QFile file(journalPath());
    // In device mode the path is empty, the open fails and the list comes back empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void SystemCommand::setHostResponder(Responder responder)
{
    QMutexLocker lock(&journalMutex);
    responderRef() = std::move(responder);
}

CommandResult SystemCommand::record(const QString& program, const QStringList& arguments)
{
    QStringList words{quoted(program)};
    for (const QString& arg : arguments)
        words << quoted(arg);
    // The lock is held until the end, also while the responder runs. A responder must therefore
    // not call journal(), setHostResponder() or a command that is recorded: the mutex is not
    // recursive and the thread would wait for itself.
    QMutexLocker lock(&journalMutex);
    QFile file(journalPath());
    if (file.open(QIODevice::Append))
        file.write(words.join(QLatin1Char(' ')).toUtf8() + '\n');
    CommandResult result;
    if (responderRef()) {
        if (auto answer = responderRef()(program, arguments))
            result = *answer;
    }
    // Set after the responder's answer has replaced the result, so the flag holds whatever the
    // answer carried.
    result.recorded = true;
    return result;
}

int SystemCommand::execute(const QString& program, const QStringList& arguments, int timeoutMs)
{
    return run(program, arguments, timeoutMs).exitCode;
}

CommandResult SystemCommand::run(const QString& program, const QStringList& arguments,
                                 int timeoutMs, const QByteArray& input)
{
    CommandResult result;
    switch (route(program)) {
    case Route::Record:
        // The input is not passed on, which keeps it from the journal and from the responder.
        return record(program, arguments);
    case Route::Refuse:
        result.exitCode = -2;
        return result;
    case Route::Run:
        break;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        result.exitCode = -2;
        return result;
    }
    if (!input.isEmpty())
        process.write(input);
    // Gives the program end of file after the input; one that reads to the end would otherwise
    // wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Lets the killed process end before the output it had written so far is collected.
        process.waitForFinished(1000);
        result.exitCode = -1;
        result.output = process.readAll();
        return result;
    }
    result.output = process.readAll();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

int SystemCommand::runToFile(const QString& program, const QStringList& arguments,
                             const QString& outputPath, int timeoutMs)
{
    switch (route(program)) {
    case Route::Record:
        // The redirection is added as two words, so the journal line ends in "> " and the path,
        // and the responder sees both as arguments.
        return record(program, arguments + QStringList{QStringLiteral(">"), outputPath}).exitCode;
    case Route::Refuse:
        return -2;
    case Route::Run:
        break;
    }

    QProcess process;
    process.setStandardOutputFile(outputPath, QIODevice::Append);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -2;
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool SystemCommand::startDetached(const QString& program, const QStringList& arguments)
{
    switch (route(program)) {
    case Route::Record:
        record(program, arguments);
        // The recorded exit code is dropped, since the return value tells only whether the program
        // was started.
        return true;
    case Route::Refuse:
        return false;
    case Route::Run:
        break;
    }
    return QProcess::startDetached(program, arguments);
}
