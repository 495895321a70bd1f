#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QTcpServer;
class QTimer;

// The project record a control PC leaves for the home screen.
struct HttpProjectInfo
{
    QString name; // the panel script file the request names ("dvkFileName")
    int kind = 0;
    int sampleType = 0;
    int count = 0;
    QString patient;
    int species = 0;
    int age = 0;
    int sex = 0;
};

// The HTTP control server on TCP port 49111, held by the LAN manager. For
// now it only listens: requests and the control PC's registration are not
// handled yet, so no client ever counts as connected.
class VX_HttpServerModule : public QObject
{
    Q_OBJECT

public:
    explicit VX_HttpServerModule(QObject* parent = nullptr);
    ~VX_HttpServerModule() override;

    bool setPort(int port);
    bool isHaveConnect() const { return m_connected; }
    HttpProjectInfo getProjectInfo() const { return m_project; }
    // The project request of the control PC (its handler stores it here).
    void setProjectInfo(const HttpProjectInfo& project) { m_project = project; }
    bool isListening() const;
    quint16 serverPort() const;

public slots:
    void slots_OnStartServer();

signals:
    // The control PC's project commands: "START", "STOP", and whether the
    // data it sent last were QC data.
    void Signals_StartHttpProject();
    void Signals_CancelHttpProject();
    void Signals_SetIsQC(bool isQC);

private:
    QTcpServer* m_server;
    QTimer* m_heartbeat;
    int m_port = 0;
    std::atomic<bool> m_connected{false};
    HttpProjectInfo m_project;
};
