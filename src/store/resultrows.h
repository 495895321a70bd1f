#pragma once

#include "store/analyzeresult.h"
#include "store/dbreader.h"

#include <initializer_list>

class QSqlQuery;

// The columns the result queries hand out, and the one reader that builds
// records from their rows, whichever table and layout they come from.
namespace ResultRows {

extern const char kChkResultColumns[];    // 26, PanelChkResult without test_User
extern const char kChkResultFacColumns[]; // 19, PanelChkResult_Fac
extern const char kChkErrColumns[];       // 15, PanelChkErr without test_User
extern const char kImmResultColumns[];    // 19, ImmChkResult
extern const char kImmResultFacColumns[]; // 17, ImmChkResult_Fac
extern const char kImmErrColumns[];       // 12, ImmChkErr

// The columns a record is filled from. patientupdate is never read.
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

// How a record names its disc, the parts joined with "-".
enum class Identity
{
    // Machine tag, software, main board, FPGA, panel, lot, index.
    Chemistry,
    // The same without the two board versions (the result search's five parts).
    ChemistrySearch,
    // The row's own machine id, software, module hardware, panel, lot, index.
    Immune
};

// Reads the rows of one query by their column names: a column the query
// lacks, or one the caller leaves unread, keeps the empty record's value.
class Reader
{
public:
    Reader(const QSqlQuery& query, Identity identity, const QString& machineTag,
           std::initializer_list<Column> unread = {});
    Reader(const DbRow& row, Identity identity, const QString& machineTag,
           std::initializer_list<Column> unread = {});

    // The record with its disc identity; its test values stay in the blob.
    AnalyzeResult read(const QSqlQuery& row) const;
    AnalyzeResult read(const DbRow& row) const;
    // read(row) into a record made empty, without moving it there.
    void readInto(const DbRow& row, AnalyzeResult& record) const;
    QByteArray blob(const QSqlQuery& row) const;
    QByteArray blob(const DbRow& row) const;
    // The record with its test values decoded.
    AnalyzeResult readWhole(const QSqlQuery& row) const;
    bool immune() const { return m_identity == Identity::Immune; }

private:
    template <typename Columns>
    void findColumns(const Columns& columns, std::initializer_list<Column> unread);
    template <typename Row> void readRow(const Row& q, AnalyzeResult& r) const;
    template <typename Row> QByteArray blobOf(const Row& q) const;
    QString identity(const AnalyzeResult& r) const;
    template <typename Row> void setText(const Row& q, Column c, QString& field) const;
    template <typename Row> void setInt(const Row& q, Column c, int& field) const;
    template <typename Row> void setStamp(const Row& q, Column c, quint32& field) const;

    Identity m_identity;
    QString m_machineTag;
    int m_index[ColumnCount];
    // Each column's text in the row read last, shared with the next row
    // where it repeats.
    mutable DbRow::Previous m_previous[ColumnCount];
};

// Decodes a row's test values into the record's biochemistry or immune
// list; a corrupt blob is logged and leaves what could be read.
void decodeTests(const QByteArray& blob, bool immune, AnalyzeResult& record);

// The index of the valid mark in a biochemistry result row.
constexpr int kChkResultValid = 22;

} // namespace ResultRows
