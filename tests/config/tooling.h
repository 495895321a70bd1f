/*
 * Starts a tool as a child process, feeds it input and hands back what it prints on standard
 * output. runPython passes a script through runTool, and parseIni does the same with a small
 * reader whose JSON it turns into a map. A tool that does not start gives empty output.
 */
#pragma once

// Runs the independent reference tools (python3, md5sum, objcopy, iconv)
// that the configuration tests compare against.

#include "common/json.h"

#include <QByteArray>
#include <QMap>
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
    // A tool that reads standard input to its end would otherwise wait until the timeout.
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

// Every section/key of an INI file as configparser reads it, "section/key".
inline QMap<QString, QString> parseIni(const QString& path)
{
    // RawConfigParser leaves a "%" in a value alone, and optionxform = str keeps the case of keys,
    // which would otherwise be lowered.
    const QByteArray json = runPython(R"PY(
import configparser, json, sys
p = configparser.RawConfigParser(strict=False)
p.optionxform = str
p.read(sys.argv[1], encoding='utf-8')
print(json.dumps({s + '/' + k: v for s in p.sections() for k, v in p.items(s)}))
)PY",
                                      {path});
    QMap<QString, QString> values;
    const QVariantMap object = Json::parse(json).toMap();
    for (auto it = object.begin(); it != object.end(); ++it)
        values.insert(it.key(), it.value().toString());
    return values;
}
