#pragma once

#include "store/analyzeresult.h"
#include "store/dbrecords.h"
#include "store/panellotindex.h"
#include "store/sqlcondition.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

class DbReader;

class DbOperation;

// The one way into the result database "database.db3" of the installation
// folder. Every thread uses its own connection, named after the thread; one
// guard serialises opening, another the statements of all threads. Every
// statement binds its values: the listing operations take a SqlCondition,
// never an SQL text.
//
// Operations that return a QSqlQuery hand out a live, forward-only query: the
// caller steps through the rows it needs with next() before its thread's next
// call into the store, which ends the query.
class SqliteInterface : public QObject
{
    Q_OBJECT

public:
    static constexpr char kFileName[] = "database.db3";
    // Text forms of the stored times: result and fault times, and the
    // creation and change times of users, settings and species names.
    static constexpr char kDateTimeFormat[] = "yyyy-MM-ddTHH:mm:ss";
    static constexpr char kRowTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

    static SqliteInterface* Instance();
    // Drops the instance so that the next Instance() opens the database of
    // the current installation folder again.
    static void resetInstanceForTest();
    // Makes this database's machine id the device id the settings' first
    // run writes.
    static void serveDeviceSettings();
    ~SqliteInterface() override;

    // Opens the calling thread's connection; true when it is open.
    bool openDatabase();

    // Layout
    // Each change returns whether it was made; a failure is logged with
    // the database's reason.
    bool addschema();
    bool clear();
    bool clearProjectNameID();
    int getspeciesVersion(int id);
    bool UpdateSpeciesVersion(int id, const QString& version);

    // Panel kinds
    void initProjectENZHHash();
    void initTipVector();
    void getProjectENZHHash(QHash<int, QString>& out) const;
    void getProjectName(QMap<int, QString>& out);
    bool isAstId(int id) const { return m_astIds.contains(id); }
    bool isXAId(int id) const { return m_xaIds.contains(id); }
    bool isXQId(int id) const { return m_xqIds.contains(id); }
    bool isOriId(int id) const { return m_oriIds.contains(id); }

    // Machine errors. A fault stored in the same second as an earlier one of
    // the same side takes the next free second, so that none is lost and its
    // time stays the key the acknowledgement names.
    bool insertMachineErrData(ErrData err);
    bool insertImmMachineErrData(ErrData err);
    QSqlQuery queryMachineErrData();
    QSqlQuery queryImmMachineErrData();
    bool updateErrState(int stamp);
    bool updateImmErrState(int stamp);
    QString getMachineID();

    // Users. Rows read back never carry the password: VerifyUserPassword
    // checks one. An empty password in ModifyUserInfo keeps the stored one.
    bool GetUserInfoByUserName(const QString& name, Struct_UserInfo& out);
    bool AddUserInfo(Struct_UserInfo user);
    bool DeleteUserInfo(Struct_UserInfo user);
    bool ModifyUserInfo(Struct_UserInfo user);
    QVector<Struct_UserInfo> GetAllUserInfo();
    // True when `password` is that of the first account named `name`. An
    // account still holding the older stored form gets the new one.
    bool VerifyUserPassword(const QString& name, const QString& password);

    // Settings kept in the database
    bool GetSettingInfo(Struct_Setting& inout);
    bool ModifySettingInfo(Struct_Setting s);
    bool ModifyIsOpenInfo(Struct_Setting s);
    bool InsertIsOpenInfo(Struct_Setting s);
    bool InsertSettingInfo(Struct_Setting s);
    // True when the login dialog is to be shown at start-up.
    static bool GetIsOpenInfo();

    // The user's common species names
    bool AddCommonTypeName(Struct_CommonTypeName item);
    bool DeleteCommonTypeName(Struct_CommonTypeName item);
    QVector<Struct_CommonTypeName> GetAllCommonTypeName();

    // Storing results and failed runs. Each returns whether the row was
    // stored (a row of the same disc and time already stored is kept); a
    // row not stored is logged with the database's reason.
    bool insertChkResultData(AnalyzeResult* record, int valid);
    bool insertChkResultData_Fac(AnalyzeResult* record);
    bool insertChkErrData(AnalyzeResult* record);
    bool insertImmResultData(AnalyzeResult* record);
    bool insertImmResultData_Fac(AnalyzeResult* record);
    bool insertImmErrData(AnalyzeResult* record);

    // Live queries of the result rows, by check time, newest first unless
    // `asc`. Columns: every column of the table in table order but test_User
    // (ResultRows in resultrows.h names the lists and builds records of them).
    // `limit` rows from `offset` on (-1: all). A condition on "analyzeDate"
    // is taken for one on "chkdatetime" by the two biochemistry result queries.
    QSqlQuery queryPatientData_new(const SqlCondition& where, bool asc, int limit = -1,
                                   int offset = 0);
    QSqlQuery queryImmData(const SqlCondition& where, bool asc, int limit = -1, int offset = 0);
    QSqlQuery queryPatientData_Fac(const SqlCondition& where);
    QSqlQuery queryImmData_Fac(const SqlCondition& where);
    QSqlQuery queryPatientErr_new(const SqlCondition& where);
    QSqlQuery queryImmPatientErr_new(const SqlCondition& where);

    // Marks of stored rows, found by the time stamp of their check time.
    // Each returns whether the statement ran; one that failed (or could not
    // tell the row's table) is logged with the database's reason.
    bool updatePatientData(const QString& species, const QString& name, const QString& mastername,
                           const QString& id, const QString& age, const QString& sex,
                           int timestamp);
    bool updateState(int timestamp);
    bool updateChkResultState(int timestamp, int panelid, const QString& panellot, int panelindex);
    bool updateChkErrState(int timestamp, int panelid, const QString& panellot, int panelindex);
    bool updateImmChkResultState(int timestamp, int panelid, const QString& panellot,
                                 int panelindex);
    bool updateImmChkErrState(int timestamp, int panelid, const QString& panellot, int panelindex);
    bool updateQCState(int timestamp, const QString& discType);
    bool updateResultState(const QDateTime& checkTime);

    // True when the disc (card) was used before.
    bool isPanelLotIndexDuplicate(const PanelLotIndex& disc);
    bool isImmPanelLotIndexDuplicate(const PanelLotIndex& card);

    // Distinct values of the biochemistry results that meet a condition, in
    // the order of first appearance; an empty condition gives none.
    void getLot(const SqlCondition& where, QStringList& lots);
    void getChktype(const SqlCondition& where, QVector<int>& panelIds);
    // The measured tests, computed items left out, CO2 as tCO2, UREA as BUN.
    void getTestName(const SqlCondition& where, QVector<QString>& names);
    // Which stored biochemistry results a search takes.
    enum class ResultRuns
    {
        Valid, // without runs that ended in error or were cancelled
        Every  // every row whatever its valid mark, with its curve stamp
    };
    // The biochemistry results of the days from..to (or all), newest first,
    // with the five-part disc identification.
    void querysearchResult(QVector<AnalyzeResult>& out, const QDate& from, const QDate& to,
                           bool all, ResultRuns runs = ResultRuns::Valid);
    // Where a search read a page at a time has got to: among the rows
    // stored up to `lastRowId` (lastResultRowId() when the search began),
    // after the row the last page ended with.
    struct ResultPlace
    {
        qint64 lastRowId = 0;
        bool started = false;
        QVariant checkTime; // of the row read last, as stored
        qint64 rowId = 0;   // of the row read last
    };
    // The same search (valid runs) a page at a time, for a batch that sends
    // its results one by one: appends the results among the `count` rows
    // after `place`, read on the reader's connection, and moves `place` on.
    // A page starts from the row the last one ended with, not from an
    // offset that SQLite would step over, so it costs the same however far
    // the search has got, and no page repeats or skips a row however many
    // results are stored or removed meanwhile. Each record carries the
    // seven-part disc identity it had when its test ended, so a result the
    // batch sends again names its disc as it did the first time. Returns the
    // rows read (less than `count` at the end).
    int querysearchResultPage(DbReader& reader, QVector<AnalyzeResult>& out, const QDate& from,
                              const QDate& to, bool all, ResultPlace& place, int count);
    // The results of the same search (valid runs) tested later than `after`,
    // newest first.
    void querysearchResultAfter(QVector<AnalyzeResult>& out, const QDateTime& after);
    // The row id of the newest stored biochemistry result (0 for none).
    qint64 lastResultRowId();
    // The immunoassay results likewise (every row), with the six-part
    // identification.
    void querysearchImmResult(QVector<AnalyzeResult>& out, const QDate& from, const QDate& to,
                              bool all);

    // QC values. The stores return whether every value was stored; values
    // not stored are logged with the database's reason.
    bool createQualityControlData(AnalyzeResult* record);
    bool createImmQualityControlData(AnalyzeResult* record);
    // Distinct values in the order of first appearance. The analysis-type
    // lists take an empty condition for every row; the others give nothing.
    void getQCChktype(const SqlCondition& where, QStringList& types);
    void getImmQCChktype(const SqlCondition& where, QStringList& types);
    void getQCLot(const SqlCondition& where, QStringList& lots);
    void getImmQCLot(const SqlCondition& where, QStringList& lots);
    void getQCTime(const SqlCondition& where, QList<QTime>& times);
    void getImmQCTime(const SqlCondition& where, QList<QTime>& times);
    // Whole values in table order (biochemistry: an empty condition reads all).
    void getQCResult(const SqlCondition& where, QVector<QualityControlResult>& rows);
    void getImmQCResult(const SqlCondition& where, QVector<ImmQualityControlResult>& rows);
    // Display lines in table order.
    void getQCResult(const SqlCondition& where, QVector<QCDisplayStruct>& lines);
    void getImmQCResult(const SqlCondition& where, QVector<QCDisplayStruct>& lines);
    // Whole-table readers: every row in table order, compared with the
    // arguments exactly, appended to the list passed in without emptying
    // it. The text lists take a value only once, also one already there.
    void getQualityControlData(const QString& name, const QString& lot,
                               QVector<QualityControlResult>& rows);
    void getQualityControlData(QString name, QVector<QualityControlResult>& rows);
    void getImmQualityControlData(const QString& name, const QString& lot,
                                  QVector<ImmQualityControlResult>& rows);
    void getImmQualityControlData(QString name, QVector<ImmQualityControlResult>& rows);
    // The lots of one QC name; every QC name.
    void getQualityControlData(const QString& name, QVector<QString>& lots);
    void getQualityControlData(QVector<QString>& names);
    // The immunoassay QC names of one machine; every machine id.
    void getImmQualityControlData(const QString& machineid, QVector<QString>& names);
    void getImmQualityControlData(QVector<QString>& machineids);
    // The species of the older layout's resultTable (when the database still
    // has it), then those of the biochemistry results.
    void getCheckedSpecies(QVector<QString>& species);
    // The biochemistry QC values of the days from..to (or all) in groups of
    // one analysis type, lot and time of day, keys 0, 1, ... in the order
    // the groups first appear.
    void querysearchQCResult(QMap<int, QVector<QualityControlResult>>& groups, const QDate& from,
                             const QDate& to, bool all);
    // The immunoassay QC values grouped the same way.
    void querysearchImmQCResult(QMap<int, QVector<ImmQualityControlResult>>& groups,
                                const QDate& from, const QDate& to, bool all);

    // The stored form of a time, and back.
    static QString timeText(const QDateTime& time, const char* format = kDateTimeFormat);
    static QDateTime textTime(const QString& text, const char* format = kDateTimeFormat);
    // A stored check time read into its date and time: "yyyy-MM-ddTHH:mm:ss"
    // (or with a blank between date and time) without the general parser and
    // without a local date-time, whose time-zone look-up costs more than a
    // row's reading; any other form through textTime().
    static void textDateAndTime(const QString& text, QDate* date, QTime* time);
    // The stored check time that an upload time stamp names.
    static QString stampTimeText(qint64 stamp);

private:
    friend class DbOperation;
    friend class DbReader;

    SqliteInterface();
    bool insertRecord(const QString& table, const QVector<QPair<QString, QVariant>>& fields,
                      const AnalyzeResult& record);
    QSqlQuery liveQuery(const QString& table, const QString& columns, const SqlCondition& where,
                        bool asc, int limit = -1, int offset = 0);
    bool markUploaded(const QString& table, int timestamp, int panelid, const QString& panellot,
                      int panelindex);
    QStringList distinctTexts(const QString& statement, const SqlCondition& where,
                              bool emptyReadsAll);
    bool insertFault(const QString& table, const QString& stampColumn,
                     const QVector<QPair<QString, QVariant>>& fields);
    bool markFaultSent(const QString& table, int stamp);
    QSqlQuery listUnsentFaults(const QString& statement);
    bool updateSetting(const Struct_Setting& s, const char* failureText);
    bool insertSetting(const Struct_Setting& s, const char* failureText);
    static Struct_UserInfo userFrom(const QSqlQuery& query);

    QMutex m_openGuard;
    QMutex m_queryGuard;
    QHash<int, QString> m_projectNames;
    QVector<int> m_astIds;
    QVector<int> m_xaIds;
    QVector<int> m_xqIds;
    QVector<int> m_oriIds;
};
