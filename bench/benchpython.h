#pragma once

#include <QFile>
#include <QProcess>
#include <QStringList>

// Runs a Python script (python3 -c) that prints one figure, such as the
// median of its timed runs in milliseconds; -1 when it did not run.
inline double pythonFigure(const char* script, const QStringList& args, int timeoutMs = 600000)
{
    QProcess python;
    const QString interpreter = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                    ? QStringLiteral("/usr/bin/python3")
                                    : QStringLiteral("python3");
    python.start(interpreter, QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    if (!python.waitForFinished(timeoutMs) || python.exitCode() != 0)
        return -1;
    return python.readAllStandardOutput().trimmed().toDouble();
}
