#pragma once

#include "links/lancontrolserver.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QThread>
#include <QVariant>

#include <functional>

class QUdpSocket;
class VX_TcpClientModule;

// The LAN manager: answers the LAN hub's UDP discovery with the analyzer's
// short id, its address on the hub's subnet and the control-server port,
// and hands the hub's address to the hub TCP client (announced by UDP in
// automatic mode, from the settings in manual mode). The program's manager
// (Instance()) runs on a thread of its own and its TCP client on another;
// the control server stays on the thread that created the manager (the GUI
// thread). Each is reached by queued calls. A manager made by hand keeps
// all three on the thread that made it.
class VX_LanManageModule : public QThread
{
    Q_OBJECT

public:
    struct Config
    {
        QHostAddress bindAddress = QHostAddress::AnyIPv4;
        quint16 discoveryPort = 49101;
        int controlPort = 49111;
        // The IPv4 entries of the interfaces that are up, running and not
        // loopback, in the platform's order; in host mode the loopback
        // address the control server listens on.
        std::function<QList<QNetworkAddressEntry>()> addresses;
    };
    static constexpr char kFallbackAddress[] = "192.168.1.100";

    explicit VX_LanManageModule(const Config& config);
    ~VX_LanManageModule() override;

    static VX_LanManageModule* Instance();
    static void resetInstanceForTest();
    // Makes the control server of each manager made after it; without a
    // maker a manager has none and answers no hub.
    static void setControlServerMaker(std::function<LanControlServer*()> maker);

    LanControlServer* getHttpServer() const { return m_httpServer; }
    VX_TcpClientModule* getTcpClient() const { return m_tcpClient; }

    void handleGetDeviceInfo(const QVariant& data, const QHostAddress& sender, int port);
    void handleSendIpAndPort(const QVariant& data, const QHostAddress& sender, int port);
    QString GetDeviceIp(const QHostAddress& requester) const;
    static bool isSameSubnet(const QNetworkAddressEntry& entry, const QHostAddress& address);
    // The addresses of the host's own interfaces (the default of Config).
    static QList<QNetworkAddressEntry> hostAddresses();

public slots:
    void slots_onStartGetUdpInfo();
    void Slot_OnConnectTypeChanged(int iConnectType, QString strIp, int iPort);

private slots:
    void slots_onReceiveUdpData();

private:
    void connectHub(const QString& ip, int port);
    void startClientThread();

    Config m_config;
    QUdpSocket* m_socket = nullptr;
    LanControlServer* m_httpServer;
    VX_TcpClientModule* m_tcpClient;
    // The client's, when the manager gave it one.
    QThread* m_clientThread = nullptr;
};
