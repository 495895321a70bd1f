// Uploads of stored records from the output choice and the batch upload:
// over the cable to a Python PC (only normal results, HL7 read with
// python3-hl7), to a Python LAN hub (acknowledged, refused and resent,
// silent), to a Python LIS over MLLP (refusals resent three times at most)
// and to the cloud through a broker and a Python cloud service that
// acknowledges, with the consent asked first. Each road ends only on its own
// acknowledgement.
#include "../calc/messagecapture.h"
#include "../cloud/pycloud.h"
#include "peerprocess.h"
#include "storedrecords.h"
#include "waituntil.h"

#include "cloud/cmdnames.h"
#include "cloud/networkstate.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "export/ui/outputselectdialog.h"
#include "export/ui/uploadselectdialog.h"
#include "links/lissettings.h"
#include "links/mllpframe.h"
#include "links/vx_tcpclientmodule.h"
#include "platform/termiosport.h"
#include "settings/consent.h"
#include "sim/simnetwork.h"
#include "sim/simpccable.h"
#include "store/deviceversions.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QtTest>

using namespace StoredRecords;

namespace {

QString output(const char* text)
{
    return QCoreApplication::translate("OutputSelectDialog", text);
}

QString batch(const char* text)
{
    return QCoreApplication::translate("UploadSelectDialog", text);
}

QString yes()
{
    return QCoreApplication::translate("myMessageBox", "是");
}

QString no()
{
    return QCoreApplication::translate("myMessageBox", "否");
}

AnalyzeResult numbered(const QString& id, int valid, int netupdate = 0)
{
    AnalyzeResult record = biochemistry({value("GLU", 5.5, 3.9, 6.1, 33.3, "mmol/L")});
    record.setPatientId(id);
    record.valid = valid;
    record.netupdate = netupdate;
    return record;
}

// Answers the next message box with `answer` after checking its text. The
// wait is closed by then: it is modal too, and a box under it takes no tap.
void answer(ModalDriver& driver, const QString& text, const QString& button = yes())
{
    driver.expect("myMessageBox", [text, button](QWidget* box) {
        const QStringList texts = ModalDriver::texts(box);
        if (!texts.contains(text))
            QTest::qFail(qPrintable("message " + texts.join('|') + ", expected " + text), __FILE__,
                         __LINE__);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->inherits("PleaseWaitWidget"))
                QTest::qFail(qPrintable("the wait is still up over " + text), __FILE__, __LINE__);
        ModalDriver::pressButton(box, button);
    });
}

bool drive(ModalDriver& driver, int ms = 20000)
{
    const bool done = driver.waitDone(ms);
    if (!done)
        qWarning() << driver.failures();
    return done;
}

// Shows the batch screen, starts its LAN upload and answers the box that
// tells `outcome`; true when that box came and was answered.
bool uploadToLan(UploadSelectDialog& dialog, const char* outcome)
{
    dialog.show();
    ModalDriver driver(15000);
    driver.ignore("PleaseWaitWidget");
    answer(driver, batch(outcome));
    dialog.slot_uploadToLan();
    return drive(driver);
}

struct Single
{
    Single(const AnalyzeResult& stored, int type) : record(stored)
    {
        QStringList none;
        dialog = new OutputSelectDialog(none, none, none, record, type, ReportText::Header());
        dialog->show();
    }
    ~Single() { delete dialog; }
    AnalyzeResult record;
    QPointer<OutputSelectDialog> dialog;
};

quint16 hubPort(const PeerProcess& hub)
{
    return hub.readyLine().mid(hub.readyLine().indexOf("port=") + 5).toUShort();
}

// The hub client of the LAN manager connected to a Python hub, which waits
// for each message as long as the program's time-out at `hubScale`.
bool connectHub(PeerProcess& hub, const QString& answers, double hubScale = Clock::timeScale())
{
    if (!hub.start("tests/links/lanhub.py",
                   {"uploads", "scale=" + QString::number(hubScale), "answers=" + answers}))
        return false;
    // A LAN manager made again after a reset is registered again.
    registerProgramLinks({LinkManager::Role::Hub});
    VX_TcpClientModule* client = VX_LanManageModule::Instance()->getTcpClient();
    client->setServerIpAndPort("127.0.0.1", hubPort(hub));
    client->slots_OnConnectServer();
    // The hub's word stays: the client's own flag falls again should the
    // link drop before this thread looks.
    return hub.awaitLine("connected", TestWait::boundMs());
}

// Tells the hub that the analyzer has given its outcome: what it sent
// before is at the hub by now, and nothing more may come.
bool hubDone(PeerProcess& hub)
{
    hub.send("done");
    return hub.finish();
}

QStringList hubMessages(const PeerProcess& hub)
{
    QStringList lines;
    for (const QByteArray& line : hub.output().split('\n')) {
        if (line.startsWith("message "))
            lines << QString::fromUtf8(line.mid(8));
    }
    return lines;
}

} // namespace

class TstUploads : public QObject
{
    Q_OBJECT

private slots:
    void cable();
    void cableUploadEndsWithItsWrite_data();
    void cableUploadEndsWithItsWrite();
    void lanHub();
    void lanHubSilentAndRefusing();
    void singleResultRefusedByTheHub();
    void batchTakesPagesAsItGoes();
    void lis();
    void cloud();
    void cloudBatchOverManyUploadedRecords();
    void linksDown();
};

void TstUploads::cable()
{
    Bench bench(1);
    SimPcCable cable(&bench.peripherals.usb);
    QVERIFY(cable.start() && cable.plug());
    QVERIFY(pcconnect::Instance()->StartComm(cable.tty()));
    PeerProcess pc;
    QVERIFY(pc.start("tests/links/pcpeer.py",
                     {cable.pcPort(), "receive", "poll=100", "msg=PID-3=P-1,OBX-4=GLU",
                      "msg=PID-3=P-3", "msg=PID-3=P-4", "msg=MSH-16=3,OBX-4=FeLV Ag"}));
    {
        UploadSelectDialog dialog({numbered("P-1", 1), numbered("P-2", 2), numbered("P-3", 1),
                                   numbered("P-5", 3), numbered("P-4", 0)},
                                  1);
        dialog.show();
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, batch("上传完成!"));
        dialog.uploadCOM();
        QVERIFY(drive(driver));
        QVERIFY(!dialog.isVisible());
    }
    Single immuneRecord(immune("FeLV Ag", 1.5, 22), 2);
    ModalDriver driver(15000);
    driver.ignore("PleaseWaitWidget");
    answer(driver, output("上传完成!"));
    immuneRecord.dialog->uploadCOM();
    QVERIFY(drive(driver));
    QVERIFY_PEER(pc);
}

void TstUploads::cableUploadEndsWithItsWrite_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("lost");
    QTest::newRow("one record, written") << false << false;
    QTest::newRow("one record, cable lost") << false << true;
    QTest::newRow("a search, written") << true << false;
    QTest::newRow("a search, cable lost") << true << true;
}

// The cable takes the upload's records behind what it was given before, with
// the PC's pause after each message. The box says sent only once the last
// is written; a cable lost before that says it is missing, and the log how
// far the upload came.
void TstUploads::cableUploadEndsWithItsWrite()
{
    QFETCH(bool, search);
    QFETCH(bool, lost);
    Bench bench(1);
    SimPcCable adapter(&bench.peripherals.usb);
    QVERIFY(adapter.start() && adapter.plug());
    pcconnect* cable = pcconnect::Instance();
    QVERIFY(cable->StartComm(adapter.tty()));
    TermiosPort pc;
    QVERIFY(pc.open(adapter.pcPort(), 115200));
    constexpr int kAhead = 40;
    for (int i = 0; i < kAhead; ++i)
        cable->send(MllpFrame::frame("MSH|^~\\&|ahead"), LinkInterface::Purpose::Message);
    Single single(numbered("P-1", 1), 1);
    UploadSelectDialog dialog({numbered("P-1", 1), numbered("P-2", 2), numbered("P-3", 0)}, 1);
    dialog.show();
    const int records = search ? 2 : 1;
    QByteArray read;
    MessageCapture log;
    const QString told = lost ? (search ? batch("没有连接数据线!") : output("没有连接数据线!"))
                              : pcconnect::sentText();
    // What had reached the PC when the box came; the last message may still
    // be on its way through the adapter.
    int readAtTheBox = -1;
    ModalDriver driver(15000);
    driver.ignore("PleaseWaitWidget");
    driver.expect("myMessageBox", [&](QWidget* box) {
        for (QByteArray more = pc.read(); !more.isEmpty(); more = pc.read())
            read += more;
        readAtTheBox = int(read.count(MllpFrame::kEnd));
        const QStringList texts = ModalDriver::texts(box);
        if (!texts.contains(told))
            QTest::qFail(qPrintable("message " + texts.join('|') + ", expected " + told), __FILE__,
                         __LINE__);
        ModalDriver::pressButton(box, yes());
    });
    if (search)
        dialog.uploadCOM();
    else
        single.dialog->uploadCOM();
    if (lost)
        QVERIFY(cable->CloseComm());
    QVERIFY(drive(driver));
    if (lost) {
        const QStringList cableLines = log.lines(QtWarningMsg).filter("upload of records");
        QCOMPARE(cableLines.size(), 1);
        QVERIFY2(QRegularExpression(QString("PC cable lost during an upload of records: \\d+ of "
                                            "%1 records written, the rest not sent$")
                                        .arg(records))
                     .match(cableLines.first())
                     .hasMatch(),
                 qPrintable(cableLines.first()));
    } else {
        QVERIFY2(readAtTheBox >= kAhead + records - 1, qPrintable(QString::number(readAtTheBox)));
        WAIT_VERIFY((read += pc.read()).count(MllpFrame::kEnd) == kAhead + records);
    }
}

void TstUploads::lanHub()
{
    Bench bench(2);
    PeerProcess hub;
    QVERIFY(connectHub(hub, "ok,fail,ok,ok,ok"));
    {
        Single single(numbered("P-1", 1), 1);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("上传完成!"));
        single.dialog->uploadLan();
        QVERIFY(drive(driver));
    }
    {
        UploadSelectDialog dialog({numbered("P-2", 1), numbered("P-x", 2), numbered("P-3", 1)}, 1);
        QVERIFY(uploadToLan(dialog, "上传完成!"));
        QVERIFY(dialog.pending().isEmpty());
    }
    {
        // An immune record goes as the immune message.
        Single single(immune("cCRP", 25, 1), 2);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("上传完成!"));
        single.dialog->uploadLan();
        QVERIFY(drive(driver));
    }
    QVERIFY2(hubDone(hub), hub.output().constData());
    const QStringList messages = hubMessages(hub);
    QCOMPARE(messages.size(), 5);
    QVERIFY2(messages.at(0).contains("PID-3=P-1"), qPrintable(messages.join('\n')));
    QVERIFY(messages.at(1).contains("PID-3=P-2"));
    QVERIFY(messages.at(2).contains("PID-3=P-2")); // resent after the refusal
    QVERIFY(messages.at(3).contains("PID-3=P-3"));
    QVERIFY(messages.at(4).contains("MSH-16=3") && messages.at(4).contains("OBX-4=cCRP"));
}

void TstUploads::lanHubSilentAndRefusing()
{
    Bench bench(1);
    PeerProcess hub;
    QVERIFY(connectHub(hub, "silent"));
    {
        Single single(numbered("P-1", 1), 1);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("上传超时!"));
        single.dialog->uploadLan();
        QVERIFY(drive(driver));
        QVERIFY(!single.dialog->isVisible());
    }
    QVERIFY2(hubDone(hub), hub.output().constData());
    // The silent upload left the client waiting for its answer; a fresh
    // connection to another hub.
    VX_LanManageModule::resetInstanceForTest();
    PeerProcess refusing;
    QVERIFY(connectHub(refusing, "fail,fail,fail,fail"));
    UploadSelectDialog dialog({numbered("P-2", 1), numbered("P-3", 1)}, 1);
    QVERIFY(uploadToLan(dialog, "上传超时!"));
    // Sent once and again three times; the second record never.
    QVERIFY2(hubDone(refusing), refusing.output().constData());
    const QStringList messages = hubMessages(refusing);
    QCOMPARE(messages.size(), 4);
    for (const QString& m : messages)
        QVERIFY(m.contains("PID-3=P-2"));
    QCOMPARE(dialog.pending().size(), 2);
}

// A hub that refuses the record gets it again three times, as in the batch;
// the fourth refusal is told at once, not after the acknowledgement wait.
void TstUploads::singleResultRefusedByTheHub()
{
    Bench bench(1);
    Single single(numbered("P-1", 1), 1);
    // A hub as patient as on the instrument: the program's refusals and
    // resends set the pace, however busy the host.
    PeerProcess hub;
    QVERIFY(connectHub(hub, "fail,fail,fail,fail", 1.0));
    ModalDriver driver(15000);
    driver.ignore("PleaseWaitWidget");
    answer(driver, output("上传超时!"));
    single.dialog->uploadLan();
    QVERIFY(drive(driver));
    QVERIFY(!single.dialog->isVisible());
    QVERIFY2(hubDone(hub), hub.output().constData());
    const QStringList messages = hubMessages(hub);
    QCOMPARE(messages.size(), 4);
    for (const QString& m : messages)
        QVERIFY(m.contains("PID-3=P-1"));
}

// A search's records come a page at a time: the batch asks for each page
// once, in order, passes over a page that holds nothing to send, and sends
// the normal results of every page in order.
void TstUploads::batchTakesPagesAsItGoes()
{
    Bench bench(1);
    PeerProcess hub;
    QVERIFY(connectHub(hub, "ok,ok,ok"));
    const QMap<int, QVector<AnalyzeResult>> pages = {{0, {numbered("P-1", 1), numbered("P-x", 2)}},
                                                     {2, {numbered("P-y", 3)}},
                                                     {3, {numbered("P-2", 0), numbered("P-3", 1)}}};
    QList<int> asked;
    UploadSelectDialog dialog(
        [&](int first) {
            asked << first;
            return pages.value(first);
        },
        1);
    QVERIFY(uploadToLan(dialog, "上传完成!"));
    QVERIFY2(hubDone(hub), hub.output().constData());
    const QStringList messages = hubMessages(hub);
    QCOMPARE(messages.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(messages.at(i).contains(QString("PID-3=P-%1").arg(i + 1)),
                 qPrintable(messages.join('\n')));
    QCOMPARE(asked, (QList<int>{0, 2, 3, 5}));
    QVERIFY(dialog.pending().isEmpty());
}

void TstUploads::lis()
{
    Bench bench(1);
    SimNetwork network(bench.peripherals.root.path());
    network.install();
    const QString log = bench.peripherals.root.path() + "/lis.log";
    PeerProcess peer;
    QVERIFY(peer.start("tests/links/lispeer.py", {"mllp", log}));
    NetLIS net;
    net.way = 1;
    net.type = 1;
    net.ip = "127.0.0.1";
    net.port = QString::fromLatin1(peer.readyLine().mid(6));
    QVERIFY(DeviceSettingIni::Instance()->setNet(net));
    SocketThread* link = SocketThread::Instance();
    QMetaObject::invokeMethod(link, &SocketThread::Init, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(link, &SocketThread::Connect);
    WAIT_VERIFY(link->linkConnected);
    const auto events = [&log] {
        QList<QJsonObject> out;
        QFile file(log);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n'))
                out << QJsonDocument::fromJson(line).object();
        }
        return out;
    };
    const auto sent = [&events] {
        QStringList ids;
        for (const QJsonObject& e : events()) {
            if (e.value("event").toString() == "message" && e.value("type") == "ORU^R01")
                ids << e.value("fields").toObject().value("PID-3").toString();
        }
        return ids;
    };
    // The peer logs each command it has taken.
    const auto command = [&peer, &events](const QByteArray& line) {
        peer.send(line);
        return TestWait::until([&] {
            const QList<QJsonObject> all = events();
            return std::any_of(all.begin(), all.end(), [&line](const QJsonObject& e) {
                return e.value("event") == "done" && e.value("cmd").toString() == line;
            });
        });
    };

    // A hub acknowledgement does not end a LIS upload; the LIS one does.
    QVERIFY(command("mode silent"));
    {
        Single single(numbered("P-1", 1), 1);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("上传完成!"));
        single.dialog->uploadTcp();
        // Each acknowledgement reaches the page as it is emitted (one thread).
        emit VX_LanManageModule::Instance()->getTcpClient()->receiveright();
        QVERIFY(!driver.done());
        emit link->receiveright();
        QVERIFY(drive(driver));
        WAIT_COMPARE(sent(), QStringList{"P-1"});
    }
    // Refused twice, then accepted: three sends of the first record.
    QVERIFY(command("mode ae 2"));
    {
        UploadSelectDialog dialog({numbered("P-2", 1), numbered("P-x", 3), numbered("P-3", 1)}, 1);
        dialog.show();
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, batch("上传完成!"));
        dialog.uploadTcp();
        QVERIFY(drive(driver));
    }
    QCOMPARE(sent(), (QStringList{"P-1", "P-2", "P-2", "P-2", "P-3"}));
    // Refused for ever: the first send and three more, then the time-out.
    QVERIFY(command("mode ae 100"));
    {
        Single single(numbered("P-4", 1), 1);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("上传超时!"));
        single.dialog->uploadTcp();
        QVERIFY(drive(driver));
    }
    QCOMPARE(sent().count("P-4"), 4);
    // Nothing normal to send: done at once.
    {
        UploadSelectDialog dialog({numbered("P-5", 2)}, 1);
        dialog.show();
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, batch("上传完成!"));
        dialog.uploadTcp();
        QVERIFY(drive(driver, 2000));
    }
    QVERIFY(!sent().contains("P-5"));
    // A LIS that drops the line: the link's error ends the wait at once
    // with the failure, not with the acknowledgement's time-out.
    QVERIFY(command("mode close"));
    {
        Single single(numbered("P-6", 1), 1);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("未连接至目标网络!"));
        single.dialog->uploadTcp();
        QVERIFY(drive(driver));
    }
    WAIT_VERIFY(link->linkConnected);
    {
        UploadSelectDialog dialog({numbered("P-7", 1)}, 1);
        dialog.show();
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, batch("未连接至目标网络！"));
        dialog.uploadTcp();
        QVERIFY(drive(driver));
    }
    SocketThread::resetInstanceForTest();
    peer.send("quit");
    QVERIFY_PEER(peer);
    SimNetwork::uninstall();
}

namespace {

struct CloudBench : Bench
{
    CloudBench()
    {
        Broker::becomeServiceAccount(peripherals.root.app("Setting.ini"));
        DeviceSettingIni::resetInstanceForTest();
        DeviceSettingIni::Instance()->setDeviceID("AB12345678");
        broker = std::make_unique<Broker>(peripherals.root.path());
        ServerHosts::setDownloadServer("127.0.0.1");
        NetworkState::setNetType(0);
    }
    bool start()
    {
        if (!broker->start())
            return false;
        QMqttInstance::setBrokerPortForTest(broker->port());
        // The test's cloud answers uploads only: the heartbeat and the
        // watchdog wait beyond the test.
        QMqttInstance::setKeepAliveForTest(TestWait::beyondBoundMs(), TestWait::beyondBoundMs());
        cloud = std::make_unique<PyCloud>(broker->port(), true);
        if (!cloud->isReady())
            return false;
        QMqttInstance* mqtt = QMqttInstance::Instance();
        QMetaObject::invokeMethod(
            mqtt, [mqtt] { mqtt->Init(); }, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(
            mqtt, [mqtt] { mqtt->Slots_MQTT_Connect(); }, Qt::BlockingQueuedConnection);
        return TestWait::until([mqtt] { return mqtt->isLinkUp(); });
    }
    QStringList results() const
    {
        QStringList names;
        for (const QString& name : cloud->names()) {
            if (name == CMD_CHKRESULT || name == CMD_IMMCHKRESULT)
                names << name;
        }
        return names;
    }
    ~CloudBench()
    {
        QMqttInstance::resetInstanceForTest();
        cloud.reset();
        broker.reset();
    }
    std::unique_ptr<Broker> broker;
    std::unique_ptr<PyCloud> cloud;
};

} // namespace

void TstUploads::cloud()
{
    CloudBench bench;
    QVERIFY(bench.start());
    const QString consent =
        output("未同意《隐私政策》无法将检测结果上传至服务器，是否同意《隐私政策》？");
    {
        // Declined: nothing sent, no message, asked again next time.
        Single single(numbered("P-1", 1), 1);
        ModalDriver driver(15000);
        answer(driver, consent, no());
        single.dialog->uploadToServer();
        QVERIFY(drive(driver));
        QVERIFY(!Consent::agreed());
        QVERIFY(single.dialog->isVisible());
    }
    {
        Single single(numbered("P-1", 1), 1);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, consent);
        answer(driver, output("上传完成!"));
        single.dialog->uploadToServer();
        QVERIFY(drive(driver));
        QVERIFY(Consent::agreed());
        WAIT_COMPARE(bench.results(), QStringList{CMD_CHKRESULT});
    }
    {
        // Uploaded already: done without a send.
        Single single(numbered("P-2", 1, 1), 1);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("上传完成!"));
        single.dialog->uploadToServer();
        QVERIFY(drive(driver, 2000));
    }
    {
        Single immuneRecord(immune("cCRP", 25, 1), 2);
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, output("上传完成!"));
        immuneRecord.dialog->uploadToServer();
        // The test's cloud leaves immune results unanswered; the service's
        // acknowledgement as the connection reports it.
        emit QMqttInstance::Instance()->Signals_MQTT_ResultSuccess();
        QVERIFY(drive(driver));
        WAIT_COMPARE(bench.results(), (QStringList{CMD_CHKRESULT, CMD_IMMCHKRESULT}));
    }
    {
        // The batch passes over uploaded records without waiting.
        UploadSelectDialog dialog({numbered("P-3", 1, 1), numbered("P-4", 1, 0),
                                   numbered("P-5", 1, 2), numbered("P-6", 2)},
                                  1);
        dialog.show();
        ModalDriver driver(15000);
        driver.ignore("PleaseWaitWidget");
        answer(driver, batch("上传完成!"));
        dialog.uploadToServer();
        QVERIFY(drive(driver));
        QCOMPARE(bench.results().size(), 4);
    }
}

void TstUploads::cloudBatchOverManyUploadedRecords()
{
    CloudBench bench;
    QVERIFY(bench.start());
    QVERIFY(Consent::store(1));
    QVector<AnalyzeResult> records(12000, numbered("P-old", 1, 1));
    records << numbered("P-new", 1, 0);
    UploadSelectDialog dialog(records, 1);
    dialog.show();
    ModalDriver driver(15000);
    driver.ignore("PleaseWaitWidget");
    answer(driver, batch("上传完成!"));
    dialog.uploadToServer();
    QVERIFY(drive(driver));
    QCOMPARE(bench.results(), QStringList{CMD_CHKRESULT});
    // Cloud road with error records: nothing sent, the wait runs out.
    UploadSelectDialog errors({numbered("P-e", 1, 0)}, 3);
    errors.show();
    ModalDriver timeout(15000);
    timeout.ignore("PleaseWaitWidget");
    answer(timeout, batch("上传超时!"));
    errors.uploadToServer();
    QVERIFY(drive(timeout));
    QCOMPARE(bench.results().size(), 1);
}

void TstUploads::linksDown()
{
    Bench bench(1);
    QVERIFY(Consent::store(1));
    Single single(numbered("P-1", 1), 1);
    UploadSelectDialog dialog({numbered("P-1", 1)}, 1);
    dialog.show();
    const QList<std::pair<std::function<void()>, QString>> roads = {
        {[&] { single.dialog->uploadCOM(); }, output("没有连接数据线!")},
        {[&] { single.dialog->uploadToServer(); }, output("请到通信界面配置网络连接")},
        {[&] { single.dialog->uploadTcp(); }, output("未连接至目标网络!")},
        {[&] { single.dialog->uploadLan(); }, output("未连接至目标网络！")},
        {[&] { dialog.uploadCOM(); }, batch("没有连接数据线!")},
        {[&] { dialog.uploadToServer(); }, batch("请到通信界面配置网络连接")},
        {[&] { dialog.uploadTcp(); }, batch("未连接至目标网络！")},
        {[&] { dialog.slot_uploadToLan(); }, batch("未连接至目标网络！")},
    };
    for (const auto& [road, text] : roads) {
        ModalDriver driver(15000);
        answer(driver, text);
        road();
        QVERIFY2(drive(driver, 5000), qPrintable(text));
        QVERIFY(single.dialog->isVisible() && dialog.isVisible());
    }
}

QTEST_MAIN(TstUploads)
#include "tst_uploads.moc"
