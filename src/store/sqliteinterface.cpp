/*
 * Opens the result database for the calling thread, prepares its layout and keeps the panel names
 * and id lists in memory. The constructor sets the order: connection first, then the schema, then
 * the in-memory lists; if opening fails it stops there and the lists stay empty. The table
 * operations below go through a DbOperation made for the call and test isOpen() before running a
 * statement. Those that change tables pass their outcome through checkDone(), while the readers
 * fall back to 0 or leave the output untouched.
 */
#include "sqliteinterface.h"

#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "platform/systempaths.h"
#include "store/dboperation.h"
#include "store/dbschema.h"
#include "store/panelkinds.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<SqliteInterface> s_instance{&SqliteInterface::resetInstanceForTest};

} // namespace

SqliteInterface* SqliteInterface::Instance()
{
    // The constructor is private; the lambda may call it because it is written inside a member
    // function.
    return s_instance.get([] { return new SqliteInterface; });
}

void SqliteInterface::resetInstanceForTest()
{
    // Pointers that Instance() gave out earlier are dangling after this, so callers must fetch the
    // instance again.
    delete s_instance.take();
}

void SqliteInterface::serveDeviceSettings()
{
    // A function is registered rather than an id, so the database is opened only once an id is
    // asked for.
    DeviceSettingIni::setMachineIdSource([] { return Instance()->getMachineID(); });
}

SqliteInterface::SqliteInterface()
{
    // The handle in openDatabase() was local and is gone by now, as Qt requires before a
    // connection is removed from its list.
    if (!openDatabase()) {
        QSqlDatabase::removeDatabase(DbOperation::connectionName());
        return;
    }
    {
        // The block ends the operation and drops the local database handle before the lists are
        // filled, which needs no database.
        DbOperation operation(*this);
        // The false argument fetches the handle without letting Qt open the connection by itself.
        QSqlDatabase db = QSqlDatabase::database(DbOperation::connectionName(), false);
        DbSchema::apply(db);
    }
    initProjectENZHHash();
    initTipVector();
}

SqliteInterface::~SqliteInterface() = default;

bool SqliteInterface::openDatabase()
{
    // Held until the return, so looking up, adding and opening a connection is one step as seen by
    // other threads.
    QMutexLocker locker(&m_openGuard);
    DbOperation::removeEndedConnections();
    const QString name = DbOperation::connectionName();
    const QString file = SystemPaths::map(QStringLiteral("./") + kFileName);
    // A known connection is looked up first, because addDatabase() with a name already in use
    // would replace it. The lookup does not open it, so the file name can be checked beforehand.
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // A connection a live query left open may still name the file of another
    // installation folder (tests move it).
    if (db.databaseName() != file) {
        // A new database name has no effect on a connection that is already open. Closing it also
        // makes isOpen() false below, so open() runs with the new file.
        db.close();
        db.setDatabaseName(file);
    }
    return db.isOpen() || db.open();
}

QString SqliteInterface::timeText(const QDateTime& time, const char* format)
{
    return time.toString(QString::fromLatin1(format));
}

QDateTime SqliteInterface::textTime(const QString& text, const char* format)
{
    const QDateTime time = QDateTime::fromString(text, QString::fromLatin1(format));
    // Rows that other tools wrote may carry milliseconds or a zone.
    return time.isValid() ? time : QDateTime::fromString(text, Qt::ISODate);
}

// Takes the digits by position: in "2024-03-05T14:07:09" the year starts at 0, the month at 5, the
// day at 8 and the time parts at 11, 14 and 17. The characters between them are not looked at,
// which is how both the "T" and the blank form pass.
void SqliteInterface::textDateAndTime(const QString& text, QDate* date, QTime* time)
{
    // Reads a fixed-width number: "07" goes 0, then 0 * 10 + 7 = 7. A character that is no digit
    // gives -1, which no month, day, hour, minute or second can be, so the validity checks below
    // turn it down.
    auto number = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const int digit = text.at(i).unicode() - '0';
            if (digit < 0 || digit > 9)
                return -1;
            value = value * 10 + digit;
        }
        return value;
    };
    // (A year that is not four digits would read as -1, a valid QDate.)
    const int year = text.size() == 19 ? number(0, 4) : -1;
    if (year > 0) {
        const QDate d(year, number(5, 2), number(8, 2));
        const QTime t(number(11, 2), number(14, 2), number(17, 2));
        if (d.isValid() && t.isValid()) {
            *date = d;
            *time = t;
            return;
        }
    }
    // Reached for another length, a year that is zero or unreadable, or parts out of range such as
    // month 13. If this fails too, both outputs are set to invalid values, so a caller never keeps
    // those of the row before.
    const QDateTime parsed = textTime(text);
    *date = parsed.date();
    *time = parsed.time();
}

QString SqliteInterface::stampTimeText(qint64 stamp)
{
    // Uses the default format, since rows are found by comparing this text for equality with the
    // stored one.
    return timeText(AnalyzeResult::timestampToDateTime(stamp));
}

// Tries the change and judges by the error text, as SQLite has no "if not exists" for a column.
// Calling it again therefore still counts as done.
bool SqliteInterface::addschema()
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return operation.checkDone(false, QStringLiteral("adding the patient edit column"));
    // A database that has the column already is the usual case.
    const bool done =
        operation.exec(QStringLiteral("alter table PanelChkResult add column patientupdate int")) ||
        operation.lastError().contains(QLatin1String("duplicate column"));
    return operation.checkDone(done, QStringLiteral("adding the patient edit column"));
}

bool SqliteInterface::clear()
{
    static const char* const tables[] = {
        "ProjectNameId", "QualityControlResult",    "PanelChkResult", "PanelChkResult_Fac",
        "PanelChkErr",   "ImmQualityControlResult", "ImmChkResult",   "ImmChkResult_Fac",
        "ImmChkErr",     "SPECIESVERSION",
    };
    DbOperation operation(*this);
    if (!operation.isOpen())
        return operation.checkDone(false, QStringLiteral("emptying the result tables"));
    // Every table is emptied that can be, whatever became of the one before.
    bool done = true;
    for (const char* table : tables) {
        const QString name = QString::fromLatin1(table);
        // The delete stands left of "&&" so that it runs even when done is already false. The
        // other way round, a failure on the second table would leave the remaining eight
        // untouched.
        done = operation.checkDone(operation.exec(QStringLiteral("delete from ") + name),
                                   QStringLiteral("emptying ") + name) &&
               done;
    }
    return done;
}

bool SqliteInterface::clearProjectNameID()
{
    DbOperation operation(*this);
    // A closed database skips the statement and is reported by the same checkDone() call as a
    // failed one.
    const bool done =
        operation.isOpen() && operation.exec(QStringLiteral("delete from ProjectNameId"));
    return operation.checkDone(done, QStringLiteral("emptying ProjectNameId"));
}

int SqliteInterface::getspeciesVersion(int id)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return 0;
    QSqlQuery query =
        operation.select(QStringLiteral("select version from SPECIESVERSION where ID = ?"), {id});
    // The result is 0 for a missing row and for text that is not a whole number, so 0 does not
    // prove that a version is stored.
    return query.next() ? query.value(0).toString().toInt() : 0;
}

bool SqliteInterface::UpdateSpeciesVersion(int id, const QString& version)
{
    DbOperation operation(*this);
    // This changes an existing row only; an id without one is not added.
    const bool done =
        operation.isOpen() &&
        operation.exec(QStringLiteral("update SPECIESVERSION set version = ? where ID = ?"),
                       {version, id});
    return operation.checkDone(done, QStringLiteral("species version %1").arg(id));
}

void SqliteInterface::initProjectENZHHash()
{
    // The table keeps the source texts: the store is made before start-up
    // installs the translation, and the language page changes it later.
    m_projectNames.clear();
    for (const PanelKinds::DisplayName& name : PanelKinds::displayNames())
        m_projectNames.insert(name.id, QString::fromUtf8(name.source));
    // Inserted last, so this name wins should the list above hold the same id.
    m_projectNames.insert(PanelKinds::kInternalElectrolyteId,
                          QString::fromUtf8(PanelKinds::kInternalElectrolyteName));
}

void SqliteInterface::initTipVector()
{
    m_astIds = PanelKinds::astIds();
    m_xaIds = PanelKinds::xaIds();
    m_xqIds = PanelKinds::xqIds();
    m_oriIds = PanelKinds::oriIds();
}

void SqliteInterface::getProjectENZHHash(QHash<int, QString>& out) const
{
    // Each name in the language of the moment; the internal disc's as written.
    out.clear();
    // The source text is the look-up key for translate(), which returns it unchanged when no
    // translation is installed.
    for (auto it = m_projectNames.cbegin(); it != m_projectNames.cend(); ++it)
        out.insert(it.key(), it.key() == PanelKinds::kInternalElectrolyteId
                                 ? it.value()
                                 : QCoreApplication::translate(PanelKinds::kContext,
                                                               it.value().toUtf8().constData()));
    qDebug() << "getProjectENZHHash: " << m_projectNames.keys();
}

void SqliteInterface::getProjectName(QMap<int, QString>& out)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return;
    QSqlQuery query = operation.select(QStringLiteral("select id, ProjectName from ProjectNameId"));
    // Unlike getProjectENZHHash(), this does not empty the map first: entries with other ids stay,
    // and those with the same id are overwritten.
    while (query.next())
        out[query.value(0).toInt()] = query.value(1).toString();
}
