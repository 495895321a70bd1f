#pragma once

#include "common/retrypace.h"
#include "config/devicesettingini.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

class QTimer;
class SystemProcess;
class TermiosPort;
template <typename T> class OwnThread;

// The cellular (3G/4G) manager: the one object that owns the USB modem. At
// construction it recognises the modem from the kernel's USB-serial port
// table and chooses the pppd peer (and so the port) of the data link; it
// answers AT queries (model, SIM ICCID, signal) on the modem's ports, dials
// with pppd, reads the dial transcript for the signal value, the cell and
// the outcome, and hands a new link to the service connection bound to ppp0.
//
// It knows nothing of Wi-Fi: when its first dial finds saved Wi-Fi networks
// it hangs up and says so, and the network manager (NetworkManager) decides
// what follows that and a dial's time-out.
//
// It is created on the thread that first asks for it (the GUI thread during
// start-up, so the port table is read there) and then lives on a thread of
// its own; other threads reach it through queued calls and read only
// recognisedPeer(), m_signal, m_dialResult and position().
class Net3GConfigThread : public QObject
{
    Q_OBJECT

public:
    // The one manager, made (and tied to the Wi-Fi manager) by the network
    // manager on first use.
    static Net3GConfigThread* Instance();
    // The manager or null when it has not been created.
    static Net3GConfigThread* peek();
    // The recognised peer, empty without a manager or a modem (any thread).
    static QString recognisedPeer();
    // Stops the manager's thread and forgets it (tests); the dial time-out
    // returns to its own.
    static void resetInstanceForTest();
    // The time-out of the dials that follow, in real milliseconds; 0 for its
    // own (kDialMs scaled). For a test whose dial must outlast a busy host,
    // or that fires the time-out itself.
    static void setDialTimeoutForTest(int ms);

    static constexpr char kPortTable[] = "/proc/tty/driver/usbserial";
    static constexpr char kPppd[] = "/mnt/disk/pppd";
    static constexpr int kDialMs = 40000;
    static constexpr int kAtWaitMs = 500;
    static constexpr int kProcessWaitMs = 30000;
    static constexpr int kMqttConnectDelayMs = 100;
    static constexpr int kCloudAskCeiling = 16;

    // A row of the modem identity table.
    struct ModemIdentity
    {
        const char* vendor;
        const char* product;
        const char* model;
    };
    static const QVector<ModemIdentity>& identityTable();
    // The model of a port-table line, empty when it matches no row.
    static QString modelOfLine(const QString& line);
    // The peer for a model and its sorted ports; `detail` is the ATI probe's
    // result for a row-6 modem. Empty when the model cannot carry a peer.
    static QString peerFor(const QString& model, const QVector<int>& sortedPorts,
                           const QString& detail);
    // The outcome code of a dial transcript's failure text, 0 when none.
    static int failureCode(const QString& output);

    // The cellular position, copied whole (any thread).
    Position position() const;
    // Whether pppd holds a line (both addresses reported, and no failure,
    // hang-up or end since), whether or not the cloud came up over it (any
    // thread).
    bool isLineUp() const { return m_lineUp.load(); }

    bool StartComm(QString port);
    bool CloseComm();
    bool GetAtCmdByModuleName(QString moduleName, QString& atCmd, QString& atRet);

    QString m_peerName;
    QString m_pppOutput;
    std::atomic<int> m_signal{-3};
    std::atomic<int> m_dialResult{0};
    bool m_isDialling = false;
    QVector<int> m_ttyIndexes;
    QString m_moduleName;
    bool m_isFirstDial = true;

public slots:
    void Init();
    void ConnectTo3G();
    void MannualConnect3G();
    // The operator's dial (the cellular page): taken at once, whatever the
    // gaps the automatic requests are kept to.
    void operatorDial();
    void DisconnectTo3G();
    QString GetICCID();
    QString GetModuleDetail();
    void StartRead4GSignal();

signals:
    void Signals_3gConnected();
    void Signals_3gNotConnected();
    void Signals_3gTimeout();
    // The first dial came up while saved Wi-Fi networks exist: the link was
    // hung up for Wi-Fi to take.
    void Signals_3gYieldsToWifi();

private slots:
    void Slots_readyReadStandardOutput();
    void Slots_MQTT_Connected();
    void Slots_Timeout();

private:
    Net3GConfigThread();
    ~Net3GConfigThread() override;
    friend class OwnThread<Net3GConfigThread>;

    void readPortTable();
    // Writes `command` to the open port, waits and returns the reply text.
    QString exchange(const QByteArray& command);
    void parseSignal();
    void parseCell();
    void stopPppd();
    void lineDown(const char* why);
    // The service connection bound to ppp0 and opened; its coming up is heard.
    void connectCloud();

    SystemProcess* m_pppProcess = nullptr;
    QTimer* m_dialTimer;
    TermiosPort* m_serialPort;
    std::atomic<bool> m_lineUp{false};
    // The automatic requests that ask the cloud again over a line that is up.
    RetryPace m_cloudAsks{kCloudAskCeiling};
    mutable QMutex m_positionMutex;
    Position m_position;
};
