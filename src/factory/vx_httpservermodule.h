#pragma once

#include "factory/httpaginghandler.h"
#include "factory/httpcommand.h"
#include "factory/httpdevicehandler.h"
#include "factory/httpfileshandler.h"
#include "factory/httpnetworkhandler.h"
#include "factory/httprunshandler.h"
#include "factory/httpservermodule.h"
#include "factory/httpsettingshandler.h"
#include "links/lancontrolserver.h"
#include "run/testsession.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <atomic>

class QTimer;

// The HTTP control server through which a factory or service PC drives the
// analyzer. It owns the transport, answers each JSON request with one JSON
// reply from the handler its "RequestName" names, and keeps the PC's
// heartbeat: a PC silent for more than 10 s is forgotten, so the next one
// may connect. The commands are grouped in handler objects, each entered
// once in the command table. Everything runs on the GUI thread.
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
    HttpProjectInfo getProjectInfo() const { return m_runs.project(); }
    void setProjectInfo(const HttpProjectInfo& project) { m_runs.setProject(project); }
    HttpServerModule& transport() { return m_transport; }

    void RestartServer();
    QReturn RequestParse(const QMap<QString, QVariant>& request);
    // The JSON body of the reply to one request object: its handler's
    // values with "ReturnValue".
    QByteArray answer(const QVariantMap& request);
    static void ResetPtrdStatus();

    // The test of the remote road: what the PC described with
    // "SetPatientInfo" for its next start, and the record of the last run,
    // which the status query looks for the archive of and the result query
    // reports. The road sets the record as the run starts and again once
    // the report has completed it.
    TestSession remoteSession() const { return m_runs.session(); }
    void setRemoteRecord(const AnalyzeResult& record) { m_runs.setRecord(record); }
    AnalyzeResult remoteRecord() const { return m_runs.record(); }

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
    void slots_OnCheckHeartbeat();

private:
    void handleHeartbeat(const HttpRequest& request, QReturn& reply);

    HttpServerModule m_transport;
    HttpCommandTable m_commands;
    HttpDeviceHandler m_device;
    HttpFilesHandler m_files;
    HttpRunsHandler m_runs;
    HttpAgingHandler m_aging;
    HttpSettingsHandler m_settings;
    HttpNetworkHandler m_network;
    int m_port = -1;
    QTimer* m_heartbeat;
    QElapsedTimer m_sinceHeartbeat;
    std::atomic<bool> m_connected{false};
};
