/*
 * Turns Qt's messages into lines of an HTML log and copies them as plain text to standard error.
 * initLog() prepares the folder and installs one of two handlers, which Qt then calls in the
 * thread that logs. Both handlers put the origin and the time in front of the message, wrap it in
 * its HTML line and append that under a mutex. They read the folder name without a lock, so it has
 * to be set before a handler is installed.
 */
#include "logger.h"

#include "platform/clock.h"
#include "platform/systempaths.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTextStream>

#include <cstdio>

namespace Logger {

namespace {

const QString typeList = QStringLiteral("dwcfi");
const QString messageTemp = QStringLiteral("<div class=\"%1\">%2</div>\r\n");

QString gLogDir;
int gLogMaxCount = 0;

QString stamped(const QString& text)
{
    // Both texts go into one arg() call, so a "%1" inside a message is left as it is; chained
    // calls would replace it.
    return QStringLiteral("%1 %2").arg(Clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                       text);
}

void toStandardError(const QString& plain)
{
    const QByteArray bytes = plain.toUtf8() + '\n';
    // The length is counted in UTF-8 bytes, not characters, so text outside ASCII is written
    // whole.
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

QString htmlLine(QtMsgType type, const QString& plain)
{
    return messageTemp.arg(classLetter(type), plain);
}

// The message with its origin in front, as every line of the log carries it.
QString withOrigin(const QMessageLogContext& context, const QString& msg)
{
    const QString origin = sourceOrigin(context);
    return origin.isEmpty() ? msg : origin + QLatin1Char(' ') + msg;
}

// Kept open between messages; switches files at the first message of a new
// day. A file that cannot be opened is tried again with the next message,
// so a passing fault does not cost the rest of the day's log.
void outputMessageAsync(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    static QMutex mutex;
    static QFile file;
    static QTextStream textStream;

    const QString plain = stamped(withOrigin(context, msg));
    const QString line = htmlLine(type, plain);
    const QString name = QStringLiteral("%1/%2_log.html")
                             .arg(gLogDir, Clock::now().toString(QStringLiteral("yyyy-MM-dd")));
    {
        QMutexLocker lock(&mutex);
        // The name differs at the first message and after midnight; a failed open leaves the file
        // closed, which leads here again.
        if (file.fileName() != name || !file.isOpen()) {
            if (file.isOpen()) {
                // Detaching the stream flushes it, so this has to happen while the old file is
                // still open.
                textStream.setDevice(nullptr);
                file.close();
            }
            file.setFileName(name);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                textStream.setDevice(&file);
                textStream.setEncoding(QStringConverter::Utf8);
            }
        }
        if (file.isOpen()) {
            textStream << line;
            // Flushed line by line, because Qt aborts the process once the handler returns from a
            // fatal message.
            textStream.flush();
        }
    }
    toStandardError(plain);
}

// Opens and closes the file for each message; one logged at 14:05 goes to the file ending in
// "_14_05_log.html".
void outputMessage(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    static QMutex mutex;

    const QString plain = stamped(withOrigin(context, msg));
    const QString line = htmlLine(type, plain);
    const QString name =
        QStringLiteral("%1/%2_log.html")
            .arg(gLogDir, Clock::now().toString(QStringLiteral("yyyy-MM-dd_hh_mm")));
    {
        QMutexLocker lock(&mutex);
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QTextStream stream(&file);
            stream.setEncoding(QStringConverter::Utf8);
            stream << line;
        }
    }
    toStandardError(plain);
}

// Names begin with the date, so name order is age order: of 33 files with a limit of 30, the first
// three go. The list shrinks even if a removal fails, so the loop ends. The limit must not be
// negative, as takeFirst() needs an entry.
void trim(const QString& folder, int maxCount)
{
    QDir dir(folder);
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    while (names.size() > maxCount)
        dir.remove(names.takeFirst());
}

} // namespace

QChar classLetter(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return typeList.at(0);
    case QtWarningMsg:
        return typeList.at(1);
    case QtCriticalMsg:
        return typeList.at(2);
    case QtFatalMsg:
        return typeList.at(3);
    case QtInfoMsg:
        return typeList.at(4);
    }
    // Reached only by a value outside the enumeration, which is logged as debug.
    return typeList.at(0);
}

QString sourceOrigin(const QMessageLogContext& context)
{
    if (!context.file)
        return QString();
    QString file = QString::fromUtf8(context.file);
    file = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    // The signature "static bool MiQC::TempChk()" names the function
    // "MiQC::TempChk"; a lambda's carries its enclosing function's name, or
    // "<lambda>" when it has none.
    QString function = QString::fromUtf8(context.function ? context.function : "");
    function.remove(QStringLiteral("{anonymous}::"));
    // Without a "(" indexOf() gives -1, and left(-1) keeps the whole text. The cut comes before
    // the search for the last space, which could otherwise find one among the parameters.
    function = function.left(function.indexOf(QLatin1Char('(')));
    function = function.mid(function.lastIndexOf(QLatin1Char(' ')) + 1);
    if (function.endsWith(QLatin1String("<lambda")))
        function += QLatin1Char('>');
    return QStringLiteral("%1 %2 %3").arg(file, function, QString::number(context.line));
}

QString formatLine(QtMsgType type, const QString& text)
{
    return htmlLine(type, stamped(text));
}

QString logDir()
{
    return gLogDir;
}

void initLog(const QString& folderName, int maxCount, bool keepOpen)
{
    gLogDir = SystemPaths::map(QStringLiteral("./") + folderName);
    gLogMaxCount = maxCount;
    QDir().mkpath(gLogDir);
    trim(gLogDir, gLogMaxCount);
    // Installed last, when the folder exists and has been trimmed; messages before this point
    // don't reach the log.
    qInstallMessageHandler(keepOpen ? outputMessageAsync : outputMessage);
}

} // namespace Logger
