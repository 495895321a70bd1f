#pragma once

#include "factory/httpscreens.h"
#include "factory/httpservermodule.h"
#include "links/lancontrolserver.h"
#include "run/testsession.h"

#include <QMutex>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <atomic>

class QTimer;

// The panel script a control PC asked for: a file name in "DRAVIK_Project";
// empty for the panel of the disc code the device already holds.
struct HttpProjectInfo
{
    QString dvkFileName;
};

// The outcome of one control command: "ReturnValue" and the reply's further
// top-level keys.
struct QReturn
{
    int returnValue = 0;
    QVariantMap values;
};

// Folders of the control PC's files, relative to the working directory.
namespace ServiceFolders {
inline constexpr char UPLOADPATH[] = "./Service/Upload/";
inline constexpr char DOWNLOADPATH[] = "./Service/Download/";
inline constexpr char BACKUPPATH[] = "./Backup/";
} // namespace ServiceFolders

// The HTTP control server through which a factory or service PC drives the
// analyzer. It owns the transport, answers each JSON request with one JSON
// reply from the handler its "RequestName" names, and keeps the PC's
// heartbeat: a PC silent for more than 10 s is forgotten, so the next one
// may connect. Everything runs on the GUI thread.
class VX_HttpServerModule : public LanControlServer
{
    Q_OBJECT

public:
    explicit VX_HttpServerModule(QObject* parent = nullptr);
    ~VX_HttpServerModule() override;

    // The server the LAN manager offers its hub; null before start-up made one.
    static VX_HttpServerModule* lanServer();

    bool setPort(int port) override;
    bool isHaveConnect() const override { return m_connected; }
    bool isListening() const { return m_transport.isListening(); }
    quint16 serverPort() const { return m_transport.serverPort(); }
    HttpProjectInfo getProjectInfo() const { return m_project; }
    void setProjectInfo(const HttpProjectInfo& project) { m_project = project; }
    HttpServerModule& transport() { return m_transport; }

    static void ConfirmDir(const QString& path);
    // Folder work of the service folders (paths relative to the working
    // directory or absolute).
    static void ClearDir(const QString& path);
    static void CopyDir(const QString& source, const QString& target);
    static void MoveToBackup(const QString& source, const QString& target);
    void RestartServer();
    QReturn RequestParse(const QMap<QString, QVariant>& request);
    // The JSON body of the reply to one request object: its handler's
    // values with "ReturnValue".
    QByteArray answer(const QVariantMap& request);
    static void ResetPtrdStatus();
    static bool CheckPanel();
    void SetMachinePos(int position);
    QString pendingAddress() const { return m_pendingAddress; }

    // The test of the remote road: what the PC described with
    // "SetPatientInfo" for its next start, and the record of the last run,
    // which the status query looks for the archive of and the result query
    // reports. The road sets the record as the run starts and again once
    // the report has completed it.
    TestSession remoteSession() const;
    void setRemoteRecord(const AnalyzeResult& record);
    AnalyzeResult remoteRecord() const;

    // The whole-second gap after which a silent PC is forgotten.
    static constexpr int kHeartbeatLapseSeconds = 10;

public slots:
    void slots_OnStartServer() override;

signals:
    // Queued to the home screen, so the reply goes out first.
    void Signals_StartHttpProject();
    void Signals_CancelHttpProject();
    void Signals_SetIsQC(bool isQC);
    void signal_showDebug();

private slots:
    void slots_onReadyData(QTcpSocket* pSocket, QVariant jsonData);
    void SetIpAddress();
    void slots_StopSoftware();
    void slots_RebootSystem();
    void slots_DeviceUpdate();
    void slots_GetLog();
    void slots_GetTmpdata();
    void slots_ClearUpload();
    void slots_ClearDownload();
    void slots_OnCheckHeartbeat();
    void MqttDisconnect();

private:
    using Request = QMap<QString, QVariant>;
    using Handler = void (VX_HttpServerModule::*)(const Request&, QReturn&);
    struct Command
    {
        const char* name;
        Handler handler;
    };
    static const Command kCommands[];

    void handleGetTimeStamp(const Request& request, QReturn& reply);
    void handleGetMachineInfo(const Request& request, QReturn& reply);
    void handleGetDrawerStatus(const Request& request, QReturn& reply);
    void handleGetProjectStatus(const Request& request, QReturn& reply);
    void handleGetDiscStatus(const Request& request, QReturn& reply);
    void handleGetDebugStatus(const Request& request, QReturn& reply);
    void handleGetServicePath(const Request& request, QReturn& reply);
    void handleGetConnectPCStatus(const Request& request, QReturn& reply);
    void handleGetRestoreTime(const Request& request, QReturn& reply);
    void handleHeartbeat(const Request& request, QReturn& reply);
    void handleControlDrawer(const Request& request, QReturn& reply);
    void handleSendQRCode(const Request& request, QReturn& reply);
    void handleSetMachinePos(const Request& request, QReturn& reply);
    void handleSendResetAngle(const Request& request, QReturn& reply);
    void handleControlSoftware(const Request& request, QReturn& reply);
    void handleSetDateTime(const Request& request, QReturn& reply);
    void handleControlFile(const Request& request, QReturn& reply);
    void handleControlProject(const Request& request, QReturn& reply);
    void handleSetPatientInfo(const Request& request, QReturn& reply);
    void handleGetProjectResult(const Request& request, QReturn& reply);
    void handleReference(const Request& request, QReturn& reply);
    void handleGetFile(const Request& request, QReturn& reply);
    void handleSendFile(const Request& request, QReturn& reply);
    void handleSetDebug(const Request& request, QReturn& reply);
    void handleSetCalibration(const Request& request, QReturn& reply);
    void handleSetDeviceParam(const Request& request, QReturn& reply);
    void handleConnectToPC(const Request& request, QReturn& reply);
    void handleStartAging(const Request& request, QReturn& reply);
    void handleStopAging(const Request& request, QReturn& reply);
    void handleGetAgingStatus(const Request& request, QReturn& reply);
    // The open screens; null when there is none (or it went away).
    HttpAgingScreen* agingScreen() const;
    HttpEngineeringScreen* engineeringScreen() const;
    // The file "param" names inside the working directory, or empty (and
    // the -3 reply) when a key is missing; `keys` are the keys it needs.
    static bool fileParam(const Request& request, const QStringList& keys, QReturn& reply,
                          QVariantMap& param);

    // The JSON object written as text under `key`; false when the key is
    // missing or its text is no JSON object.
    static bool jsonObject(const Request& request, const char* key, QVariantMap& object);
    // Replies -3 with the request when `key` is missing; true when present.
    static bool require(const Request& request, const char* key, QReturn& reply);
    static void missing(const Request& request, QReturn& reply);
    static void accepted(QReturn& reply, const char* message);
    static void refused(QReturn& reply, const QString& message);
    // Runs `slot` after the reply has gone out.
    void afterReply(void (VX_HttpServerModule::*slot)());

    HttpServerModule m_transport;
    // The screens' objects track their lifetime.
    HttpEngineeringScreen* m_engineering = nullptr;
    QPointer<QObject> m_engineeringObject;
    HttpAgingScreen* m_aging = nullptr;
    QPointer<QObject> m_agingObject;
    HttpProjectInfo m_project;
    int m_port = -1;
    QString m_pendingAddress;
    QTimer* m_heartbeat;
    QElapsedTimer m_sinceHeartbeat;
    std::atomic<bool> m_connected{false};
    // The request handlers and the remote road meet here.
    mutable QMutex m_remoteLock;
    TestSession m_remoteSession;
};
