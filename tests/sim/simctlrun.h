#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// tools/simctl as a person runs it: its exit code and its printed answer.
struct SimctlAnswer
{
    int exitCode = -1;
    QString text;
};

// One run of tools/simctl against a root.
inline SimctlAnswer simctl(const QString& root, const QStringList& words)
{
    QProcess process;
    process.start(QStringLiteral(ANALYZER_SOURCE_DIR "/tools/simctl"),
                  QStringList{QStringLiteral("--root"), root} + words);
    if (!process.waitForFinished(10000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll()).trimmed()};
}
