#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The sqlite3 command-line tool, to look at a database the way an outside
// reader sees it and to build files of older layouts.
namespace SqliteCli {

// Runs `sql` on the file; returns standard output ("|"-separated columns,
// one line per row) without the last line break, or "ERROR: ..." on failure.
inline QString run(const QString& file, const QString& sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    process.waitForStarted();
    process.write(sql.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(30000);
    const QString error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    if (process.exitCode() != 0 || !error.isEmpty())
        return QStringLiteral("ERROR: ") + error;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

inline QStringList lines(const QString& file, const QString& sql)
{
    const QString out = run(file, sql);
    return out.isEmpty() ? QStringList() : out.split('\n');
}

// "name type" of each column of `table`, in table order (sqlite3 writes some
// declared types in capitals).
inline QStringList columns(const QString& file, const QString& table)
{
    return lines(file, QStringLiteral("select name || ' ' || lower(type) from "
                                      "pragma_table_info('%1');")
                           .arg(table));
}

} // namespace SqliteCli
