/*
 * Keeps a small JSON mark on disk for the running test: begin() writes it and end() deletes it. A
 * mark still there at start-up is read and deleted by takeInterrupted(), which then asks the
 * caller's lookup whether that disc's record was stored.
 */
#include "run/testinprogress.h"

#include "common/json.h"
#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestInProgress {

namespace {

// Used for both writing and parsing the start time, so the two must change together; fractions of
// a second are dropped.
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

QString path()
{
    return SystemPaths::map(QString::fromLatin1(kFile));
}

QString describe(const Test& test)
{
    return QStringLiteral("%1 disc %2-%3-%4 started %5")
        .arg(test.panel, QString::number(test.disc.panelid), test.disc.panellot,
             QString::number(test.disc.panelindex),
             test.started.toString(QString::fromLatin1(kTimeFormat)));
}

} // namespace

bool begin(const Test& test)
{
    const QVariantMap fields{
        {"panelid", test.disc.panelid},
        {"panellot", test.disc.panellot},
        {"panelindex", test.disc.panelindex},
        {"panel", test.panel},
        {"started", test.started.toString(QString::fromLatin1(kTimeFormat))},
    };
    QString error;
    const QString file = path();
    // If the folder cannot be made, nothing is written and the error text in the log below stays
    // empty.
    if (QDir().mkpath(QFileInfo(file).path()) &&
        SaveFile::writeWhole(file, Json::serialize(fields), &error)) {
        qDebug().noquote() << "test in progress:" << describe(test);
        return true;
    }
    qWarning() << "cannot mark the test in progress:" << file << error;
    return false;
}

void end()
{
    QFile::remove(path());
}

std::optional<Test> takeInterrupted(const std::function<bool(const PanelLotIndex&)>& stored)
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const QVariantMap fields = Json::parse(file.readAll(), &ok).toMap();
    file.close();
    // The mark is written whole: one that does not read names no test, and goes too.
    Test test;
    // Missing fields come out as 0 or empty here; the values count only once the check below has
    // passed.
    test.disc.panelid = fields.value("panelid").toInt();
    test.disc.panellot = fields.value("panellot").toString();
    test.disc.panelindex = fields.value("panelindex").toInt();
    test.panel = fields.value("panel").toString();
    test.started =
        QDateTime::fromString(fields.value("started").toString(), QString::fromLatin1(kTimeFormat));
    // Removed before the mark is judged, so that an unreadable or already stored test does not
    // come up again at the next start either.
    QFile::remove(file.fileName());
    if (!ok || fields.isEmpty()) {
        qWarning() << "an unreadable mark of a test in progress removed";
        return std::nullopt;
    }
    // Only the disc's identity is looked up; the panel name and start time serve the log and the
    // caller.
    if (stored(test.disc)) {
        qDebug().noquote() << "the test of" << describe(test) << "was stored before the cut";
        return std::nullopt;
    }
    qWarning().noquote() << "test interrupted before its record was stored:" << describe(test);
    return test;
}

} // namespace TestInProgress
