#include "resultlist.h"

#include "config/startmode.h"
#include "instrument/usbctl.h"
#include "platform/systempaths.h"
#include "records/recordquery.h"
#include "store/dbreader.h"
#include "store/resultrows.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

const char ResultList::kStickFile[] = "database_cv.db3";
const char ResultList::kStickConnection[] = "db2";

namespace {

// The columns of the stick's tables, with those added after the first layout.
const char kStickChkColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,mastername,"
    "id,age,sex,sampletype,result,versionh606,versionfpga,patientupdate,panelmark,grade,netupdate,"
    "curvestamp";
const char* const kStickChkAdded[] = {"panelmark varchar(20)", "grade int", "netupdate int",
                                      "curvestamp int"};
const char* const kStickImmAdded[] = {"checktype int", "netupdate int"};

// Copies the stick's file whole into `copy`; false when a read or a write
// fails or the file ends early (a stick pulled during the copy).
bool copyWhole(const QString& file, QFile& copy)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const qint64 expected = source.size();
    qint64 copied = 0;
    while (true) {
        const QByteArray block = source.read(1 << 16);
        if (block.isEmpty())
            break;
        if (copy.write(block) != block.size())
            return false;
        copied += block.size();
    }
    return source.error() == QFileDevice::NoError && copied == expected && copy.flush();
}

} // namespace

QString ResultList::stickDatabase()
{
    const QString folder = USBCtl::Instance()->USBname();
    if (folder.isEmpty())
        return QString();
    const QString file = SystemPaths::map(folder + QLatin1String(kStickFile));
    return QFile::exists(file) ? file : QString();
}

ResultList::Outcome ResultList::load(int kind, const SqlCondition& where)
{
    m_kind = kind;
    m_size = 0;
    m_sources.clear();
    m_heldFirst = 0;
    m_records.clear();
    m_blobs.clear();
    if (kind != RecordQuery::Errors) {
        const QString stick = stickDatabase();
        if (!stick.isEmpty())
            return loadStick(stick, where);
    }
    // Asked before the store's guard is taken: the tag may call on the
    // store itself.
    const QString tag = AnalyzeResult::machineTag();
    addSources(kind, where);
    if (m_size > 0)
        readPage(0, tag);
    return m_size == 0 ? Nothing : Listed;
}

DbReader& ResultList::reader() const
{
    return DbReader::ofThisThread();
}

void ResultList::addSources(int kind, const SqlCondition& where)
{
    const bool factory = StartMode::type() == 1;
    const SqlCondition chk =
        where.renamed(QStringLiteral("analyzeDate"), QStringLiteral("chkdatetime"));
    if (kind == RecordQuery::Errors) {
        addSource("PanelChkErr", ResultRows::kChkErrColumns, where, true);
    } else if (kind == RecordQuery::Biochemistry) {
        if (factory)
            addSource("PanelChkResult_Fac", ResultRows::kChkResultFacColumns, chk);
        addSource("PanelChkResult", ResultRows::kChkResultColumns, chk);
    } else {
        if (factory)
            addSource("ImmChkResult_Fac", ResultRows::kImmResultFacColumns, where);
        addSource("ImmChkResult", ResultRows::kImmResultColumns, where);
    }
}

// Counts the rows of the table the search takes, and notes the largest row
// id among them: rows stored later have larger ids, so the pages, bounded by
// it, stay still while new results arrive.
void ResultList::addSource(const char* table, const char* columns, const SqlCondition& where,
                           bool listedErrors)
{
    if (!where.isValid())
        return;
    QStringList clauses;
    if (!where.isEmpty())
        clauses << where.text();
    QVariantList values = where.values();
    if (listedErrors) {
        // Test values stored (a text counts its bytes, not its characters up
        // to the first NUL) and a listed bit set.
        clauses << QStringLiteral("length(cast(result as blob)) > 0")
                << QStringLiteral("(errcode & ?) <> 0");
        values << qint64(RecordQuery::kListedErrorBits);
    }
    Source source{
        QLatin1String(table), QLatin1String(columns), QString(), values, m_size, 0, {}, {}};
    const auto clause = [&clauses] {
        return clauses.isEmpty() ? QString() : QStringLiteral(" where ") + clauses.join(" and ");
    };
    qint64 lastRowId = 0;
    reader().select(
        QStringLiteral("select count(*), max(rowid) from %1%2").arg(source.table, clause()), values,
        [&](const DbRow& span) {
            source.count = span.value(0).toInt();
            lastRowId = span.value(1).toLongLong();
        });
    if (source.count <= 0)
        return;
    clauses << QStringLiteral("rowid <= ?");
    source.values << lastRowId;
    source.where = clause();
    const QString page =
        QStringLiteral("select %1 from %2%3 order by chkdatetime %4, rowid %4 limit ? offset ?");
    source.newestFirst =
        page.arg(source.columns, source.table, source.where, QLatin1String("desc"));
    source.oldestFirst = page.arg(source.columns, source.table, source.where, QLatin1String("asc"));
    m_sources.append(source);
    m_size += source.count;
}

ResultList::Outcome ResultList::loadStick(const QString& file, const SqlCondition& where)
{
    QTemporaryFile copy(QDir(SystemPaths::appDir()).filePath(QStringLiteral("database_cv.XXXXXX")));
    if (!copy.open() || !copyWhole(file, copy)) {
        qWarning() << "cannot copy the stick's results database" << file;
        return StickUnreadable;
    }
    copy.close();
    Outcome outcome = StickUnreadable;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kStickConnection));
        db.setDatabaseName(copy.fileName());
        QSqlQuery probe(db);
        if (db.open() && probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
            probe.finish();
            const bool immune = m_kind == RecordQuery::Immune;
            const QString table =
                immune ? QStringLiteral("ImmChkResult") : QStringLiteral("PanelChkResult");
            QSqlQuery query(db);
            // An older layout gains the later columns; those present refuse harmlessly.
            for (const char* column :
                 immune ? QList<const char*>(std::begin(kStickImmAdded), std::end(kStickImmAdded))
                        : QList<const char*>(std::begin(kStickChkAdded), std::end(kStickChkAdded)))
                query.exec(QStringLiteral("ALTER TABLE %1 ADD %2").arg(table, column));
            const SqlCondition condition = immune ? where
                                                  : where.renamed(QStringLiteral("analyzeDate"),
                                                                  QStringLiteral("chkdatetime"));
            query.setForwardOnly(true);
            const QString columns = immune ? QLatin1String(ResultRows::kImmResultColumns)
                                           : QLatin1String(kStickChkColumns);
            if (condition.isValid() &&
                query.prepare(QStringLiteral("select %1 from %2%3 order by chkdatetime desc")
                                  .arg(columns, table, condition.whereClause()))) {
                for (const QVariant& value : condition.values())
                    query.addBindValue(value);
                if (query.exec())
                    readRows(query, AnalyzeResult::machineTag());
                else
                    qWarning() << "stick database query failed:" << query.lastError().text();
            }
            query.finish();
            m_size = m_records.size();
            outcome = m_records.isEmpty() ? Nothing : Listed;
        } else {
            qWarning() << "cannot open the stick's results database:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kStickConnection));
    return outcome;
}

// Error records are read without their summary and upload state.
template <typename Rows>
ResultRows::Reader ResultList::rowReader(const Rows& rows, const QString& tag) const
{
    using namespace ResultRows;
    const Identity identity =
        m_kind == RecordQuery::Immune ? Identity::Immune : Identity::Chemistry;
    return m_kind == RecordQuery::Errors ? Reader(rows, identity, tag, {Summary, NetUpdate})
                                         : Reader(rows, identity, tag);
}

void ResultList::readRows(QSqlQuery& query, const QString& tag) const
{
    if (!query.isActive())
        return;
    const ResultRows::Reader reader = rowReader(query, tag);
    while (query.next()) {
        m_records.append(reader.read(query));
        m_blobs.append(reader.blob(query));
    }
}

void ResultList::hold(int index) const
{
    if (index >= m_heldFirst && index < m_heldFirst + m_records.size())
        return;
    // Asked before the store's guard is taken: the tag may call on the store
    // itself.
    readPage(index, AnalyzeResult::machineTag());
}

// Rows of the same check time in the order of their storing, as the index on
// the check time holds them. A page in the older half of a table is read
// from its oldest end, in the opposite order: SQLite steps over every row an
// offset skips, and the rows the page bound keeps in the search do not move.
void ResultList::readPage(int index, const QString& tag) const
{
    for (const Source& source : m_sources) {
        if (index >= source.first + source.count)
            continue;
        const int offset = (index - source.first) / kPageRows * kPageRows;
        const int expected = qMin(kPageRows, source.count - offset);
        const int fromOldest = source.count - offset - expected;
        const bool reversed = fromOldest < offset;
        m_heldFirst = source.first + offset;
        m_records.clear();
        m_blobs.clear();
        m_records.reserve(expected);
        m_blobs.reserve(expected);
        reader().select(
            reversed ? source.oldestFirst : source.newestFirst,
            source.values + QVariantList{expected, reversed ? fromOldest : offset},
            [this, &tag, reader = std::optional<ResultRows::Reader>()](const DbRow& row) mutable {
                if (!reader)
                    reader.emplace(rowReader(row, tag));
                reader->readInto(row, m_records.emplace_back());
                m_blobs.append(reader->blob(row));
            });
        // A page that cannot be read, or lost rows since the count, leaves
        // empty places rather than moving the rows of every later page.
        if (m_records.size() != expected)
            qWarning() << "the result list read" << m_records.size() << "rows of" << source.table
                       << "where it counted" << expected;
        if (reversed) {
            std::reverse(m_records.begin(), m_records.end());
            std::reverse(m_blobs.begin(), m_blobs.end());
            const int missing = qMax(0, expected - int(m_records.size()));
            m_records.insert(0, missing, AnalyzeResult());
            m_blobs.insert(0, missing, QByteArray());
        }
        m_records.resize(expected);
        m_blobs.resize(expected);
        return;
    }
}

void ResultList::decode(int index, AnalyzeResult& record) const
{
    ResultRows::decodeTests(m_blobs.at(index - m_heldFirst), m_kind == RecordQuery::Immune, record);
}

AnalyzeResult ResultList::row(int index) const
{
    hold(index);
    return m_records.at(index - m_heldFirst);
}

AnalyzeResult ResultList::record(int index) const
{
    AnalyzeResult r = row(index);
    decode(index, r);
    return r;
}

QVector<AnalyzeResult> ResultList::records(int first, int count) const
{
    QVector<AnalyzeResult> out;
    const int end = qMin(m_size, first + count);
    for (int i = qMax(0, first); i < end; ++i)
        out.append(record(i));
    return out;
}

QVector<AnalyzeResult> ResultList::records() const
{
    return records(0, m_size);
}

QVector<AnalyzeResult> ResultList::recordsOpenedAt(int index) const
{
    QVector<AnalyzeResult> all;
    all.reserve(m_size);
    for (int i = 0; i < m_size; ++i)
        all.append(i == index ? record(i) : row(i));
    return all;
}
