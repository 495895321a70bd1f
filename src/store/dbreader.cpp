/*
 * Reads the store through the SQLite library on a connection kept for each thread.
 * DbReader::select() first has open() check that the connection still belongs to the current file,
 * then takes the query guard, finds or prepares the statement, binds the values and hands each row
 * to the callback. The DbRow it passes reads columns straight from the statement, so it is good
 * only during that callback. The statement stays prepared for the next call with the same text.
 */
#include "dbreader.h"

#include "platform/systempaths.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// A screen asks a handful of statement shapes; a search of another shape
// beyond these starts the kept ones afresh.
constexpr int kKeptStatements = 16;
// As long as Qt's driver lets a statement wait for another connection's write.
constexpr int kBusyMs = 5000;

} // namespace

int DbRow::indexOf(const char* name, int from) const
{
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        // With four columns and `from` 2 the places tried are 2, 3, 0, 1. A `from` one past the
        // last column wraps to 0, so a caller may pass the last found place plus one. It must not
        // be negative. Letter case is ignored.
        const int c = (from + i) % count;
        if (qstricmp(sqlite3_column_name(m_statement, c), name) == 0)
            return c;
    }
    return -1;
}

QVariant DbRow::value(int column) const
{
    // SQLite gives the kind of the value in this row, not the declared type of the column, so one
    // column may take different branches from row to row.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        // Copied, because SQLite's pointer is good only until the next step or reset.
        return QByteArray(data, sqlite3_column_bytes(m_statement, column));
    }
    case SQLITE_NULL:
        return QVariant();
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        // The length is asked after the text, so that it counts the UTF-8 bytes just handed out.
        return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
    }
    }
}

// A NULL and an integer as their variants' toString() give them.
QString DbRow::text(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
    }
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(qlonglong(sqlite3_column_int64(m_statement, column)));
    default:
        return value(column).toString();
    }
}

QString DbRow::text(int column, Previous& previous) const
{
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT) {
        // previous.utf8 still holds the bytes of an earlier row. With the flag left set, the rows
        // "A12", NULL, "A12" would match those bytes at the third row and return the NULL's empty
        // text.
        previous.stored = false;
        previous.text = text(column);
        return previous.text;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const size_t size = size_t(sqlite3_column_bytes(m_statement, column));
    if (!previous.stored || previous.utf8.size() != size ||
        std::memcmp(previous.utf8.data(), text, size) != 0) {
        previous.stored = true;
        previous.utf8.assign(text, size);
        previous.text = QString::fromUtf8(text, qsizetype(size));
    }
    return previous.text;
}

int DbRow::integer(int column) const
{
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER)
        return value(column).toInt();
    const qint64 number = sqlite3_column_int64(m_statement, column);
    // 2147483648 does not survive the narrowing to int, so it takes the way through the variant
    // and gives what QVariant::toInt() makes of it.
    return number == int(number) ? int(number) : value(column).toInt();
}

quint32 DbRow::stamp(int column) const
{
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER)
        return value(column).toUInt();
    const qint64 number = sqlite3_column_int64(m_statement, column);
    // 4294967295 is returned directly. 4294967296 would narrow to 0 and so goes through the
    // variant, as a negative number does.
    return number >= 0 && number == qint64(quint32(number)) ? quint32(number)
                                                            : value(column).toUInt();
}

QByteArray DbRow::bytes(int column) const
{
    if (sqlite3_column_type(m_statement, column) != SQLITE_BLOB)
        return value(column).toByteArray();
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return QByteArray(data, sqlite3_column_bytes(m_statement, column));
}

namespace {

// The device and inode of `file`, or zeros when it cannot be looked at.
std::pair<quint64, quint64> identityOf(const QString& file)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return {0, 0};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

} // namespace

DbReader& DbReader::ofThisThread()
{
    thread_local DbReader reader;
    return reader;
}

DbReader::DbReader() = default;

DbReader::~DbReader()
{
    close();
}

void DbReader::close()
{
    // The statements go first: sqlite3_close() refuses to close a connection that still has
    // unfinalized ones.
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

// Opened again when the installation folder moved (tests move it) or the
// store's file was replaced.
bool DbReader::open()
{
    const QString file =
        SystemPaths::map(QStringLiteral("./") + QLatin1String(SqliteInterface::kFileName));
    // Looked at before the store is asked for below. If the file appears only after this, the
    // zeros kept here differ from its real identity and the next call opens it once more.
    const auto [device, inode] = identityOf(file);
    if (m_db && file == m_file && device == m_device && inode == m_inode)
        return true;
    // The kept statements belong to the old connection and cannot run on a new one, so both are
    // dropped together.
    close();
    m_file = file;
    m_device = device;
    m_inode = inode;
    // The store makes the file and its layout; a reader only reads it.
    SqliteInterface* store = SqliteInterface::Instance();
    // Released when open() returns, before select() takes the query guard, so the reader does not
    // hold the two together.
    QMutexLocker locker(&store->m_openGuard);
    // One thread uses the connection: SQLite need not lock it for each of
    // the dozens of calls that read a row.
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(m_db, kBusyMs);
        return true;
    }
    qWarning().noquote() << "cannot open the store for reading:" << lastError();
    // A failed open may still leave a handle. It carries the message logged above and has to be
    // closed; the null left in m_db makes the next call try again.
    close();
    return false;
}

QString DbReader::lastError() const
{
    // SQLite leaves no handle after an open only when it had no memory for one.
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
}

bool DbReader::bind(sqlite3_stmt* statement, const QVariantList& values) const
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        // SQLite numbers the "?" places from 1, the list from 0.
        const int place = i + 1;
        int done = SQLITE_OK;
        if (value.isNull()) {
            done = sqlite3_bind_null(statement, place);
        } else {
            switch (value.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::UChar:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                done = sqlite3_bind_int64(statement, place, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                done = sqlite3_bind_double(statement, place, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy: `bytes` is gone before the
                // statement is stepped.
                done = sqlite3_bind_blob(statement, place, bytes.constData(), int(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Any other type, a QDateTime for example, is bound as the text
                // QVariant::toString() gives.
                const QByteArray text = value.toString().toUtf8();
                done = sqlite3_bind_text(statement, place, text.constData(), int(text.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // One value more than there are places fails here. A place without a value reads as NULL,
        // since select() clears the bindings after each run.
        if (done != SQLITE_OK)
            return false;
    }
    return true;
}

bool DbReader::select(const QString& statement, const QVariantList& values,
                      const std::function<void(const DbRow&)>& eachRow)
{
    if (!open())
        return false;
    QMutexLocker locker(&SqliteInterface::Instance()->m_queryGuard);
    sqlite3_stmt* prepared = m_statements.value(statement);
    if (!prepared) {
        // The seventeenth different text finalizes all sixteen kept statements. Texts that differ
        // only in their bound values are the same key, so values belong in `values` and not in
        // `statement`.
        if (m_statements.size() >= kKeptStatements) {
            for (sqlite3_stmt* kept : std::as_const(m_statements))
                sqlite3_finalize(kept);
            m_statements.clear();
        }
        const QByteArray text = statement.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &prepared, nullptr) !=
            SQLITE_OK) {
            qWarning().noquote() << "query failed:" << statement << "-" << lastError();
            sqlite3_finalize(prepared);
            return false;
        }
        m_statements.insert(statement, prepared);
    }
    bool done = bind(prepared, values);
    int step = SQLITE_DONE;
    if (done) {
        // One DbRow serves the whole loop: it holds just the statement, and each step moves that
        // to the next row.
        const DbRow row(prepared);
        while ((step = sqlite3_step(prepared)) == SQLITE_ROW)
            eachRow(row);
        // The loop also ends on an error, possibly after some rows were handed out, so a caller
        // that gets false may already hold part of the result.
        done = step == SQLITE_DONE;
    }
    if (!done)
        qWarning().noquote() << "query failed:" << statement << "-" << lastError();
    sqlite3_reset(prepared);
    // A reset keeps the bound values. Clearing them frees the copied texts and blobs and keeps
    // them out of the next run.
    sqlite3_clear_bindings(prepared);
    return done;
}
