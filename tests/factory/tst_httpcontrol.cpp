// The HTTP control server as a control PC sees it on 127.0.0.1: the exact
// reply bytes, how requests are cut out of the stream, the one-PC lock and
// its heartbeat lapse, oversize requests, the local-network peer check, and
// the status commands.
#include "../update/installfixture.h"
#include "confinementlayout.h"
#include "testroot.h"
#include "waituntil.h"

#include "calc/calibrateinfo.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/interfacelanguage.h"
#include "factory/vx_httpservermodule.h"
#include "links/vx_lanmanagemodule.h"
#include "peerprocess.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "refrange/referencerangeinterface.h"
#include "run/httprunstatus.h"
#include "selfcheck/selfchkcode.h"
#include "store/analyzeresult.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

namespace {

// Content-Length is the body's size in bytes, not in characters, so Chinese text in a body is
// counted after its UTF-8 encoding. The framing tests cut and join the result of this function,
// which makes its exact bytes part of those tests.
QByteArray request(const QByteArray& body)
{
    return "POST / HTTP/1.1\r\nHost: analyzer\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The whole expected answer, headers included. Comparing against it pins the header order, the
// spelling and the absence of further headers, so a change in the server's envelope fails even
// when the JSON body is right.
QByteArray reply(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n"
           "Content-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A control PC's connection, from a loopback address of its own.
class Pc
{
public:
    explicit Pc(quint16 port, const QString& from = QStringLiteral("127.0.0.1"))
    {
        m_socket.bind(QHostAddress(from));
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        // This succeeds although the server runs on the same thread and has not accepted yet: the
        // system completes the handshake for a listening port. The server first sees the
        // connection when events are processed later.
        m_connected = m_socket.waitForConnected(5000);
    }
    bool connected() const { return m_connected; }
    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        // Pushes the bytes out now instead of at the next turn of the event loop, so that separate
        // send() calls can reach the server as separate segments.
        m_socket.flush();
    }
    // Everything received until `count` replies are in (or the wait ends).
    QByteArray replies(int count, int ms = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        // The count runs over the bytes gathered since the last ask(), not over new replies alone:
        // after one reply has been read, waiting for another on the same connection means passing
        // 2. When the time ends, whatever has arrived is returned and the caller has to judge it.
        while (m_received.count("HTTP/1.1 200 OK") < count && timer.elapsed() < ms) {
            // Client and server share this thread, so the server can accept, read and answer only
            // while events are processed here. A plain blocking wait on the socket would starve
            // it.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_received += m_socket.readAll();
        }
        return m_received;
    }
    // True when the server closed this connection within `ms`.
    bool closedWithin(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        // Events are processed so that the server gets to close its end, and the short socket wait
        // lets this end notice it. A socket that is not connected when the call is made gives true
        // at once.
        while (m_socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_socket.waitForReadyRead(10);
        }
        return m_socket.state() != QAbstractSocket::ConnectedState;
    }
    // Whether a reply has come, read straight from the socket: the one way
    // to ask from inside the server's own work on this thread, which cannot
    // send anything more while it waits here.
    bool replied()
    {
        // No events are processed here, unlike in replies(), because the caller may be inside one
        // of the server's own handlers. The loop is there because the status line may arrive in
        // pieces; a wait that times out, or a closed connection, ends it with false.
        for (;;) {
            // The socket may hold bytes it took in before this call.
            m_received += m_socket.readAll();
            if (m_received.contains("HTTP/1.1 200 OK"))
                return true;
            if (!m_socket.waitForReadyRead(TestWait::boundMs()))
                return false;
        }
    }
    // Sends one request and returns the body of its reply. Earlier bytes are dropped first,
    // otherwise replies(1) would be satisfied by an old answer. When nothing arrives within the 3
    // seconds the result is empty: indexOf gives -1, -1 + 4 is 3, and mid(3) of an empty array is
    // empty.
    QByteArray ask(const QVariantMap& object)
    {
        m_received.clear();
        send(request(Json::serialize(object)));
        const QByteArray all = replies(1);
        return all.mid(all.indexOf("\r\n\r\n") + 4);
    }

private:
    QTcpSocket m_socket;
    // Bytes received and not yet dropped. replies() and replied() add to it and ask() clears it.
    QByteArray m_received;
    bool m_connected = false;
};

// The server's wait between a reply and the action it announced.
constexpr int kAfterReplyMs = 500;

// The smallest request object; tests insert "cmd", "param" and other keys into the returned map.
// The names are matched by case in the server, as the "wrong case" row of envelope shows.
QVariantMap named(const char* name)
{
    return {{QStringLiteral("RequestName"), QString::fromLatin1(name)}};
}

} // namespace

// Qt runs init() and cleanup() around each data row, so each row gets a fresh root folder and a
// fresh server. Tests go in by one of two ways: through a Pc over a real socket where bytes, order
// or timing matter, or by calling RequestParse() where the returned value is enough. The run
// status, the debug switches, the self-check code and the settings singletons outlive the server,
// so tests that change them set them to a known state first or put them back.
class TestHttpControl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The root comes before the server because the server reads and writes its files below it;
        // the tests place files under m_root->app() and expect the server to find them there.
        m_root = std::make_unique<TestRoot>();
        m_server = std::make_unique<VX_HttpServerModule>();
        // Port 0 lets the system choose a free port, so test programs running side by side do not
        // collide. It has to be set before the start, and the tests ask serverPort() for the real
        // number.
        m_server->setPort(0);
        m_server->slots_OnStartServer();
        QVERIFY(m_server->isListening());
    }
    void cleanup()
    {
        // The server goes first, while the folder it works in still exists.
        m_server.reset();
        m_root.reset();
    }

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("heartbeat") << QByteArray(R"({"RequestName":"Heartbeat"})")
                                   << QByteArray(R"({"ReturnValue":1,"msg":"success"})");
        // A request object without a name is still answered, with 0 and no message. That differs
        // from an unknown name, which gives -5 and echoes the request.
        QTest::newRow("no name") << QByteArray("{}") << QByteArray(R"({"ReturnValue":0})");
        QTest::newRow("wrong case")
            << QByteArray(R"({"RequestName":"heartbeat","x":1})")
            << QByteArray(
                   R"({"Request Name Not Found":{"RequestName":"heartbeat","x":1},"ReturnValue":-5})");
        // With no switch set the return value is 0, not 1; statusCommands shows the 1 that comes
        // with at least one switch. The reply's keys stand in byte order, capitals before small
        // letters, which is why "ReturnValue" precedes "msg" and "status".
        QTest::newRow("debug switches off") << QByteArray(R"({"RequestName":"GetDebugStatus"})")
                                            << QByteArray(R"({"ReturnValue":0,"status":""})");
    }
    void envelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        Pc pc(m_server->serverPort());
        QVERIFY(pc.connected());
        pc.send(request(body));
        // Compares the complete answer, status line and headers included, while the tests that use
        // ask() look at the body alone.
        QCOMPARE(pc.replies(1), reply(expected));
    }

    // How requests are cut out of the byte stream: only complete requests
    // are answered, each once, in order.
    void framing_data()
    {
        const QByteArray heartbeat = request(R"({"RequestName":"Heartbeat"})");
        const QByteArray path = request(R"({"RequestName":"GetServicePath"})");
        QTest::addColumn<QList<QByteArray>>("segments");
        QTest::addColumn<QStringList>("answered");
        // The cuts fall at awkward places. The first 10 bytes end inside "HTTP". The headers
        // before the length value take 17 + 16 + 16 = 49 bytes and the body has 27, so the cut at
        // byte 50 parts the "2" from the "7". A server that trusted the unfinished header line
        // would take 2 bytes as the body.
        QTest::newRow("three segments")
            << QList<QByteArray>{heartbeat.left(10), heartbeat.mid(10, 40), heartbeat.mid(50)}
            << QStringList{"success"};
        // The second answer is recognised by a slash found after "success". The first reply ends
        // right after that word, so the slash must belong to the second one.
        QTest::newRow("two in one segment")
            << QList<QByteArray>{heartbeat + path} << QStringList{"success", "/"};
        // The header name is matched by its case, so this length is not used. If the 5 were
        // honoured, the body would be cut to {"Req, which is no JSON, and no reply would come.
        QTest::newRow("lower-case length: the rest is the body")
            << QList<QByteArray>{QByteArray("POST / HTTP/1.1\r\ncontent-length: 5\r\n\r\n"
                                            R"({"RequestName":"Heartbeat"})")}
            << QStringList{"success"};
        // The array is well-formed JSON but no request object. Its 5 bytes must still be taken out
        // of the stream, otherwise the heartbeat behind them would not be found.
        QTest::newRow("array body: no reply, the next one answered")
            << QList<QByteArray>{request("[1,2]") + heartbeat} << QStringList{"success"};
        QTest::newRow("not JSON: no reply")
            << QList<QByteArray>{request("{RequestName") + heartbeat} << QStringList{"success"};
        // The request with -8 gets no answer of its own and must not hold up the heartbeat behind
        // it, so one reply in total is right.
        QTest::newRow("negative length counts as none")
            << QList<QByteArray>{QByteArray("POST / HTTP/1.1\r\nContent-Length: -8\r\n\r\n") +
                                 heartbeat}
            << QStringList{"success"};
        // Two body bytes have come of 99 announced. The server must keep the request pending and
        // not answer the part it has.
        QTest::newRow("length beyond the bytes: waits")
            << QList<QByteArray>{QByteArray("POST / HTTP/1.1\r\nContent-Length: 99\r\n\r\n{}")}
            << QStringList{};
    }
    void framing()
    {
        QFETCH(QList<QByteArray>, segments);
        QFETCH(QStringList, answered);
        Pc pc(m_server->serverPort());
        QVERIFY(pc.connected());
        for (const QByteArray& segment : segments) {
            pc.send(segment);
            // Runs the event loop between the segments so that the server reads each one before
            // the next is sent; without the wait they could merge into a single read.
            QTest::qWait(30);
        }
        // Asks for one reply more than expected, so the wait runs its full 500 ms and a surplus
        // answer has time to arrive. That is also what gives the row without an answer its
        // meaning.
        const QByteArray all = pc.replies(answered.size() + 1, 500);
        QCOMPARE(int(all.count("HTTP/1.1 200 OK")), int(answered.size()));
        // Each search starts where the last match was found, so the answers have to stand in the
        // order of the requests and not merely be present.
        qsizetype from = 0;
        for (const QString& message : answered) {
            const qsizetype at = all.indexOf(message.toUtf8(), from);
            QVERIFY2(at >= 0, all.constData());
            from = at;
        }
    }

    // One PC at a time: another address is refused until the first PC's
    // heartbeats lapse; a second connection of the first PC is served.
    void clientLockAndHeartbeatLapse()
    {
        const quint16 port = m_server->serverPort();
        Pc first(port);
        QVERIFY(first.connected());
        QVERIFY(first.ask(named("Heartbeat")).contains("success"));
        QVERIFY(m_server->isHaveConnect());

        Pc again(port);
        QVERIFY(again.ask(named("GetServicePath")).contains("ReturnValue\":1"));
        Pc second(port, QStringLiteral("127.0.0.2"));
        // The refused PC does connect, since the system accepts for the listening port; the
        // refusal shows as the server closing the connection soon after.
        QVERIFY(second.closedWithin(2000));

        // Heartbeats keep the lock past several of the server's looks;
        // silence beyond 10 s (scaled) drops it. The PC beats ten times a
        // lapse, so only a stall of most of a lapse could part two beats.
        const int lapseMs = Clock::scaled(VX_HttpServerModule::kHeartbeatLapseSeconds * 1000);
        QElapsedTimer beating;
        beating.start();
        // Three lapses of steady beats prove that the beats renew the lock. A shorter loop could
        // pass merely because the first lapse had not yet run out.
        while (beating.elapsed() < 3 * lapseMs) {
            QVERIFY(first.ask(named("Heartbeat")).contains("success"));
            QVERIFY(m_server->isHaveConnect());
            QTest::qWait(lapseMs / 10);
        }
        // The first PC's connections are still open here. It is the silence that frees the lock,
        // not a disconnect.
        WAIT_VERIFY(!m_server->isHaveConnect());
        Pc later(port, QStringLiteral("127.0.0.2"));
        QVERIFY(later.ask(named("Heartbeat")).contains("success"));
        // The newcomer must not only be answered but also have taken over the lock.
        QCOMPARE(m_server->transport().registeredClient(), QStringLiteral("127.0.0.2"));
    }

    // Oversize requests close their own connection; others are still served.
    void oversizeRequestsCloseTheirConnection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 70 * 1024 is 71680 bytes of header without the blank line that ends it. The server has
        // to give up on the size alone, since the end it looks for does not come.
        QTest::newRow("headers without end")
            << QByteArray("POST / HTTP/1.1\r\nX: ") + QByteArray(70 * 1024, 'a');
        // 64 MiB is 67108864 bytes, so 70000000 is beyond it. One body byte is sent, so the close
        // must follow from the announced length and not from data received.
        QTest::newRow("length beyond 64 MiB")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 70000000\r\n\r\n{");
    }
    void oversizeRequestsCloseTheirConnection()
    {
        QFETCH(QByteArray, bytes);
        // Connected before the oversize request and from the same address, so the one-PC lock
        // plays no part: what is tested is that the close hits the guilty connection and leaves
        // this one working.
        Pc other(m_server->serverPort());
        Pc big(m_server->serverPort());
        big.send(bytes);
        QVERIFY(big.closedWithin(3000));
        QVERIFY(other.ask(named("Heartbeat")).contains("success"));
    }

    void peerCheck_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("accepted");
        // Loopback lies in neither subnet of the list and is accepted all the same; the other
        // tests here depend on that.
        QTest::newRow("loopback") << "127.0.0.1" << true;
        QTest::newRow("wired subnet") << "192.168.1.77" << true;
        QTest::newRow("Wi-Fi subnet") << "10.20.0.9" << true;
        QTest::newRow("mapped IPv4") << "::ffff:192.168.1.77" << true;
        QTest::newRow("routed network") << "192.168.2.77" << false;
        QTest::newRow("cellular side") << "100.64.3.2" << false;
        QTest::newRow("internet") << "8.8.8.8" << false;
        // A link-local IPv6 address is refused even though such a peer would be on the same wire:
        // the subnets given here are IPv4.
        QTest::newRow("IPv6") << "fe80::1" << false;
    }
    void peerCheck()
    {
        QFETCH(QString, peer);
        QFETCH(bool, accepted);
        const QList<QPair<QHostAddress, int>> subnets = {{QHostAddress("192.168.1.10"), 24},
                                                         {QHostAddress("10.20.0.1"), 16}};
        QCOMPARE(HttpServerModule::isLocalPeer(QHostAddress(peer), subnets), accepted);
    }

    void statusCommands()
    {
        Pc pc(m_server->serverPort());
        QVERIFY(pc.connected());

        // The switches are program-wide, not part of the server. They are cleared again one at a
        // time, which also shows that the text lists the ones still set.
        Diagnostics::setSkipMix(true);
        Diagnostics::setSkipIqc(true);
        QCOMPARE(pc.ask(named("GetDebugStatus")),
                 QByteArray(R"({"ReturnValue":1,"status":"SKIPMIX,SKIPIQC"})"));
        Diagnostics::setSkipMix(false);
        QCOMPARE(pc.ask(named("GetDebugStatus")),
                 QByteArray(R"({"ReturnValue":1,"status":"SKIPIQC"})"));
        Diagnostics::setSkipIqc(false);

        QCOMPARE(pc.ask(named("GetConnectPCStatus")),
                 QByteArray(R"({"ReturnValue":1,"status":0})"));
        QCOMPARE(pc.ask(named("GetDrawerStatus")), QByteArray(R"({"ReturnValue":1,"status":""})"));
        QCOMPARE(pc.ask(named("GetServicePath")),
                 QByteArray(R"({"ReturnValue":1,"msg":")") +
                     QDir::cleanPath(QDir(SystemPaths::appDir()).absolutePath()).toUtf8() + "\"}");
        // Taken before the request, so the server's stamp may lie a little later; 5 seconds leave
        // room for a slow machine while still catching a stamp in seconds or in the wrong time
        // zone. The stamp travels as text, hence the conversion.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const QVariantMap stamp = Json::parse(pc.ask(named("GetTimeStamp"))).toMap();
        QVERIFY(qAbs(stamp.value("msg").toString().toLongLong() - now) < 5000);

        // Machine information: the version from its fifth character, the
        // self-check state, and the machine type left at 2.
        DeviceSettingIni::Instance()->setMachinetype(0);
        DeviceSettingIni::Instance()->setDeviceID("AB12345678");
        InsertMap();
        // With code 0000 the message is the fixed text for a passed self-check and the blank
        // summary does not show; with a fault, as set further down, the summary itself becomes the
        // message.
        selfchk_code = SELFCHK_0000;
        selfchk_summary = QStringLiteral(" ");
        const QVariantMap info = Json::parse(pc.ask(named("GetMachineInfo"))).toMap();
        QCOMPARE(info.value("softVersion").toString(), QStringLiteral("37.7"));
        QCOMPARE(info.value("machineId").toString(), QStringLiteral("AB12345678"));
        QCOMPARE(info.value("errCode").toString(), QStringLiteral("0000"));
        QCOMPARE(info.value("errMsg").toString(), QStringLiteral("自检通过"));
        // The type was set to 0 before the request, so the 2 can only come from GetMachineInfo
        // itself: this query also writes a setting.
        QCOMPARE(DeviceSettingIni::Instance()->getMachinetype(), 2);
        selfchk_code = SELFCHK_0303;
        selfchk_summary = QStringLiteral("0303 FPGA");
        const QVariantMap fault = Json::parse(pc.ask(named("GetMachineInfo"))).toMap();
        QCOMPARE(fault.value("errCode").toString(), QStringLiteral("0303"));
        QCOMPARE(fault.value("errMsg").toString(), QStringLiteral("0303 FPGA"));
        selfchk_code = SELFCHK_0000;
        selfchk_summary = QStringLiteral(" ");
    }

    // From start-up until the first remote start the record holds empty
    // texts; a reset gives the idle state.
    void projectStatusAtStartUpAndAfterReset()
    {
        Pc pc(m_server->serverPort());
        // The record belongs to the program and not to the server, so an earlier test may have
        // left its state there. Dropping the instance brings back the start-up state with its
        // empty texts, which ResetPtrdStatus() below does not give.
        HttpRunStatus::resetInstanceForTest();
        QCOMPARE(pc.ask(named("GetProjectStatus")),
                 QByteArray(R"({"ReturnValue":1,"countdown":"0","errCode":"","errtype":0,)"
                            R"("msg":"","status":"","summary":"{}"})"));
        VX_HttpServerModule::ResetPtrdStatus();
        QCOMPARE(pc.ask(named("GetProjectStatus")),
                 QByteArray(R"({"ReturnValue":1,"countdown":"0","errCode":"0000","errtype":0,)"
                            R"("msg":"初始状态","status":"IDLE","summary":"{}"})"));
    }

    // A remote run reads "DONE" only once its archive for the PC exists; the
    // reply's JSON is what Python's json writes for the same object.
    void projectStatusWaitsForTheArchive()
    {
        Pc pc(m_server->serverPort());
        VX_HttpServerModule::ResetPtrdStatus();
        QCOMPARE(pc.ask(named("GetProjectStatus")),
                 QByteArray(R"({"ReturnValue":1,"countdown":"0","errCode":"0000","errtype":0,)"
                            R"("msg":"初始状态","status":"IDLE","summary":"{}"})"));

        AnalyzeResult record;
        // The panel number and the time name the archive the server looks for: panel "7" becomes
        // "07", followed by the time stamp and ".7z".
        record.setPanelID(QStringLiteral("7"));
        record.setDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
        m_server->setRemoteRecord(record);
        HttpRunStatus::update([](HttpProjectStatus& state) {
            state.status = QStringLiteral("DONE");
            state.msg = QStringLiteral("检测完成");
            // Quotes inside Chinese text show whether the summary, itself JSON carried as text in
            // the reply, is escaped correctly at both levels.
            state.summary = {{"0210", QStringLiteral("样本\"不足\"")}, {"n", 2}};
            // 0x100000000 is 4294967296, the first value that needs more than 32 bits; cut to 32
            // bits it would read 0.
            state.errtype = 0x100000000LL;
        });
        // The run state already says "DONE" here, but the archive is not there yet, so the PC must
        // still read "ING". A PC told "DONE" too early would go to fetch a file that does not
        // exist.
        QByteArray body = pc.ask(named("GetProjectStatus"));
        QVERIFY2(body.contains(R"("status":"ING")"), body.constData());

        const QString archive = QStringLiteral("./TmpData/Http7z/07%1.7z")
                                    .arg(AnalyzeResult::GetTimestamp(record.getDateTime()));
        QVERIFY(TestRoot::writeFile(SystemPaths::map(archive), "7z"));
        body = pc.ask(named("GetProjectStatus"));
        QVERIFY2(body.contains(R"("status":"DONE")"), body.constData());
        QProcess python;
        // Sorted keys, no blanks after separators and unescaped Chinese text are the settings
        // under which Python writes the server's form, so the round trip must give back the same
        // bytes.
        python.start("/usr/bin/python3",
                     {"-c", "import json,sys; d=json.loads(sys.stdin.buffer.read()); "
                            "sys.stdout.buffer.write(json.dumps(d, sort_keys=True, "
                            "separators=(',',':'), ensure_ascii=False).encode())"});
        python.write(body);
        // Python reads its input to the end, so without this close it would wait for more and the
        // test would run into its time limit.
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(python.readAllStandardOutput(), body);
        QVERIFY(body.contains(R"("errtype":4294967296)"));
        m_server->setRemoteRecord(AnalyzeResult());
        VX_HttpServerModule::ResetPtrdStatus();
    }

    void setDateTime_data()
    {
        QTest::addColumn<QVariant>("cmd");
        QTest::addColumn<int>("returnValue");
        QTest::newRow("valid") << QVariant("2024-03-01 10:00:00") << 1;
        // 2024 is a leap year, but February still ends on the 29th: the form is right and the date
        // is not. A value that is wrong gives -1, a missing one -3.
        QTest::newRow("30 February") << QVariant("2024-02-30 10:00:00") << -1;
        QTest::newRow("one-digit month") << QVariant("2024-3-01 10:00:00") << -1;
        // The text becomes part of a shell command, so it must match the date form to its last
        // character; a valid start is not enough.
        QTest::newRow("trailing text") << QVariant("2024-03-01 10:00:00; reboot") << -1;
        QTest::newRow("missing") << QVariant() << -3;
    }
    void setDateTime()
    {
        QFETCH(QVariant, cmd);
        QFETCH(int, returnValue);
        QVariantMap ask = named("SetDateTime");
        if (cmd.isValid())
            ask.insert("cmd", cmd);
        const QReturn reply = m_server->RequestParse(ask);
        QCOMPARE(reply.returnValue, returnValue);
        if (returnValue == 1) {
            QCOMPARE(reply.values.value("msg").toString(), QStringLiteral("指令接收成功"));
            // The order matters: "hwclock -w" copies the system clock into the hardware clock, so
            // the system clock has to be set first or the old time would be saved.
            QCOMPARE(SystemCommand::journal(),
                     QStringList({"date -s '2024-03-01 10:00:00'", "hwclock -w"}));
        } else {
            // A refused value must not have run the first command either. The reply echoes the
            // request under a key that tells a bad value from a missing one.
            QVERIFY(SystemCommand::journal().isEmpty());
            const char* key = returnValue == -1 ? "Command Failed" : "Missing Required Parameter";
            QCOMPARE(reply.values.value(key).toMap(), ask);
        }
    }

    void controlSoftware_data()
    {
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<int>("returnValue");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("debugScreen");
        QTest::newRow("reboot") << "REBOOT" << 1 << QStringList{"reboot"} << false;
        // This keyword runs no system command; it shows as one signal_showDebug signal, which the
        // spy in the test counts.
        QTest::newRow("debug screen") << "SETDEBUG" << 1 << QStringList{} << true;
        QTest::newRow("lower case") << "reboot" << -3 << QStringList{} << false;
    }
    void controlSoftware()
    {
        QFETCH(QString, cmd);
        QFETCH(int, returnValue);
        QFETCH(QStringList, commands);
        QFETCH(bool, debugScreen);
        QSignalSpy debug(m_server.get(), &VX_HttpServerModule::signal_showDebug);
        Pc pc(m_server->serverPort());
        // The reply goes out before the action: the PC has it when the
        // command runs.
        bool repliedFirst = true;
        // The responder is called when the server runs a command, in the middle of the server's
        // own work. replied() therefore reads the socket directly without processing events. The
        // flag can only fall to false and stays there, so one command ahead of its reply fails the
        // row; with no command it stays true.
        SystemCommand::setHostResponder([&](const QString&, const QStringList&) {
            repliedFirst = repliedFirst && pc.replied();
            return std::optional<CommandResult>();
        });
        // The responder holds references to repliedFirst and pc. A failing check returns early
        // from the test, so the guard must remove it on each way out, before those variables are
        // gone.
        const auto noResponder = qScopeGuard([] { SystemCommand::setHostResponder(nullptr); });
        QVariantMap ask = named("ControlSoftware");
        ask.insert("cmd", cmd);
        const QVariantMap reply = Json::parse(pc.ask(ask)).toMap();
        QCOMPARE(reply.value("ReturnValue").toInt(), returnValue);
        // The server acts half a second after its reply, or never.
        QVERIFY(TestWait::pastTimers(m_server.get(), 2 * Clock::scaled(kAfterReplyMs)));
        // Compared after waiting twice the announced delay, 2 * 500 ms before scaling. For the
        // refused keyword this is what shows that nothing follows later.
        QCOMPARE(SystemCommand::journal(), commands);
        QVERIFY(repliedFirst);
        QCOMPARE(debug.count(), debugScreen ? 1 : 0);
    }

    // The rack position picks the wired address: the settings file is
    // rewritten, the address applied, and the server listens again.
    void machinePosition_data()
    {
        QTest::addColumn<QString>("pos");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("address");
        // The position is added to 200 in the last part of the address: "02" gives 192.168.1.202.
        // "05" and the empty text fall back to position 0 and so to 192.168.1.200.
        QTest::newRow("02") << "02" << 2 << "192.168.1.202";
        QTest::newRow("05") << "05" << 0 << "192.168.1.200";
        QTest::newRow("empty") << "" << 0 << "192.168.1.200";
        // Here the address comes from "rackip4" in Setting.ini and replaces the computed
        // 192.168.1.204. The test writes that key in each row, so the other rows also show that it
        // affects no other position.
        QTest::newRow("set in the settings") << "04" << 4 << "10.1.2.34";
    }
    void machinePosition()
    {
        QFETCH(QString, pos);
        QFETCH(int, position);
        QFETCH(QString, address);
        QSettings(m_root->app("Setting.ini"), QSettings::IniFormat)
            .setValue("Httpserver/rackip4", "10.1.2.34");
        QVERIFY(TestRoot::writeFile(m_root->sys("/etc/eth0-setting"),
                                    "IP=192.168.0.9\nMask=255.255.255.0\nGateway=192.168.0.1\n"));
        QVariantMap ask = named("SetMachinePos");
        ask.insert("pos", pos);
        Pc pc(m_server->serverPort());
        // The answer must go out before the address changes, since the change can cut the
        // connection it travels on. That is why the command is waited for afterwards and not
        // expected at once.
        QCOMPARE(pc.ask(ask), QByteArray(R"({"ReturnValue":1,"msg":"指令接收成功"})"));
        QCOMPARE(DeviceSettingIni::Instance()->getHttpServerPos(), position);
        QTRY_COMPARE(SystemCommand::journal(), QStringList{"ifconfig eth0 " + address + " up"});
        // Only the IP line may change; mask and gateway have to survive the rewrite as they were.
        QCOMPARE(TestRoot::readFile(m_root->sys("/etc/eth0-setting")),
                 "IP=" + address.toUtf8() + "\nMask=255.255.255.0\nGateway=192.168.0.1\n");
        QVERIFY(m_server->isListening());
        // The server was set to port 0 and has started listening anew, so the port may be another
        // one. It is asked again and a new connection is made.
        Pc after(m_server->serverPort());
        QVERIFY(after.ask(named("Heartbeat")).contains("success"));
    }

    void keywordsAndKeys_data()
    {
        QTest::addColumn<QVariantMap>("ask");
        QTest::addColumn<int>("returnValue");
        // An unknown keyword and a missing key give the same -3 with the request echoed, so the
        // echo is what shows the PC which request was refused.
        QTest::newRow("drawer sideways")
            << QVariantMap{{"RequestName", "ControlDrawer"}, {"cmd", "LEFT"}} << -3;
        QTest::newRow("drawer lower case")
            << QVariantMap{{"RequestName", "ControlDrawer"}, {"cmd", "in"}} << -3;
        QTest::newRow("drawer without cmd") << QVariantMap{{"RequestName", "ControlDrawer"}} << -3;
        QTest::newRow("code without text") << QVariantMap{{"RequestName", "SendQRCode"}} << -3;
        QTest::newRow("position without pos")
            << QVariantMap{{"RequestName", "SetMachinePos"}} << -3;
        QTest::newRow("reset angle") << QVariantMap{{"RequestName", "SendResetAngle"}} << 1;
        QTest::newRow("code") << QVariantMap{{"RequestName", "SendQRCode"}, {"panelQRCode", "x"}}
                              << 1;
    }
    void keywordsAndKeys()
    {
        QFETCH(QVariantMap, ask);
        QFETCH(int, returnValue);
        const QReturn reply = m_server->RequestParse(ask);
        QCOMPARE(reply.returnValue, returnValue);
        if (returnValue == -3)
            QCOMPARE(reply.values.value("Missing Required Parameter").toMap(), ask);
    }

    // Files travel as Base64 inside the JSON bodies and stay inside the
    // working directory.
    void fileRoundTrip()
    {
        Pc pc(m_server->serverPort());
        // Control bytes and 0xff, which is not valid UTF-8, could not travel as plain JSON text.
        // Base64 carries them, and the file must hold the same bytes afterwards.
        const QByteArray contents("line 1\n\x01\x02 binary \xff");
        const QVariantMap file = {{"relativePath", "Service/Download/new/deep/"},
                                  {"fileName", "a.bin"}};
        QVariantMap send = named("SendFile");
        QVariantMap param = file;
        param.insert("fileData", QString::fromLatin1(contents.toBase64()));
        send.insert("param", param);
        // The folders "new/deep" do not exist before this request, so a success also means that
        // the server made them.
        QCOMPARE(pc.ask(send), QByteArray(R"({"ReturnValue":1,"msg":"success"})"));
        QCOMPARE(TestRoot::readFile(m_root->app("Service/Download/new/deep/a.bin")), contents);
        // Replaced whole; junk outside the Base64 alphabet is skipped.
        param.insert("fileData", "aGVs*bG8=\n");
        send.insert("param", param);
        QCOMPARE(pc.ask(send), QByteArray(R"({"ReturnValue":1,"msg":"success"})"));
        // The second upload is shorter than the first, 5 bytes after 18, so any rest of the old
        // file would show behind "hello".
        QCOMPARE(TestRoot::readFile(m_root->app("Service/Download/new/deep/a.bin")),
                 QByteArray("hello"));

        QVariantMap get = named("GetFile");
        get.insert("param", file);
        QCOMPARE(
            pc.ask(get),
            QByteArray(
                R"({"ReturnValue":1,"fileData":"aGVsbG8=","fileName":"a.bin","msg":"success"})"));
        // An empty file is answered with 0 and no other key, which differs from the -1 for a file
        // that cannot be opened. The empty relativePath stands for the working directory itself.
        QVERIFY(TestRoot::writeFile(m_root->app("empty.txt"), ""));
        get.insert("param", QVariantMap{{"relativePath", ""}, {"fileName", "empty.txt"}});
        QCOMPARE(pc.ask(get), QByteArray(R"({"ReturnValue":0})"));
    }

    void filePathsStayInside_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("escapes");
        QTest::newRow("missing file") << "Service/Download/"
                                      << "none.txt" << false;
        // Path and name are joined as they are, without adding a slash. This asks for
        // "Service/Downloadx.txt", which does not exist, although "Service/Download/x.txt" does.
        QTest::newRow("path without its slash") << "Service/Download"
                                                << "x.txt" << false;
        QTest::newRow("climbs out") << "../"
                                    << "outside.txt" << true;
        QTest::newRow("climbs out in the name") << "Service/"
                                                << "../../outside.txt" << true;
        QTest::newRow("absolute") << "/"
                                  << "etc/outside.txt" << true;
        QTest::newRow("through a link") << "link/"
                                        << "outside.txt" << true;
        // This name does not leave the working directory, but it is marked like those that do so
        // that "SendFile" is tried too: a folder can be neither read nor overwritten as a file.
        QTest::newRow("a folder") << "Service/"
                                  << "Download" << true;
    }
    void filePathsStayInside()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, fileName);
        QFETCH(bool, escapes);
        // The files outside really exist, so a path that got through would return contents or
        // change them. Without them a refusal could not be told from a file that is merely
        // missing.
        QVERIFY(TestRoot::writeFile(m_root->path() + "/outside.txt", "secret"));
        QVERIFY(TestRoot::writeFile(m_root->path() + "/etc/outside.txt", "secret"));
        QVERIFY(TestRoot::writeFile(m_root->app("Service/Download/x.txt"), "x"));
        QVERIFY(QFile::link(m_root->path(), m_root->app("link")));
        Pc pc(m_server->serverPort());
        const QVariantMap file = {{"relativePath", relativePath}, {"fileName", fileName}};
        QVariantMap get = named("GetFile");
        get.insert("param", file);
        // A missing file and a forbidden path are answered alike, so the reply tells the PC
        // nothing about what lies outside.
        QCOMPARE(pc.ask(get), QByteArray(R"({"ReturnValue":-1,"msg":"open file fail"})"));
        // The remaining names stay inside and are just missing, so sending to them would rightly
        // create the file and the refusal expected below would not apply.
        if (!escapes)
            return;
        QVariantMap send = named("SendFile");
        QVariantMap param = file;
        param.insert("fileData", "YmFk");
        send.insert("param", param);
        QCOMPARE(pc.ask(send), QByteArray(R"({"ReturnValue":-1,"msg":"open file fail"})"));
        QCOMPARE(TestRoot::readFile(m_root->path() + "/outside.txt"), QByteArray("secret"));
        QCOMPARE(TestRoot::readFile(m_root->path() + "/etc/outside.txt"), QByteArray("secret"));
    }

    // What the PC is answered for each name of the confinement table; nothing
    // outside the working directory is opened, made or changed.
    void peerFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("getAnswer");
        QTest::addColumn<QByteArray>("sendAnswer");
        const QByteArray failed = R"({"ReturnValue":-1,"msg":"open file fail"})";
        const QByteArray written = R"({"ReturnValue":1,"msg":"success"})";
        QTest::newRow("plain")
            << ConfinementLayout::kPlain
            << QByteArray(
                   R"({"ReturnValue":1,"fileData":"b2xk","fileName":"a.txt","msg":"success"})")
            << written;
        QTest::newRow("nested")
            << ConfinementLayout::kNested
            << QByteArray(
                   R"({"ReturnValue":1,"fileData":"b2xk","fileName":"b.txt","msg":"success"})")
            << written;
        QTest::newRow("..") << "../outside/secret.txt" << failed << failed;
        // The "@" stands for the path of the outside folder, which is known only once the test has
        // its root; peerFileNames() puts it in.
        QTest::newRow("absolute") << "@/secret.txt" << failed << failed;
        QTest::newRow("link to a folder outside")
            << ConfinementLayout::kThroughOutsideFolder << failed << failed;
        QTest::newRow("link to a file outside")
            << ConfinementLayout::kOutsideFile << failed << failed;
        QTest::newRow("dangling link") << ConfinementLayout::kDangling << failed << failed;
        // Refused although its target lies inside the working directory: a link to a folder on the
        // way is not followed, wherever it leads.
        QTest::newRow("link to a folder inside")
            << ConfinementLayout::kInsideFolderLink << failed << failed;
        // "SendFile" makes the folders on the way.
        QTest::newRow("missing parent") << ConfinementLayout::kMissingParent << failed << written;
    }
    void peerFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, getAnswer);
        QFETCH(QByteArray, sendAnswer);
        const QString outside = m_root->path() + "/outside";
        QVERIFY(ConfinementLayout::make(m_root->app(), outside));
        name.replace('@', outside);
        // Splits the name after its last slash, keeping the slash in the path: "Sub/b.txt" gives 4
        // and so "Sub/" and "b.txt". A name without a slash gives -1 + 1 = 0, an empty path and
        // the whole text as the file name.
        const int slash = name.lastIndexOf('/') + 1;
        const QVariantMap file = {{"relativePath", name.left(slash)},
                                  {"fileName", name.mid(slash)}};
        // Started after the layout is made, so that what it sees comes from the server's requests
        // and not from the preparation.
        OutsideWatch watch(outside);
        QVERIFY(watch.isValid());
        Pc pc(m_server->serverPort());

        QVariantMap get = named("GetFile");
        get.insert("param", file);
        // Asked before the upload, because the expected answer holds the old contents.
        QCOMPARE(pc.ask(get), getAnswer);
        QVariantMap send = named("SendFile");
        QVariantMap param = file;
        param.insert("fileData", "bmV3");
        send.insert("param", param);
        QCOMPARE(pc.ask(send), sendAnswer);
        QCOMPARE(watch.seen(), QStringList());
        QVERIFY(ConfinementLayout::untouched(outside));
        if (sendAnswer.contains("success"))
            QCOMPARE(TestRoot::readFile(m_root->app(name)), QByteArray("new"));
        // Checked in each row and not just the nested one: an upload that landed in this file by
        // way of a link would show as "new" where "old" is expected.
        QCOMPARE(TestRoot::readFile(m_root->app("Sub/b.txt")),
                 QByteArray(name == ConfinementLayout::kNested ? "new" : "old"));
    }

    void fileKeysMissing()
    {
        QVariantMap get = named("GetFile");
        QReturn reply = m_server->RequestParse(get);
        QCOMPARE(reply.returnValue, -3);
        // Without "param" the whole request is echoed. With a "param" that lacks a key, as in the
        // upload below without "fileData", the echo is the param object alone.
        QCOMPARE(reply.values.value("Missing Required Parameter").toMap(), get);
        const QVariantMap param = {{"fileName", "a"}, {"relativePath", ""}};
        QVariantMap send = named("SendFile");
        send.insert("param", param);
        reply = m_server->RequestParse(send);
        QCOMPARE(reply.returnValue, -3);
        QCOMPARE(reply.values.value("Missing Required Parameter").toMap(), param);
        reply = m_server->RequestParse({{"RequestName", "ControlFile"}, {"cmd", "getlog"}});
        QCOMPARE(reply.returnValue, -3);
    }

    // "GETLOG" copies the logs for the PC and moves all but today's into
    // the backup folder; "CLEARDOWNLOAD" empties the download folder tree.
    void gatherAndClearFolders()
    {
        // The fixed date decides which log counts as today's, so the file of the 18th stays and
        // the one of the 17th is moved.
        Clock::setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
        QVERIFY(TestRoot::writeFile(m_root->app("Log/2026-12-17_log.html"), "old"));
        QVERIFY(TestRoot::writeFile(m_root->app("Log/2026-12-18_log.html"), "today"));
        Pc pc(m_server->serverPort());
        QCOMPARE(pc.ask({{"RequestName", "ControlFile"}, {"cmd", "GETLOG"}}),
                 QByteArray(R"({"ReturnValue":1,"msg":"指令接收成功"})"));
        // The work goes on after the reply, hence the wait. The copies are then checked without
        // waiting, which relies on the logs being copied for the PC before the old ones are moved.
        QTRY_VERIFY(QFile::exists(m_root->app("Backup/Log/2026-12-17_log.html")));
        QVERIFY(QFile::exists(m_root->app("Service/Download/Log/2026-12-17_log.html")));
        QVERIFY(QFile::exists(m_root->app("Service/Download/Log/2026-12-18_log.html")));
        QVERIFY(QFile::exists(m_root->app("Log/2026-12-18_log.html")));
        QVERIFY(!QFile::exists(m_root->app("Log/2026-12-17_log.html")));

        pc.ask({{"RequestName", "ControlFile"}, {"cmd", "CLEARDOWNLOAD"}});
        QTRY_VERIFY(!QFile::exists(m_root->app("Service/Download/Log/2026-12-18_log.html")));
        // The files go but the folders remain, so a later "GETLOG" or upload finds its tree. The
        // backup, outside the download folder, must not be touched.
        QVERIFY(QDir(m_root->app("Service/Download/Log")).exists());
        QVERIFY(QFile::exists(m_root->app("Backup/Log/2026-12-17_log.html")));
        Clock::setNow(QDateTime());
    }

    // "UPDATE" installs the program package the PC uploaded, checked against
    // the version.xml it carries, reporting "9998" meanwhile; then reboots.
    void updateInstallsTheUploadedProgram()
    {
        // The language selects the package: both are uploaded, and with CH the "_zh" one must be
        // taken. The English one holds other contents, so the wrong choice would show in the
        // installed program.
        InterfaceLanguage::set(InterfaceLanguage::CH);
        QVERIFY(TestRoot::writeFile(m_root->app("CorviantaV4"), "old program"));
        const QByteArray program("new program");
        // The checksum is that of the Chinese program's bytes, and the check is made against the
        // version.xml inside the package; a package whose program does not match it would not
        // count as valid.
        const QByteArray xml =
            InstallTest::versionXml({{"V4soft", {{"md5_zh", InstallTest::md5Of(program)}}}});
        QVERIFY(InstallTest::pack(m_root->app("Service/Upload/CorviantaV4_arm_zh.7z"),
                                  {{"CorviantaV4", program}, {"version.xml", xml}}));
        QVERIFY(InstallTest::pack(m_root->app("Service/Upload/CorviantaV4_arm_en.7z"),
                                  {{"CorviantaV4", "english"}, {"version.xml", xml}}));
        selfchk_code = SELFCHK_0000;
        QCOMPARE(
            m_server->RequestParse({{"RequestName", "ControlFile"}, {"cmd", "UPDATE"}}).returnValue,
            1);
        QTRY_VERIFY(SystemCommand::journal().contains("reboot"));
        QCOMPARE(TestRoot::readFile(m_root->app("CorviantaV4")), program);
        // The code is still "9998" when the reboot is ordered: a successful installation does not
        // put it back, so the test does that itself at the end.
        QCOMPARE(selfchk_code.load(), SELFCHK_9998);
        QVERIFY(QFile::exists(m_root->app("Service/Upload/CorviantaV4_arm_zh.7z")));
        selfchk_code = SELFCHK_0000;
    }

    // "UPDATE" with an empty upload folder installs nothing and reboots.
    void updateWithoutPackagesReboots()
    {
        selfchk_code = SELFCHK_0000;
        QCOMPARE(
            m_server->RequestParse({{"RequestName", "ControlFile"}, {"cmd", "UPDATE"}}).returnValue,
            1);
        // The whole journal is compared, so no other command may run beside the reboot. The
        // self-check code must read 0000 afterwards, unlike after an installation.
        QTRY_COMPARE(SystemCommand::journal(), QStringList{"reboot"});
        QCOMPARE(selfchk_code.load(), SELFCHK_0000);
    }

    void controlProject_data()
    {
        QTest::addColumn<QVariantMap>("ask");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("cancels");
        const QVariantMap start = {{"RequestName", "ControlProject"}, {"cmd", "START"}};
        QVariantMap withParam = start;
        withParam.insert("param", QVariantMap{{"dvkFileName", "mine.dvk"}});
        QVariantMap emptyParam = start;
        // An empty "param" is not the same as none: without the key the run starts with the code
        // already held, with an empty object the request is refused.
        emptyParam.insert("param", QVariantMap());
        QVariantMap missingFile = start;
        missingFile.insert("param", QVariantMap{{"dvkFileName", "none.dvk"}});
        QVariantMap escaping = start;
        escaping.insert("param", QVariantMap{{"dvkFileName", "../x.dvk"}});
        QTest::newRow("start, held code")
            << start << QByteArray(R"({"ReturnValue":1,"msg":"success"})") << 1 << 0;
        QTest::newRow("start, named file")
            << withParam << QByteArray(R"({"ReturnValue":1,"msg":"success"})") << 1 << 0;
        QTest::newRow("empty param")
            << emptyParam << QByteArray(R"({"Missing Required param":{},"ReturnValue":-3})") << 0
            << 0;
        QTest::newRow("missing file")
            << missingFile << QByteArray(R"({"ReturnValue":-3,"msg":"File not found"})") << 0 << 0;
        // Names that leave the project folder get the same answer as a missing file. The file
        // behind "../x.dvk" exists, so the refusal comes from the place and not from its absence.
        QTest::newRow("out of the folder")
            << escaping << QByteArray(R"({"ReturnValue":-3,"msg":"File not found"})") << 0 << 0;
        QVariantMap linked = start;
        linked.insert("param", QVariantMap{{"dvkFileName", "link.dvk"}});
        QTest::newRow("a link out of the folder")
            << linked << QByteArray(R"({"ReturnValue":-3,"msg":"File not found"})") << 0 << 0;
        QTest::newRow("lower case")
            << QVariantMap{{"RequestName", "ControlProject"}, {"cmd", "start"}}
            << QByteArray(
                   R"({"Missing Required Parameter":{"RequestName":"ControlProject","cmd":"start"},"ReturnValue":-3})")
            << 0 << 0;
        QTest::newRow("stop") << QVariantMap{{"RequestName", "ControlProject"}, {"cmd", "STOP"}}
                              << QByteArray(R"({"ReturnValue":1,"msg":"success"})") << 0 << 1;
    }
    void controlProject()
    {
        QFETCH(QVariantMap, ask);
        QFETCH(QByteArray, expected);
        QFETCH(int, starts);
        QFETCH(int, cancels);
        QVERIFY(TestRoot::writeFile(m_root->app("DRAVIK_Project/mine.dvk"), "script"));
        QVERIFY(TestRoot::writeFile(m_root->app("x.dvk"), "script"));
        // The link itself lies in the project folder and its name looks harmless; its target is
        // the file one level up. Checking the name alone would let it through.
        QVERIFY(QFile::link(m_root->app("x.dvk"), m_root->app("DRAVIK_Project/link.dvk")));
        QSignalSpy started(m_server.get(), &VX_HttpServerModule::Signals_StartHttpProject);
        QSignalSpy cancelled(m_server.get(), &VX_HttpServerModule::Signals_CancelHttpProject);
        // A finished run is put in place first, to tell the two outcomes apart: an accepted start
        // must turn "DONE" into "IDLE", while a refusal or a stop must leave it.
        HttpRunStatus::update(
            [](HttpProjectStatus& state) { state.status = QStringLiteral("DONE"); });
        Pc pc(m_server->serverPort());
        QCOMPARE(pc.ask(ask), expected);
        QCOMPARE(started.count(), starts);
        QCOMPARE(cancelled.count(), cancels);
        if (starts) {
            QCOMPARE(HttpRunStatus::get().status, QStringLiteral("IDLE"));
            // For a start without "param" both sides are empty, so a file name from an earlier
            // request must not remain in the project information.
            QCOMPARE(m_server->getProjectInfo().dvkFileName,
                     ask.value("param").toMap().value("dvkFileName").toString());
        } else {
            QCOMPARE(HttpRunStatus::get().status, QStringLiteral("DONE"));
        }
        VX_HttpServerModule::ResetPtrdStatus();
    }

    // The patient or QC material of the next remote test; the test time comes
    // back as the result's time stamp.
    void patientInformation()
    {
        QSignalSpy isQc(m_server.get(), &VX_HttpServerModule::Signals_SetIsQC);
        // The details travel as JSON text inside the "cmd" string, not as a nested object, so the
        // server has to parse a second time.
        auto ask = [&](const QByteArray& inner) {
            return m_server->RequestParse(
                {{"RequestName", "SetPatientInfo"}, {"cmd", QString::fromUtf8(inner)}});
        };
        QCOMPARE(ask(R"({"Type":0,"Chkdatatime":1700000000,"tester":"t","Info":{"PatientAge":730,)"
                     R"("PatientSex":"公","PatientSwatch":1}})")
                     .returnValue,
                 1);
        const TestSession patient = m_server->remoteSession();
        QCOMPARE(patient.patient.getAge(), 730);
        QCOMPARE(patient.patient.getSex(), QStringLiteral("公"));
        // Swatch 1 gives both a number and a name. Further down 3 keeps its number as sampleType
        // but leaves the name empty instead of failing the request.
        QCOMPARE(patient.patient.getSwatchType(), QStringLiteral("血浆"));
        QCOMPARE(patient.sampleType, 1);
        // takeFirst() removes the signal it checks, so each check sees the signal of its own
        // request. One sent by a refused request would be first in line at the next check.
        QCOMPARE(isQc.takeFirst().at(0).toBool(), false);
        const QVariantMap result =
            m_server->RequestParse({{"RequestName", "GetProjectResult"}}).values;
        QCOMPARE(result.value("timestampValue").toLongLong(), 1700000000LL);

        QCOMPARE(ask(R"({"Type":0,"Chkdatatime":5,"tester":1,"Info":{"PatientAge":1,)"
                     R"("PatientSex":"母","PatientSwatch":3}})")
                     .returnValue,
                 1);
        QCOMPARE(m_server->remoteSession().sampleType, 3);
        QVERIFY(m_server->remoteSession().patient.getSwatchType().isEmpty());
        QCOMPARE(isQc.takeFirst().at(0).toBool(), false);

        // The request lacking "tester" must be refused before its time is stored, so the earlier
        // time has to remain. Both a text and a number are accepted as "tester" elsewhere in this
        // test.
        const QDateTime before = m_server->remoteRecord().getDateTime();
        const QReturn noTester = ask(
            R"({"Type":0,"Chkdatatime":99,"Info":{"PatientAge":1,"PatientSex":"","PatientSwatch":0}})");
        QCOMPARE(noTester.returnValue, -3);
        QVERIFY(noTester.values.contains("Missing Required Parameter"));
        QCOMPARE(m_server->remoteRecord().getDateTime(), before);
        QCOMPARE(ask(R"({"Type":2,"Chkdatatime":1700000600,"tester":0,"Info":{}})").returnValue,
                 -3);
        // In contrast to the missing key above, the time of the request with type 2 is kept
        // although the answer is -3: it is taken over before the type is looked at.
        QCOMPARE(AnalyzeResult::GetTimestamp(m_server->remoteRecord().getDateTime()), 1700000600LL);
        QCOMPARE(ask("not json").returnValue, -3);

        QCOMPARE(ask(R"({"Type":1,"Chkdatatime":1,"tester":0,"Info":{"QCLot":"L77","QCType":1}})")
                     .returnValue,
                 1);
        // For QC material the lot goes into the record and the control type into the session, so
        // both have to be read to see the whole request applied.
        QCOMPARE(m_server->remoteRecord().getLotNo(), QStringLiteral("L77"));
        QCOMPARE(m_server->remoteSession().controlType, 1);
        QCOMPARE(isQc.takeFirst().at(0).toBool(), true);
    }

    // The result with its HL7 report, as python3-hl7 reads it.
    void projectResult()
    {
        // Sets the run status to idle, from which the "0000", the "{}" and the zero error type
        // expected below come; a run left by another test would change them.
        VX_HttpServerModule::ResetPtrdStatus();
        DeviceSettingIni::Instance()->setDeviceID("AB12345678");
        AnalyzeResult record;
        record.setDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
        record.setPetName(QStringLiteral("Rex"));
        m_server->setRemoteRecord(record);
        Pc pc(m_server->serverPort());
        const QVariantMap reply = Json::parse(pc.ask(named("GetProjectResult"))).toMap();
        QCOMPARE(reply.value("ReturnValue").toInt(), 1);
        QCOMPARE(reply.value("machineId").toString(), QStringLiteral("AB12345678"));
        QCOMPARE(reply.value("errCode").toString(), QStringLiteral("0000"));
        QCOMPARE(reply.value("errMsg").toString(), QStringLiteral("{}"));
        QCOMPARE(reply.value("errtype").toLongLong(), 0LL);
        QProcess python;
        // Field 9 of the MSH segment is the HL7 message type, and ORU^R01 is a result report. A
        // report that does not parse makes Python fail, leaving the output empty and the reason on
        // its error stream, which the check prints.
        python.start("/usr/bin/python3",
                     {"-c", "import hl7,sys; m=hl7.parse(sys.stdin.buffer.read().decode()); "
                            "print(m.segment('MSH')[9])"});
        python.write(reply.value("reportInfo").toString().toUtf8());
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(10000));
        QVERIFY2(python.readAllStandardOutput().startsWith("ORU^R01"),
                 python.readAllStandardError().constData());
        m_server->setRemoteRecord(AnalyzeResult());
    }

    void referenceRanges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("returnValue");
        QTest::addColumn<QString>("errInfo");
        // The ranges are wrapped twice: as JSON text in "Param1", inside a command that is itself
        // JSON text in "cmd". Quotes are therefore escaped at each level, and building the text by
        // hand would be easy to get wrong.
        auto set = [](const QVariantMap& ranges) {
            return QString::fromUtf8(Json::serialize(QVariantMap{
                {"Method", "Set"}, {"Param1", QString::fromUtf8(Json::serialize(ranges))}}));
        };
        const QVariantMap alt = {{"ALT", QVariantList{"U/L", 1, 2}}};
        QTest::newRow("set, good keys") << set({{"female", QVariantMap{{"adult", QVariantMap()}}},
                                                {"male", QVariantMap{{"children", alt}}}})
                                        << 1 << "";
        // Wrong keys give 0 with a text naming the key, at the level of sex here and of age in the
        // next row. The -3 is kept for commands that cannot be recognised.
        QTest::newRow("set, neuter")
            << set({{"neuter", QVariantMap()}}) << 0 << "sextype is wrong:neuter";
        QTest::newRow("set, young") << set({{"female", QVariantMap{{"young", QVariantMap()}}}}) << 0
                                    << "agetype is wrong:young";
        QTest::newRow("set without ranges") << R"({"Method":"Set"})" << 1 << "";
        QTest::newRow("lower case") << R"({"Method":"get"})" << -3 << "";
        QTest::newRow("no method") << R"({})" << -3 << "";
        QTest::newRow("not JSON") << "Method" << -3 << "";
    }
    void referenceRanges()
    {
        QFETCH(QString, command);
        QFETCH(int, returnValue);
        QFETCH(QString, errInfo);
        const QVariantMap before = ReferenceRangeInterface::Instance()->userRanges();
        const QReturn reply =
            m_server->RequestParse({{"RequestName", "Reference"}, {"cmd", command}});
        QCOMPARE(reply.returnValue, returnValue);
        if (returnValue != -3)
            QCOMPARE(reply.values.value("errInfo").toString(), errInfo);
        // The stored ranges must equal those from before in each row, the ones answered with 1
        // included.
        QCOMPARE(ReferenceRangeInterface::Instance()->userRanges(), before);
    }

    // "Get" gives the stored tree back as JSON text; "Default" rewrites both files.
    void referenceGetAndDefault()
    {
        Pc pc(m_server->serverPort());
        const QVariantMap got =
            Json::parse(pc.ask({{"RequestName", "Reference"}, {"cmd", R"({"Method":"Get"})"}}))
                .toMap();
        QCOMPARE(got.value("Result").toInt(), 1);
        // "Param1" is text that holds JSON, so the reply is parsed twice before the tree can be
        // compared.
        QCOMPARE(Json::parse(got.value("Param1").toString().toUtf8()).toMap(),
                 ReferenceRangeInterface::Instance()->userRanges());
        // The file is removed first so that its presence afterwards proves that "Default" wrote
        // it.
        QFile::remove(m_root->app("referencerange.json"));
        QCOMPARE(pc.ask({{"RequestName", "Reference"}, {"cmd", R"({"Method":"Default"})"}}),
                 QByteArray(R"({"Param1":"","ReturnValue":1,"errInfo":""})"));
        QVERIFY(QFile::exists(m_root->app("referencerange.json")));
    }

    // The run shortcuts: names in any case and with blanks, in order, so a
    // "CLEAR" undoes what came before it and not what follows.
    void setDebug_data()
    {
        QTest::addColumn<QVariant>("function");
        QTest::addColumn<bool>("skipMixBefore");
        QTest::addColumn<int>("returnValue");
        QTest::addColumn<QString>("status");
        QTest::newRow("both, lower case")
            << QVariant("skipmix, skipiqc") << false << 1 << "SKIPMIX,SKIPIQC";
        QTest::newRow("mix then clear") << QVariant("SKIPMIX,CLEAR") << false << 1 << "";
        // SKIPMIX is on before the request. "CLEAR" removes it, and the SKIPIQC named after it
        // stays, so the names must be worked through from left to right.
        QTest::newRow("clear then iqc") << QVariant("CLEAR,SKIPIQC") << true << 1 << "SKIPIQC";
        QTest::newRow("empty text") << QVariant("") << true << 1 << "SKIPMIX";
        // The unknown name and the empty one between the commas are passed over without an error,
        // and the known one still takes effect.
        QTest::newRow("unknown flag") << QVariant("FAST,,SKIPIQC") << false << 1 << "SKIPIQC";
        // Empty text is a valid request that changes nothing and gives 1; a missing key gives -3,
        // and the switch set before must remain in both cases.
        QTest::newRow("missing") << QVariant() << true << -3 << "SKIPMIX";
    }
    void setDebug()
    {
        QFETCH(QVariant, function);
        QFETCH(bool, skipMixBefore);
        QFETCH(int, returnValue);
        QFETCH(QString, status);
        Diagnostics::setSkipMix(skipMixBefore);
        Diagnostics::setSkipIqc(false);
        QVariantMap ask = named("SetDebug");
        if (function.isValid())
            ask.insert("function", function);
        const QReturn reply = m_server->RequestParse(ask);
        QCOMPARE(reply.returnValue, returnValue);
        if (returnValue == 1)
            QCOMPARE(reply.values.value("msg").toString(), QStringLiteral("指令接收成功"));
        else
            QCOMPARE(reply.values.value("Missing Required Parameter").toMap(), ask);
        QCOMPARE(m_server->RequestParse(named("GetDebugStatus")).values.value("status").toString(),
                 status);
        Diagnostics::setSkipMix(false);
        Diagnostics::setSkipIqc(false);
    }

    // Coefficients merged into the calibration store; text that is no JSON
    // object is refused, and a save that fails is reported with the store
    // left as it was.
    void setCalibration_data()
    {
        QTest::addColumn<QVariant>("cmd");
        QTest::addColumn<bool>("saveFails");
        // An empty value here marks the refused rows. Their answer echoes the request, so the test
        // builds it from the request instead of listing it.
        QTest::addColumn<QByteArray>("expected");
        // Three levels of keys lead to a pair of numbers; the first comes back as k when the store
        // is asked for "P1", "ALB" and "2612001".
        const QString tree = R"({"P1":{"ALB":{"2612001":[1.5,0.25]}}})";
        QTest::newRow("tree") << QVariant(tree) << false
                              << QByteArray(R"({"ReturnValue":1,"msg":"指令接收成功"})");
        QTest::newRow("empty object")
            << QVariant("{}") << false << QByteArray(R"({"ReturnValue":1,"msg":"指令接收成功"})");
        QTest::newRow("save fails")
            << QVariant(tree) << true << QByteArray(R"({"ReturnValue":-1,"msg":"save file fail"})");
        QTest::newRow("not JSON") << QVariant("{P1") << false << QByteArray();
        QTest::newRow("array") << QVariant("[1]") << false << QByteArray();
        QTest::newRow("missing") << QVariant() << false << QByteArray();
    }
    void setCalibration()
    {
        QFETCH(QVariant, cmd);
        QFETCH(bool, saveFails);
        QFETCH(QByteArray, expected);
        // The store is a program-wide object that may hold coefficients of an earlier row. It is
        // dropped so that this row starts from its own root folder, and again at the end.
        CalibrateInfo::resetInstanceForTest();
        Clock::setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
        // A folder under the file's name makes the save fail reliably, since no file can be
        // written in its place; taking away write permission would not stop a test run as root.
        if (saveFails)
            QVERIFY(QDir().mkpath(m_root->app("calibration_curve.json")));
        QVariantMap ask = named("SetCalibration");
        if (cmd.isValid())
            ask.insert("cmd", cmd);
        Pc pc(m_server->serverPort());
        const QByteArray body = pc.ask(ask);
        if (expected.isEmpty())
            QCOMPARE(Json::parse(body).toMap(),
                     QVariantMap({{"ReturnValue", -3}, {"Missing Required Parameter", ask}}));
        else
            QCOMPARE(body, expected);
        double k = 0;
        double b = 0;
        // True for the "tree" row alone: the row whose save fails carries the same coefficients
        // but expects -1, and the empty object has nothing to store. A failed save must therefore
        // not leave the values in memory either.
        const bool stored = expected.contains("ReturnValue\":1") && cmd.toString().contains("ALB");
        QCOMPARE(CalibrateInfo::Instance()->IsTestCalibrated("P1", "ALB", "2612001", k, b), stored);
        if (stored) {
            QCOMPARE(k, 1.5);
            QVERIFY(TestRoot::readFile(m_root->app("calibration_curve.json")).contains("2612001"));
        }
        CalibrateInfo::resetInstanceForTest();
        Clock::setNow(QDateTime());
    }

    // A PC in Python finds the analyzer by the LAN manager's UDP discovery
    // on 127.0.0.1 and then talks to the server the reply names.
    void discoveryThenControl()
    {
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
        QUdpSocket udpProbe;
        // Binding to port 0 makes the system name a free port. The two probes are held open
        // together until both numbers are read, then closed so that the manager can bind the same
        // ports.
        QVERIFY(udpProbe.bind(QHostAddress::LocalHost, 0));
        QTcpServer tcpProbe;
        QVERIFY(tcpProbe.listen(QHostAddress::LocalHost, 0));
        VX_LanManageModule::Config config;
        config.bindAddress = QHostAddress::LocalHost;
        config.discoveryPort = udpProbe.localPort();
        config.controlPort = tcpProbe.serverPort();
        // Replaces the machine's real network addresses by loopback with its /8 mask, so the
        // discovery does not depend on the network cards of the test machine.
        config.addresses = [] {
            QNetworkAddressEntry loopback;
            loopback.setIp(QHostAddress::LocalHost);
            loopback.setNetmask(QHostAddress("255.0.0.0"));
            return QList<QNetworkAddressEntry>{loopback};
        };
        udpProbe.close();
        tcpProbe.close();
        VX_LanManageModule manager(config);
        manager.slots_onStartGetUdpInfo();
        PeerProcess pc;
        // The Python PC looks for "123456", the last six characters of the device ID set above,
        // and is given only the discovery port: the control port it has to learn from the reply.
        QVERIFY(pc.start("tests/factory/httppc.py",
                         {"discovery=" + QString::number(config.discoveryPort), "device=123456"}));
        QVERIFY_PEER(pc);
        QCOMPARE(qobject_cast<VX_HttpServerModule*>(manager.getHttpServer())->serverPort(),
                 quint16(config.controlPort));
    }

private:
    // Declared before the server, so that the server would also be destroyed first if cleanup()
    // had not run.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<VX_HttpServerModule> m_server;
};

QTEST_MAIN(TestHttpControl)
#include "tst_httpcontrol.moc"
