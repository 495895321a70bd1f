#pragma once

#include "store/dbrecords.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QVector>

class DbOperation;

// The one way into the result database "database.db3" of the installation
// folder. Every thread uses its own connection, named after the thread; one
// guard serialises opening, another the statements of all threads. Every
// statement binds its values.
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
    ~SqliteInterface() override;

    // Opens the calling thread's connection; true when it is open.
    bool openDatabase();

    // Layout
    void addschema();
    void clear();
    void clearProjectNameID();
    int getspeciesVersion(int id);
    void UpdateSpeciesVersion(int id, const QString& version);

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
    void updateErrState(int stamp);
    void updateImmErrState(int stamp);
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

    // The stored form of a time, and back.
    static QString timeText(const QDateTime& time, const char* format = kDateTimeFormat);
    static QDateTime textTime(const QString& text, const char* format = kDateTimeFormat);

private:
    friend class DbOperation;

    SqliteInterface();
    bool insertFault(const QString& table, const QString& stampColumn,
                     const QVector<QPair<QString, QVariant>>& fields);
    void markFaultSent(const QString& table, int stamp);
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
