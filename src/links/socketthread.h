#pragma once

#include "links/linkinterface.h"
#include "links/lisbatch.h"
#include "links/pcsession.h"
#include "store/analyzeresult.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QDate>
#include <QHostInfo>
#include <QString>
#include <QVector>

#include <atomic>

class MyTcpSocket;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

template <typename T> class OwnThread;

// The link to the laboratory information system (LIS). It sends finished
// results and QC groups as framed HL7 messages, either over a TCP
// connection (way 1) or as HTTP form posts (way 2), always from the address
// of the chosen interface (type 1 eth0, type 2 wlan0), reads the LIS's
// acknowledgements, worklist patients and transfer commands, and keeps the
// connection alive. It lives on a thread of its own; every request another
// thread makes is queued to that thread in the order it was made.
//
// The worklist replies and the acknowledgements are read by the PC session;
// a batch (the records screen's upload, "MSG_ERGODIC", "MSG_M_TIMESTAMP_")
// goes out by LisBatch, one acknowledged message at a time.
//
// As a link it opens with the stored settings and closes as the operator's
// disconnect does; what it is given to send is a framed block, written as a
// result is (posted as one on the HTTP way).
class SocketThread : public LinkInterface
{
    Q_OBJECT

public:
    static SocketThread* Instance();
    // Ends the link and its thread (tests).
    static void resetInstanceForTest();

    // Network interface queries (lisinterfacequeries.cpp); any thread, no state.
    // The interface's IPv4 address when it is up and has a hardware address.
    static QString GetIPbyInterfacename(const QString& name);
    // The netmask of the interface's first IPv4 address, dotted.
    static QString getSubNetIpAddress(const QString& name);
    // That netmask's prefix length in decimal ("24").
    static QString getSubnetMask(const QString& name);
    // Leading one bits of a dotted mask (0 when it does not parse).
    static int calculatePrefixLength(const QString& mask);
    // The address after "via" in "ip route show dev <name>".
    static QString getGateway(const QString& name);
    // The first dotted address written in the text.
    static QString extractIPAddressFromURL(const QString& url);

    // Sending; any thread, queued to the link's thread in the caller's order.
    void sendMyTcp(AnalyzeResult* result);
    // The immune result message of an immune record.
    void sendImmMyTcp(AnalyzeResult* result);
    void sendQCMyTcp(QVector<QualityControlResult> group);
    // A result or QC message built already for every link.
    void sendHl7(const QByteArray& message);
    // A batch of every stored result (newest first) and QC group.
    void Sendwhole();

    // Link's thread only.
    // Queues the stored results of the days (or all) with their QC groups;
    // false when there is nothing to send.
    bool querysearchResult(QDate from, QDate to, bool whole);
    void querysearchQCResult(QDate from, QDate to, bool whole);
    // Reads the worklist patient of `recvBuffer`; true when all seven values
    // were there. A new patient is handed to the GUI thread, which lists it
    // and emits getpatient().
    bool GetPatient();

    // True while the link counts as connected. The screens read it; the
    // LIS settings screen clears it when the operator disconnects.
    std::atomic<bool> linkConnected{false};

    // The most `recvBuffer` holds.
    static constexpr int kMaxReceived = 1 << 20;
    bool open() override;
    void close() override;
    bool isOpen() const override;

    static constexpr int kMaxRepeats = LisBatch::kMaxRepeats;
    static constexpr int kPageRows = LisBatch::kPageRows;

public slots:
    void Init();
    void Connect();
    void slot_startConnect();
    void slot_wifidisconnected();
    // The operator's disconnect, with the way in force when it was asked.
    void DisconnectLis(int way);
    void slots_sendmytcp(AnalyzeResult result);
    void readyread();
    void readNetworkData(QNetworkReply* reply);
    void Timeout();

signals:
    void connectsuccuss();
    void netdisconnect();
    void receiveright();
    void receiveerror();
    void getpatient();
    void sendend();
    void sendtimeout();

private slots:
    void slotConnect();
    void slotdisConnect();
    void slots_socketerror(QAbstractSocket::SocketError error);
    void handleHostInfo(const QHostInfo& info);
    void haveInputNetwork();

private:
    friend class OwnThread<SocketThread>;
    SocketThread();

    void makeSocket();
    void SetNet();
    void StartConnect();
    bool Loadeth0();
    bool prepareEth0();
    void applyStaticEth0(const QString& storedIp);
    QString prepareRoute(const QString& address);
    void connectTcp(const QHostAddress& address, const QString& interfaceName);
    void setKeepAlive();
    void handshake();
    void writeBytes(const QByteArray& bytes) override;
    void markDown();
    void retryLater(const QString& why);
    void stopRetries();
    void attempt();
    void post(const QByteArray& body);
    PcSession::Written write(const QByteArray& block, PcSession::Sent kind);
    void writeToSocket(const QByteArray& block);
    void takeReceived();
    void readAnswersAsTheyCome();
    void handleBlock(const QByteArray& block);
    void boundReceived();
    void takeErgodic();
    bool takeRange();

    MyTcpSocket* socket = nullptr;
    QByteArray recvBuffer;
    PcSession m_session;
    LisBatch* m_batch;
    QString eth0Address;
    QTimer* connectTimer;
    bool linkUp = false;
    QTimer* linkCheckTimer;
    QTimer* replyTimer;
    QNetworkAccessManager* netManager;
    QByteArray postBody;
    // Failed tries since the last connect asked for or made, for the log
    // line; a retry reuses the route its series' first try set up.
    int m_connectFailures = 0;
    bool m_retryPending = false;
};
