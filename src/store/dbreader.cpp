#include "dbreader.h"

#include "platform/systempaths.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>

#include <atomic>

namespace {

// A screen asks a handful of statement shapes; a search of another shape
// beyond these starts the kept ones afresh.
constexpr int kKeptStatements = 16;

QString nextName()
{
    static std::atomic<quint64> s_next{0};
    return QStringLiteral("analyzer-reader-%1").arg(++s_next);
}

} // namespace

DbReader::DbReader() : m_name(nextName()) {}

DbReader::~DbReader()
{
    close();
}

void DbReader::close()
{
    m_statements.clear();
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

// Opened again when the installation folder moved (tests move it).
bool DbReader::open()
{
    const QString file =
        SystemPaths::map(QStringLiteral("./") + QLatin1String(SqliteInterface::kFileName));
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.databaseName() == file && db.isOpen())
            return true;
        close();
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    QMutexLocker locker(&SqliteInterface::Instance()->m_openGuard);
    if (db.open())
        return true;
    qWarning().noquote() << "cannot open the store for reading:" << db.lastError().text();
    return false;
}

bool DbReader::select(const QString& statement, const QVariantList& values,
                      const std::function<void(QSqlQuery&)>& read)
{
    if (!open())
        return false;
    QMutexLocker locker(&SqliteInterface::Instance()->m_queryGuard);
    auto kept = m_statements.find(statement);
    if (kept == m_statements.end()) {
        if (m_statements.size() >= kKeptStatements)
            m_statements.clear();
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.setForwardOnly(true);
        if (!query.prepare(statement)) {
            qWarning().noquote() << "query failed:" << statement << "-" << query.lastError().text();
            return false;
        }
        kept = m_statements.insert(statement, query);
    }
    QSqlQuery& query = kept.value();
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        qWarning().noquote() << "query failed:" << statement << "-" << query.lastError().text();
        m_statements.erase(kept);
        return false;
    }
    read(query);
    query.finish();
    return true;
}
