#include "dboperation.h"

#include "platform/systemcommand.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

#include <atomic>

DbOperation::DbOperation(SqliteInterface& store) : m_store(store)
{
    m_open = m_store.openDatabase();
    if (m_open)
        m_store.m_queryGuard.lock();
    else
        m_error = QSqlDatabase::database(connectionName(), false).lastError().text();
}

DbOperation::~DbOperation()
{
    if (!m_open)
        return;
    const QString name = connectionName();
    if (!m_live)
        QSqlDatabase::database(name, false).close();
    m_store.m_queryGuard.unlock();
    if (m_sync)
        SystemCommand::execute(QStringLiteral("sync"));
    if (!m_live)
        QSqlDatabase::removeDatabase(name);
}

QSqlQuery DbOperation::query() const
{
    return QSqlQuery(QSqlDatabase::database(connectionName(), false));
}

bool DbOperation::exec(const QString& statement, const QVariantList& values) const
{
    QSqlQuery q = query();
    bool done = q.prepare(statement);
    if (done) {
        for (const QVariant& value : values)
            q.addBindValue(value);
        done = q.exec();
    }
    if (!done)
        m_error = q.lastError().text();
    return done;
}

QSqlQuery DbOperation::select(const QString& statement, const QVariantList& values) const
{
    QSqlQuery q = query();
    q.setForwardOnly(true);
    bool done = q.prepare(statement);
    if (done) {
        for (const QVariant& value : values)
            q.addBindValue(value);
        done = q.exec();
    }
    if (!done) {
        m_error = q.lastError().text();
        qWarning().noquote() << "query failed:" << statement << "-" << m_error;
    }
    return q;
}

bool DbOperation::insert(const QString& table, const Fields& fields) const
{
    QStringList columns;
    QVariantList values;
    for (const auto& field : fields) {
        columns << field.first;
        values << field.second;
    }
    const QString places =
        QStringList(QVector<QString>(columns.size(), QStringLiteral("?"))).join(',');
    return exec(
        QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(','), places),
        values);
}

bool DbOperation::checkStored(bool stored, const QString& what) const
{
    if (!stored)
        qWarning().noquote() << what << "not stored:" << m_error;
    return stored;
}

bool DbOperation::checkDone(bool done, const QString& what) const
{
    if (!done)
        qWarning().noquote() << what << "failed:" << m_error;
    return done;
}

QSqlQuery DbOperation::keepLive(QSqlQuery query)
{
    if (!query.isActive())
        return QSqlQuery();
    m_live = true;
    return query;
}

namespace {

// The connections of ended threads. A thread records its own as it ends,
// which comes after its QThread reported it finished and may come while the
// process is ending and destroying its statics; so the list and its lock
// are made once and never destroyed.
struct EndedConnections
{
    QMutex guard;
    QStringList names;
};

EndedConnections& endedConnections()
{
    static auto* const ended = new EndedConnections;
    return *ended;
}

// The connection name of one thread. A thread id is reused by the system as
// soon as its thread ends, so a name made from it could meet the connection
// an ended thread left behind (a live query keeps it registered), which
// belongs to that thread; a number that is never given twice cannot.
struct ThreadConnection
{
    static QString nextName()
    {
        static std::atomic<quint64> s_next{0};
        return QStringLiteral("analyzer-db-%1").arg(++s_next);
    }
    // Only the ended thread could remove its connection safely, and it can
    // no longer use it: another thread's next operation removes it.
    ~ThreadConnection()
    {
        EndedConnections& ended = endedConnections();
        QMutexLocker locker(&ended.guard);
        ended.names << name;
    }
    const QString name = nextName();
};

thread_local ThreadConnection t_connection;

} // namespace

QString DbOperation::connectionName()
{
    return t_connection.name;
}

void DbOperation::removeEndedConnections()
{
    QStringList names;
    {
        EndedConnections& ended = endedConnections();
        QMutexLocker locker(&ended.guard);
        names.swap(ended.names);
    }
    for (const QString& name : names)
        QSqlDatabase::removeDatabase(name);
}
