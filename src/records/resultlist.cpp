#include "resultlist.h"

#include "instrument/usbctl.h"
#include "platform/systempaths.h"
#include "records/recordquery.h"
#include "shell/globalvariable.h"
#include "store/resultrows.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

const char ResultList::kStickFile[] = "database_cv.db3";
const char ResultList::kStickConnection[] = "db2";

namespace {

// The columns a record is filled from; a column a source lacks keeps the
// empty record's value.
enum Column
{
    MachineId,
    PanelId,
    PanelLot,
    PanelIndex,
    CheckTime,
    VersionSoft,
    ErrCode,
    Species,
    PetName,
    OwnerName,
    PatientId,
    Age,
    Sex,
    SampleType,
    Result,
    VersionH606,
    VersionFpga,
    VersionHardware,
    PanelMark,
    Grade,
    NetUpdate,
    CurveStamp,
    Summary,
    Valid,
    BloodType,
    LastCalibrateTime,
    Summary1,
    CheckType,
    ColumnCount
};

const char* const kColumnNames[ColumnCount] = {
    "machineid",   "panelid",           "panellot",  "panelindex",
    "chkdatetime", "versionsoft",       "errcode",   "patientspecies",
    "name",        "mastername",        "id",        "age",
    "sex",         "sampletype",        "result",    "versionh606",
    "versionfpga", "versionhardware",   "panelmark", "grade",
    "netupdate",   "curvestamp",        "summary",   "valid",
    "bloodtype",   "lastcalibratetime", "summary1",  "checktype"};

// The columns of the stick's tables, with those added after the first layout.
const char kStickChkColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,mastername,"
    "id,age,sex,sampletype,result,versionh606,versionfpga,patientupdate,panelmark,grade,netupdate,"
    "curvestamp";
const char* const kStickChkAdded[] = {"panelmark varchar(20)", "grade int", "netupdate int",
                                      "curvestamp int"};
const char* const kStickImmAdded[] = {"checktype int", "netupdate int"};

class RowReader
{
public:
    RowReader(const QSqlQuery& query, int kind)
    {
        const QSqlRecord fields = query.record();
        for (int c = 0; c < ColumnCount; ++c)
            m_index[c] = fields.indexOf(QLatin1String(kColumnNames[c]));
        // Error records are read without their summary and upload state.
        if (kind == RecordQuery::Errors)
            m_index[Summary] = m_index[NetUpdate] = -1;
    }

    AnalyzeResult read(const QSqlQuery& q) const
    {
        AnalyzeResult r;
        setText(q, MachineId, r.machineid);
        setText(q, PanelId, r.panelID);
        setText(q, PanelLot, r.panellot);
        setInt(q, PanelIndex, r.panelindex);
        if (m_index[CheckTime] >= 0)
            SqliteInterface::textDateAndTime(q.value(m_index[CheckTime]).toString(), &r.date,
                                             &r.time);
        setText(q, VersionSoft, r.versionsoft);
        setInt(q, ErrCode, r.panelErrcode);
        setText(q, Species, r.patientSpecies);
        setText(q, PetName, r.petName);
        setText(q, OwnerName, r.masterName);
        setText(q, PatientId, r.patientId);
        setInt(q, Age, r.patientAge);
        setText(q, Sex, r.patientSex);
        setText(q, SampleType, r.swatchType);
        setText(q, VersionH606, r.versionh606);
        setText(q, VersionFpga, r.versionfpga);
        setText(q, VersionHardware, r.versionhardware);
        setText(q, PanelMark, r.panelmark);
        setInt(q, Grade, r.panelGrade);
        setInt(q, NetUpdate, r.netupdate);
        setStamp(q, CurveStamp, r.curvestamp);
        setText(q, Summary, r.summary);
        setInt(q, Valid, r.valid);
        setText(q, BloodType, r.bloodtype);
        setStamp(q, LastCalibrateTime, r.lastcalibratetime);
        setText(q, Summary1, r.summary1);
        setInt(q, CheckType, r.checktype);
        return r;
    }

    QByteArray blob(const QSqlQuery& q) const
    {
        return m_index[Result] >= 0 ? q.value(m_index[Result]).toByteArray() : QByteArray();
    }

private:
    void setText(const QSqlQuery& q, Column c, QString& field) const
    {
        if (m_index[c] >= 0)
            field = q.value(m_index[c]).toString();
    }
    void setInt(const QSqlQuery& q, Column c, int& field) const
    {
        if (m_index[c] >= 0)
            field = q.value(m_index[c]).toInt();
    }
    void setStamp(const QSqlQuery& q, Column c, quint32& field) const
    {
        if (m_index[c] >= 0)
            field = q.value(m_index[c]).toUInt();
    }

    int m_index[ColumnCount];
};

// The parts joined with "-"; written out, as a list per row costs more
// than the row's reading for a large list.
QString identity(const AnalyzeResult& r, int kind, const QString& machineTag)
{
    const QChar dash = QLatin1Char('-');
    QString text;
    text.reserve(48);
    if (kind == RecordQuery::Immune)
        text += r.machineid + dash + r.versionsoft + dash + r.versionhardware;
    else
        text += machineTag + dash + r.versionsoft + dash + r.versionh606 + dash + r.versionfpga;
    text += dash + AnalyzeResult::twoDigitPanel(r.panelID) + dash + r.panellot + dash +
            QString::number(r.panelindex);
    return text;
}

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
    m_records.clear();
    m_blobs.clear();
    SqliteInterface* store = SqliteInterface::Instance();
    if (kind != RecordQuery::Errors) {
        const QString stick = stickDatabase();
        if (!stick.isEmpty())
            return loadStick(stick, where);
    }
    const bool factory = GlobalVariable::gs_starupType == 1;
    if (kind == RecordQuery::Errors) {
        QSqlQuery rows = store->queryPatientErr_new(where);
        readRows(rows);
    } else if (kind == RecordQuery::Biochemistry) {
        if (factory) {
            QSqlQuery rows = store->queryPatientData_Fac(where);
            readRows(rows);
        }
        QSqlQuery rows = store->queryPatientData_new(where, false);
        readRows(rows);
    } else {
        if (factory) {
            QSqlQuery rows = store->queryImmData_Fac(where);
            readRows(rows);
        }
        QSqlQuery rows = store->queryImmData(where, false);
        readRows(rows);
    }
    return m_records.isEmpty() ? Nothing : Listed;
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
                    readRows(query);
                else
                    qWarning() << "stick database query failed:" << query.lastError().text();
            }
            query.finish();
            outcome = m_records.isEmpty() ? Nothing : Listed;
        } else {
            qWarning() << "cannot open the stick's results database:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kStickConnection));
    return outcome;
}

void ResultList::readRows(QSqlQuery& query)
{
    if (!query.isActive())
        return;
    const RowReader reader(query, m_kind);
    const QString tag = AnalyzeResult::machineTag();
    const int errcode = query.record().indexOf(QStringLiteral("errcode"));
    while (query.next()) {
        const QByteArray blob = reader.blob(query);
        if (m_kind == RecordQuery::Errors &&
            (blob.isEmpty() || !RecordQuery::isListedError(query.value(errcode).toInt())))
            continue;
        AnalyzeResult r = reader.read(query);
        r.discType = identity(r, m_kind, tag);
        m_records.append(std::move(r));
        m_blobs.append(blob);
    }
}

void ResultList::decode(int index, AnalyzeResult& record) const
{
    const QByteArray& blob = m_blobs.at(index);
    if (blob.isEmpty())
        return;
    const bool ok = m_kind == RecordQuery::Immune
                        ? AnalyzeResult::decodeImmTestDB(blob, record.immTestDB)
                        : AnalyzeResult::decodeTestDB(blob, record.testDB);
    if (!ok)
        qWarning() << "corrupt result blob of" << record.panelID << record.panellot
                   << record.panelindex;
}

AnalyzeResult ResultList::record(int index) const
{
    AnalyzeResult r = m_records.at(index);
    decode(index, r);
    return r;
}

QVector<AnalyzeResult> ResultList::records() const
{
    QVector<AnalyzeResult> all = m_records;
    for (int i = 0; i < all.size(); ++i)
        decode(i, all[i]);
    return all;
}

QVector<AnalyzeResult> ResultList::recordsOpenedAt(int index) const
{
    QVector<AnalyzeResult> all = m_records;
    decode(index, all[index]);
    return all;
}
