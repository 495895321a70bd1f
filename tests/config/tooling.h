#pragma once

// Runs the independent reference tools (python3, md5sum, objcopy, iconv)
// that the configuration tests compare against.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

inline QByteArray runTool(const QString& program, const QStringList& arguments,
                          const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QByteArray();
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (process.exitCode() != 0)
        qWarning() << program << process.readAllStandardError();
    return process.readAllStandardOutput();
}

inline QByteArray runPython(const QByteArray& script, const QStringList& arguments = {},
                            const QByteArray& input = QByteArray())
{
    return runTool(QStringLiteral("python3"),
                   QStringList{"-c", QString::fromUtf8(script)} + arguments, input);
}
