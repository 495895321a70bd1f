// The service connection's publishing speed: 1,000 stored results, 20 of
// them with a 2 MB raw-data archive, uploaded through QMqttInstance to a
// local mosquitto and a subscriber (mosquitto_sub), beside a plain socket
// writer that sends the same PUBLISH frames, built beforehand, through the
// same broker to the same subscriber. Each time runs from the first
// publish to the subscriber having received every message. Target: the
// connection within 2x the plain writer. Prints its figures.
#include "../tests/cloud/brokerfixture.h"
#include "benchresults.h"
#include "benchrow.h"
#include "testroot.h"

#include "cloud/qmqttframe.h"
#include "cloud/qmqttinstance.h"
#include "config/devicesettingini.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "platform/systempaths.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kResults = 1000;
// The archives go to evenly spaced results: with 1000 results and 20 archives the step is 50, so
// they belong to results 0, 50, 100 and so on up to 950.
constexpr int kArchives = 20;
// Must stay a multiple of 4, because main fills the buffer as 32-bit words: 2097152 bytes are
// 524288 words.
constexpr int kArchiveBytes = 2 * 1024 * 1024;
// An odd number lets the median be a round that was really measured.
constexpr int kRounds = 3;
const QDateTime kStart(QDate(2023, 1, 1), QTime(8, 0));

// mosquitto_sub on the server topic, done after `count` messages.
class Subscriber
{
public:
    // Returns true only once the broker has acknowledged the subscription, so whatever is
    // published afterwards is counted. The -C option makes the process exit by itself after
    // `count` messages, which is what waitAll() waits for, and the "%l" format prints each
    // payload's length instead of its 2 MB of bytes.
    bool start(quint16 port, int count)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Line-buffered, so its SUBACK line comes through the pipe at once.
        m_process.start("stdbuf",
                        {"-oL", "mosquitto_sub", "-h", "127.0.0.1", "-p", QString::number(port),
                         "-u", Broker::kUser, "-P", Broker::kPassword, "-V", "mqttv31", "-t",
                         QMqttInstance::kServerTopic, "-C", QString::number(count), "-d", "-F",
                         "%l"});
        // The wait also ends when the process stops early, for instance when stdbuf cannot be run;
        // the second SUBACK check tells that case from success.
        return QTest::qWaitFor(
                   [this] {
                       m_process.waitForReadyRead(10);
                       // Output is accumulated because one read may end in the middle of the
                       // SUBACK line.
                       m_output += m_process.readAll();
                       return m_output.contains("SUBACK") ||
                              m_process.state() == QProcess::NotRunning;
                   },
                   10000) &&
               m_output.contains("SUBACK");
    }
    bool waitAll() { return m_process.waitForFinished(600000) && m_process.exitCode() == 0; }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Takes a copy, so sorting leaves the caller's figures in round order. The list must not be empty;
// for 9, 4, 6 the sorted middle, index 1, is 6.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Every payload the connection publishes, in order.
struct Tap
{
    // Held both by the tap callback while it appends and by main while it builds the frames.
    QMutex mutex;
    QList<QByteArray> payloads;
};

// Returns milliseconds, or -1 on failure. The subscriber is listening before the clock starts, so
// its start-up is not counted, and the clock stops when it exits after the last message.
double throughConnection(quint16 port, const QVector<AnalyzeResult>& results, int messages)
{
    Subscriber subscriber;
    if (!subscriber.start(port, messages))
        return -1;
    QElapsedTimer timer;
    timer.start();
    QMqttInstance* mqtt = QMqttInstance::Instance();
    for (const AnalyzeResult& result : results)
        mqtt->UploadChkResult(result);
    if (!subscriber.waitAll())
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

double throughPlainSocket(quint16 port, const QList<QByteArray>& frames)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return -1;
    // An MQTT 3.1 CONNECT, whose fields must come in this order. The flag byte 0xC2 announces a
    // user name, a password and a clean session; 60 is the keep-alive in seconds.
    QMQTT::Frame connect(QMQTT::CONNECT);
    connect.writeString("MQIsdp");
    connect.writeChar(3);
    connect.writeChar(char(0x80 | 0x40 | 0x02));
    connect.writeInt(60);
    connect.writeString("bench_plain_writer");
    connect.writeString(Broker::kUser);
    connect.writeString(Broker::kPassword);
    socket.write(connect.encode());
    // The reply may arrive in pieces, so this waits until all four bytes are there or a wait times
    // out.
    while (socket.bytesAvailable() < 4 && socket.waitForReadyRead(5000)) {
    }
    // CONNACK: type 0x20, two bytes following, the last of them return code 0 for an accepted
    // connection.
    if (socket.read(4) != QByteArray::fromHex("20020000"))
        return -1;
    Subscriber subscriber;
    if (!subscriber.start(port, frames.size()))
        return -1;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& frame : frames) {
        socket.write(frame);
        // write() only queues the bytes, so the queue is held to about 4 MB, roughly two archive
        // frames, before the next frame is added.
        while (socket.bytesToWrite() > 4 * 1024 * 1024)
            socket.waitForBytesWritten(5000);
    }
    // No event loop runs during waitAll(), so bytes still queued here would never leave and the
    // subscriber would wait for them.
    while (socket.bytesToWrite() > 0)
        socket.waitForBytesWritten(5000);
    if (!subscriber.waitAll())
        return -1;
    // Taken before the DISCONNECT packet (E0 00), which is not part of the measured work.
    const double ms = timer.nsecsElapsed() / 1e6;
    socket.write(QByteArray::fromHex("E000"));
    socket.waitForBytesWritten(1000);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestRoot root;
    {
        // The inner block destroys the QSettings object, which writes the file out before the code
        // below runs.
        QSettings settings(SystemPaths::map("./Setting.ini"), QSettings::IniFormat);
        settings.setValue(ServiceAccount::kPasswordKey, Broker::kPassword);
    }
    DeviceSettingIni::Instance()->setDeviceID("AB12345678");
    SqliteInterface::Instance();
    fillBenchResults(SystemPaths::map("./database.db3"), kResults, kResults, kStart);
    QVector<AnalyzeResult> results, imm, qc, errors, immErrors;
    AnalyzeResult::GetAll(results, imm, qc, errors, immErrors);
    // The subscriber's message count is worked out from kResults, so a different number of results
    // would spoil the wait.
    if (results.size() != kResults) {
        std::printf("%d results stored instead of %d\n", int(results.size()), kResults);
        return 1;
    }
    // The raw-data archives of the first results, as a run leaves them.
    QDir().mkpath(SystemPaths::map("./TmpData/7z"));
    for (int i = 0; i < kArchives; ++i) {
        const AnalyzeResult& r = results.at(i * (kResults / kArchives));
        QFile file(SystemPaths::map(QStringLiteral("./TmpData/7z/%1%2.7z")
                                        .arg(r.getPanelID().rightJustified(2, '0'))
                                        .arg(AnalyzeResult::GetTimestamp(r.getDateTime()))));
        QByteArray bytes(kArchiveBytes, Qt::Uninitialized);
        // Seeding with the index gives each archive its own bytes, the same in every run of the
        // bench.
        QRandomGenerator(i).fillRange(reinterpret_cast<quint32*>(bytes.data()), kArchiveBytes / 4);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    const int messages = kResults + kArchives;

    Broker broker(root.path());
    if (!broker.start()) {
        std::printf("mosquitto did not start\n");
        return 1;
    }
    ServerHosts::setDownloadServer("127.0.0.1");
    QMqttInstance::setBrokerPortForTest(broker.port());
    QMqttInstance* mqtt = QMqttInstance::Instance();
    // The blocking call runs Init() in the connection's own thread and returns when it is done, so
    // connecting starts only afterwards.
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Init(); }, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Slots_MQTT_Connect(); }, Qt::BlockingQueuedConnection);
    if (!QTest::qWaitFor([mqtt] { return mqtt->isLinkUp(); }, 10000)) {
        std::printf("the service connection did not come up\n");
        return 1;
    }
    // A message arriving late would be counted by the first subscriber and end its wait one
    // message early.
    QTest::qWait(300); // the on-connect messages go before the subscriber listens

    Tap tap;
    QMqttInstance::setPublishTap([&tap](const QByteArray& payload) {
        QMutexLocker lock(&tap.mutex);
        tap.payloads << payload;
    });
    QVector<double> product, plain;
    QList<QByteArray> frames;
    for (int round = 0; round < kRounds; ++round) {
        // The connection goes first because the plain writer's frames are made from what it
        // publishes in the first round.
        product << throughConnection(broker.port(), results, messages);
        if (frames.isEmpty()) {
            // The tap is removed after one round, so later rounds do not pay for copying payloads.
            QMqttInstance::setPublishTap(nullptr);
            QMutexLocker lock(&tap.mutex);
            for (const QByteArray& payload : tap.payloads) {
                // The frame holds the topic and then the payload, with no message id between them,
                // as for QoS 0.
                QMQTT::Frame publish(QMQTT::PUBLISH);
                publish.writeString(QMqttInstance::kServerTopic);
                publish.writeRawData(payload);
                frames << publish.encode();
            }
        }
        plain << throughPlainSocket(broker.port(), frames);
    }
    qint64 bytes = 0;
    for (const QByteArray& frame : frames)
        bytes += frame.size();
    std::printf("%d messages, %.1f MB of frames\n", int(frames.size()), bytes / 1048576.0);
    std::printf("%-60s %10.1f ms\n", "QMqttInstance: 1000 results, 20 x 2 MB archives, median",
                median(product));
    std::printf("%-60s %10.1f ms\n", "plain socket, the same frames, median", median(plain));
    std::printf("%-60s %10.2f\n", "QMqttInstance / plain (target <= 2)",
                median(product) / median(plain));
    BenchRow::print("results and archives published", BenchRow::ratios(product, plain), "x", 2,
                    "a plain socket writing the same frames");
    // Done while the broker and the test root still exist; both are destroyed when main returns.
    QMqttInstance::resetInstanceForTest();
    return 0;
}
