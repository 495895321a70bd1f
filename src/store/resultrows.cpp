/*
 * Builds AnalyzeResult records from database rows of several tables. A Reader first resolves each
 * column name to its position in the query, once, then uses those positions for every row, so all
 * rows given to it must have the same column layout. Reading fills the plain fields and then the
 * disc identity; the test values stay a blob until decodeTests() unpacks them. Templates let the
 * same code serve QSqlQuery and DbRow.
 */
#include "resultrows.h"

#include "store/dbreader.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

#include <charconv>

namespace ResultRows {

// kChkResultValid is the zero-based position of "valid" in this list, 22, so adding or removing a
// column before it means changing that constant. The adjacent literals join into one text, which
// is why each line but the last ends with a comma.
const char kChkResultColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,mastername,"
    "id,age,sex,sampletype,result,versionh606,versionfpga,patientupdate,panelmark,grade,netupdate,"
    "curvestamp,summary,valid,bloodtype,lastcalibratetime,summary1";
const char kChkResultFacColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,mastername,"
    "id,age,sex,sampletype,result,versionh606,versionfpga,panelmark,grade,curvestamp";
// Fault rows have no patient columns, so those fields of the record keep the values they had.
const char kChkErrColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,sampletype,errcode,summary,versionh606,"
    "versionfpga,result,panelmark,grade,netupdate,curvestamp";
const char kImmResultColumns[] =
    "machineid,panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,"
    "mastername,id,age,sex,sampletype,result,versionhardware,patientupdate,checktype,netupdate";
const char kImmResultFacColumns[] =
    "machineid,panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,"
    "mastername,id,age,sex,sampletype,result,versionhardware,checktype";
const char kImmErrColumns[] =
    "machineid,panelid,panellot,panelindex,chkdatetime,versionsoft,sampletype,errcode,summary,"
    "versionhardware,checktype,netupdate";

namespace {

// A query's row asked as a DbRow is.
struct QueryRow
{
    // Only a reference, so a QueryRow must not outlive the query it wraps.
    const QSqlQuery& query;
    QString text(int column) const { return query.value(column).toString(); }
    // Lets setText() treat both row types alike; here the previous text is ignored and the value
    // fetched anew.
    QString text(int column, DbRow::Previous&) const { return text(column); }
    // QVariant turns NULL into 0, so a NULL column overwrites the field while an absent column
    // leaves it alone.
    int integer(int column) const { return query.value(column).toInt(); }
    quint32 stamp(int column) const { return query.value(column).toUInt(); }
    QByteArray bytes(int column) const { return query.value(column).toByteArray(); }
};

// Indexed by Column, so the names must stay in the order of that enum.
const char* const kColumnNames[ColumnCount] = {
    "machineid",   "panelid",           "panellot",  "panelindex",
    "chkdatetime", "versionsoft",       "errcode",   "patientspecies",
    "name",        "mastername",        "id",        "age",
    "sex",         "sampletype",        "result",    "versionh606",
    "versionfpga", "versionhardware",   "panelmark", "grade",
    "netupdate",   "curvestamp",        "summary",   "valid",
    "bloodtype",   "lastcalibratetime", "summary1",  "checktype"};

} // namespace

// Fills every entry of m_index; -1 marks a column to skip. The unread columns are set last, so
// they are skipped even when the query has them.
template <typename Columns>
void Reader::findColumns(const Columns& columns, std::initializer_list<Column> unread)
{
    for (int c = 0; c < ColumnCount; ++c)
        m_index[c] = columns(kColumnNames[c]);
    for (Column c : unread)
        m_index[c] = -1;
}

Reader::Reader(const QSqlQuery& query, Identity identity, const QString& machineTag,
               std::initializer_list<Column> unread)
    : m_identity(identity), m_machineTag(machineTag)
{
    // The positions come from the query's result, so it must be an executed SELECT by now.
    const QSqlRecord fields = query.record();
    findColumns([&fields](const char* name) { return fields.indexOf(QLatin1String(name)); },
                unread);
}

Reader::Reader(const DbRow& row, Identity identity, const QString& machineTag,
               std::initializer_list<Column> unread)
    : m_identity(identity), m_machineTag(machineTag)
{
    // The queries name their columns in the order of the names here.
    int next = 0;
    findColumns(
        [&row, &next](const char* name) {
            const int column = row.indexOf(name, next);
            // A missing column leaves next unchanged, so the following lookup is handed the same
            // position.
            if (column >= 0)
                next = column + 1;
            return column;
        },
        unread);
}

AnalyzeResult Reader::read(const QSqlQuery& q) const
{
    AnalyzeResult r;
    readRow(QueryRow{q}, r);
    return r;
}

AnalyzeResult Reader::read(const DbRow& q) const
{
    AnalyzeResult r;
    readRow(q, r);
    return r;
}

// Skipped columns are not reset, so values of an earlier row would remain in a record that was not
// emptied first.
void Reader::readInto(const DbRow& row, AnalyzeResult& record) const
{
    readRow(row, record);
}

template <typename Row> void Reader::readRow(const Row& q, AnalyzeResult& r) const
{
    setText(q, MachineId, r.machineid);
    setText(q, PanelId, r.panelID);
    setText(q, PanelLot, r.panellot);
    setInt(q, PanelIndex, r.panelindex);
    // One column holds both parts, which are split into the record's date and time.
    if (m_index[CheckTime] >= 0)
        SqliteInterface::textDateAndTime(q.text(m_index[CheckTime]), &r.date, &r.time);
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
    // Comes last because the identity is joined from fields filled above; a part whose column was
    // skipped enters it as the record's existing value.
    r.discType = identity(r);
}

QByteArray Reader::blob(const QSqlQuery& q) const
{
    return blobOf(QueryRow{q});
}

QByteArray Reader::blob(const DbRow& q) const
{
    return blobOf(q);
}

template <typename Row> QByteArray Reader::blobOf(const Row& q) const
{
    // Without the result column the blob is empty, which decodeTests() takes as nothing to decode.
    return m_index[Result] >= 0 ? q.bytes(m_index[Result]) : QByteArray();
}

AnalyzeResult Reader::readWhole(const QSqlQuery& row) const
{
    AnalyzeResult r = read(row);
    decodeTests(blob(row), immune(), r);
    return r;
}

// Appended into one buffer: a list per row, or the temporaries of joined
// texts, cost more than the row's reading for a large list.
QString Reader::identity(const AnalyzeResult& r) const
{
    // For a chemistry disc with tag "T", software "9", boards "1" and "2", panel "5", lot "123"
    // and index 7 the text becomes "T-9-1-2-05-123-7"; the search form drops "1-2-".
    const QChar dash = QLatin1Char('-');
    QString text;
    text.reserve(64);
    if (m_identity == Identity::Immune)
        text.append(r.machineid)
            .append(dash)
            .append(r.versionsoft)
            .append(dash)
            .append(r.versionhardware);
    else if (m_identity == Identity::ChemistrySearch)
        text.append(m_machineTag).append(dash).append(r.versionsoft);
    else
        text.append(m_machineTag)
            .append(dash)
            .append(r.versionsoft)
            .append(dash)
            .append(r.versionh606)
            .append(dash)
            .append(r.versionfpga);
    // The panel as twoDigitPanel() gives it and the index as a number,
    // without a text of their own.
    text.append(dash);
    // Pads to at least two characters: "5" becomes "05", while "108" stays as it is.
    for (qsizetype pad = r.panelID.size(); pad < 2; ++pad)
        text.append(QLatin1Char('0'));
    text.append(r.panelID).append(dash).append(r.panellot).append(dash);
    // The longest int, "-2147483648", takes 11 characters, so the conversion always fits. to_chars
    // writes no terminating zero, hence the view that ends at written.ptr.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, r.panelindex);
    text.append(QLatin1StringView(digits, written.ptr));
    return text;
}

// Passes the column's m_previous entry, which may change although the method is const, so one
// Reader must not read DbRows on two threads at once.
template <typename Row> void Reader::setText(const Row& q, Column c, QString& field) const
{
    if (m_index[c] >= 0)
        field = q.text(m_index[c], m_previous[c]);
}

template <typename Row> void Reader::setInt(const Row& q, Column c, int& field) const
{
    if (m_index[c] >= 0)
        field = q.integer(m_index[c]);
}

template <typename Row> void Reader::setStamp(const Row& q, Column c, quint32& field) const
{
    if (m_index[c] >= 0)
        field = q.stamp(m_index[c]);
}

// The immune flag selects both the decoder and the list it fills. Callers learn of a failed decode
// only from the log, as nothing is returned.
void decodeTests(const QByteArray& blob, bool immune, AnalyzeResult& record)
{
    if (blob.isEmpty())
        return;
    const bool ok = immune ? AnalyzeResult::decodeImmTestDB(blob, record.immTestDB)
                           : AnalyzeResult::decodeTestDB(blob, record.testDB);
    if (!ok)
        qWarning() << (immune ? "corrupt immune result blob of" : "corrupt result blob of")
                   << record.panelID << record.panellot << record.panelindex;
}

} // namespace ResultRows
