// The LIS asks for every stored result ("MSG_ERGODIC") on a device with
// 10,000 stored results, against the Python MLLP peer answering each
// message with MSA|AA at once. Times the command to the batch's sendend(),
// beside a plain Python client sending the same framed messages to the same
// peer and waiting for each acknowledgement; and the link's peak memory
// beside one copy of the records. Prints its figures.
#include "benchresults.h"
#include "peerprocess.h"
#include "testroot.h"

#include "config/devicesettingini.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/socketthread.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "sim/simnetwork.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kResults = 10000;
const QDateTime kStart(QDate(2020, 1, 1), QTime(8, 0));

void fill(const QString& file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
    db.setDatabaseName(file);
    db.open();
    db.transaction();
    QSqlQuery query(db);
    query.prepare("insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
                  "versionsoft, errcode, patientspecies, name, mastername, id, age, sex, "
                  "sampletype, result, netupdate, valid) "
                  "values (?, ?, ?, ?, '9', 0, '犬', 'Rex', 'Ann', ?, 3, '公', '血清', ?, 0, 1)");
    const QByteArray blob = benchResultBlob();
    for (int i = 0; i < kResults; ++i) {
        query.addBindValue(50 + i % 60);
        query.addBindValue(QString::number(230000 + i / 500));
        query.addBindValue(i % 500);
        query.addBindValue(SqliteInterface::timeText(kStart.addSecs(qint64(i) * 1800)));
        query.addBindValue(QString("P%1").arg(i));
        query.addBindValue(blob);
        query.exec();
    }
    db.commit();
}

// Resident memory of this process in kB.
long residentKb()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestRoot root;
    SimNetwork network(root.path());
    network.install();
    DeviceSettingIni::Instance()->setDeviceID("CV4000123");
    SqliteInterface::Instance();
    fill(SystemPaths::map("./database.db3"));

    // One copy of the records, and the messages the link will send.
    const long bare = residentKb();
    long oneCopy = 0;
    double querySeconds = 0;
    double buildSeconds = 0;
    {
        QElapsedTimer step;
        step.start();
        QVector<AnalyzeResult> records;
        SqliteInterface::Instance()->querysearchResult(records, QDate(), QDate(), true);
        querySeconds = step.restart() / 1000.0;
        oneCopy = residentKb() - bare;
        QFile messages(root.path() + "/" + "messages.bin");
        messages.open(QIODevice::WriteOnly);
        for (const AnalyzeResult& r : records)
            messages.write(MllpFrame::frame(HL7msg::Instance()->packmessage(r)));
        buildSeconds = step.elapsed() / 1000.0;
    }

    PeerProcess peer;
    if (!peer.start("tests/links/lispeer.py", {"mllp", root.path() + "/" + "peer.log", "fast"})) {
        std::printf("peer did not start: %s\n", peer.output().constData());
        return 1;
    }
    const QString port = QString::fromLatin1(peer.readyLine().mid(6));

    QProcess client;
    client.start("/usr/bin/python3", {QStringLiteral(ANALYZER_SOURCE_DIR "/bench/lisclient.py"),
                                      port, root.path() + "/" + "messages.bin"});
    client.waitForFinished(600000);
    const QList<QByteArray> reference = client.readAllStandardOutput().trimmed().split(' ');
    const double pythonSeconds = reference.value(1).toDouble();

    NetLIS net;
    net.ip = "127.0.0.1";
    net.port = port;
    net.type = 2;
    net.way = 1;
    DeviceSettingIni::Instance()->setNet(net);
    SocketThread* link = SocketThread::Instance();
    int ended = 0;
    QObject::connect(link, &SocketThread::sendend, &app, [&ended] { ++ended; });
    QObject::connect(link, &SocketThread::sendtimeout, &app, [&ended] { ended = -1; });
    bool up = false;
    QObject::connect(link, &SocketThread::connectsuccuss, &app, [&up] { up = true; });
    QMetaObject::invokeMethod(link, &SocketThread::Connect);
    if (!QTest::qWaitFor([&up] { return up; }, 10000)) {
        std::printf("the link did not connect\n");
        return 1;
    }

    long peak = residentKb();
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&peak] { peak = std::max(peak, residentKb()); });
    sampler.start(5);
    const long before = residentKb();
    QElapsedTimer clock;
    clock.start();
    peer.send("push " + QByteArray("MSG_ERGODIC").toHex());
    const bool finished = QTest::qWaitFor([&ended] { return ended != 0; }, 600000);
    const double linkSeconds = clock.elapsed() / 1000.0;
    sampler.stop();

    std::printf("MSG_ERGODIC over %d stored results, peer answering MSA|AA at once\n", kResults);
    std::printf("  link:           %.3f s (%s)\n", linkSeconds,
                finished && ended == 1 ? "sendend" : "did not end");
    std::printf("  python client:  %.3f s for %s messages\n", pythonSeconds,
                reference.value(0).constData());
    std::printf("  ratio:          %.2f (target at most 2)\n",
                pythonSeconds > 0 ? linkSeconds / pythonSeconds : 0.0);
    std::printf("  of the link's time: the store's search %.3f s, building the messages %.3f s\n",
                querySeconds, buildSeconds);
    std::printf("  one copy of the records: %ld kB; batch peak above its start: %ld kB\n", oneCopy,
                peak - before);

    SocketThread::resetInstanceForTest();
    peer.send("quit");
    peer.finish();
    SimNetwork::uninstall();
    return 0;
}
