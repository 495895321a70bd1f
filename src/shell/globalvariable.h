#pragma once

#include "calc/calibrateinfo.h"
#include "common/shared.h"
#include "store/analyzeresult.h"
#include "store/dbrecords.h"
#include "store/panellotindex.h"
#include "store/patientget.h"
#include "store/patientinfo.h"

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <atomic>

class QDeviceWatcher;

// Status of a test started through the HTTP control server. Its texts are
// empty from start-up until the first remote start resets it (afterReset()),
// so a factory PC can tell a fresh start from a reset.
struct HttpProjectStatus
{
    QString errCode;
    QString msg;
    qint32 countdown = 0;
    QString status; // "IDLE", "ING", "DONE", "ERR"; empty before the first reset
    QVariantMap summary;
    qint32 analyzetype = 0; // 0 sample test, 1 QC test (set by the run screen)
    qint64 errtype = 0;     // disc-check fault bits of the run

    static HttpProjectStatus afterReset()
    {
        HttpProjectStatus state;
        state.errCode = QStringLiteral("0000");
        state.msg = QStringLiteral("初始状态");
        state.status = QStringLiteral("IDLE");
        return state;
    }
};

// The logged-in user. It keeps the account's row but never its password.
struct LoginUserInfo
{
    LoginUserInfo() = default;
    LoginUserInfo(const Struct_UserInfo& user) // NOLINT: assigned from a user row
        : id(user.id), name(user.name), authority(user.authority), createTime(user.createTime),
          modifyTime(user.modifyTime)
    {
    }

    int id = 0;
    QString name;
    int authority = 0;
    QDateTime createTime;
    QDateTime modifyTime;
};

// Process-wide state that screens, run threads and links leave for each
// other. Members that worker threads write while the GUI thread reads them
// are atomics or Shared<> values.
class GlobalVariable
{
public:
    enum Language
    {
        NoLanguage = 0,
        CH = 1,
        EN,
        FR,
        IT,
        SP,
        RU,
        DE,
        PO,
        TU,
        POR,
        VI,
        CZ,
        KO
    };
    enum analyzetype
    {
        PatientTest = 0,
        QCTest = 1
    };
    enum immanalyzetype
    {
        ImmPatientTest = 0,
        ImmQCTest = 1
    };

    GlobalVariable() = delete;

    // Start mode and diagnostics
    static int slanguage;
    static int gs_starupType; // 0 normal, 1 factory, 2 local server, 3 restricted
    static bool gs_fastboot;
    static bool gs_projecttest;
    static bool gs_nomix;
    static bool debug_skipmix;
    static bool debug_skipiqc;
    static int sOutputMsgType;
    static int gs_debugagingtype;
    static bool da_needclean;
    static QString gs_bootDavalue;

    // Network, services and hardware facts
    static std::atomic<int> gs_nettype;
    static std::atomic<int> gs_netstate;
    static int gs_LisConnectState;
    static Shared<QString> gs_wificonnectname;
    static QString gs_mqttserver;
    static QString gs_downloadserver;
    static Shared<QString> gs_loginpsd;
    static std::atomic<bool> gs_Datetime;
    static int gs_datetimestate;
    static int gs_messageindex;
    static QDeviceWatcher* gs_watcher;
    static HttpProjectStatus gs_http_ptrdstatus;
    static LoginUserInfo g_LoginUser;
    static std::atomic<int> gs_motortype;
    static int gs_A4printer;

    // The server host in force until start-up reads the configured one.
    static const QString kDefaultServerHost;
    // Puts every member back to its start value (tests start from a clean process state).
    static void resetInstanceForTest();
};
