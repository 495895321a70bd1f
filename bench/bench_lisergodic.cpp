// The LIS asks for every stored result ("MSG_ERGODIC") on a device with
// 10,000 stored results, against the Python MLLP peer answering each
// message with MSA|AA at once. Times the command to the batch's sendend(),
// beside a plain Python client (bench/lisclient.py) doing the same work:
// reading the same rows from the store, building the same HL7 messages
// (checked byte for byte against the link's, the message time aside),
// sending them to a peer of the same program and waiting for each
// acknowledgement. Runs both in turn several times and prints the ratio
// with its spread, and the link's peak memory during a batch.
#include "benchresults.h"
#include "benchrow.h"
#include "peerprocess.h"
#include "testroot.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kResults = 10000;
constexpr int kRuns = 5;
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

// The messages of a stream of frames, each with its message time blanked.
QList<QByteArray> withoutTimes(const QByteArray& frames)
{
    QList<QByteArray> out;
    for (QByteArray block : frames.split('\x1c')) {
        if (block.startsWith('\r'))
            block.remove(0, 1);
        if (block.isEmpty())
            continue;
        QList<QByteArray> fields = block.left(block.indexOf('\r')).split('|');
        if (fields.size() > 6)
            fields[6].clear();
        out << fields.join('|') + block.mid(block.indexOf('\r'));
    }
    return out;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    const QString database = SystemPaths::map("./database.db3");
    fill(database);
    const QStringList clientArgs = {QStringLiteral(ANALYZER_SOURCE_DIR "/bench/lisclient.py"),
                                    database, "CV4000123",
                                    QString::number(InterfaceLanguage::current())};

    // The client's messages are the link's.
    {
        QVector<AnalyzeResult> records;
        SqliteInterface::Instance()->querysearchResult(records, QDate(), QDate(), true);
        QByteArray link;
        for (const AnalyzeResult& r : records)
            link += MllpFrame::frame(HL7msg::Instance()->packmessage(r));
        const QString dump = root.path() + "/client.bin";
        QProcess client;
        client.start("/usr/bin/python3",
                     QStringList{clientArgs.first(), "0"} + clientArgs.mid(1) + QStringList{dump});
        client.waitForFinished(600000);
        QFile file(dump);
        file.open(QIODevice::ReadOnly);
        const QList<QByteArray> theirs = withoutTimes(file.readAll());
        const QList<QByteArray> ours = withoutTimes(link);
        if (theirs != ours) {
            int at = 0;
            while (at < qMin(theirs.size(), ours.size()) && theirs.at(at) == ours.at(at))
                ++at;
            std::printf("the client's messages differ from the link's at %d of %d/%d:\n%s\n%s\n",
                        at, int(theirs.size()), int(ours.size()),
                        theirs.value(at).replace('\r', '\n').constData(),
                        ours.value(at).replace('\r', '\n').constData());
            return 1;
        }
    }

    PeerProcess peer;
    if (!peer.start("tests/links/lispeer.py", {"mllp", root.path() + "/" + "peer.log", "fast"})) {
        std::printf("peer did not start: %s\n", peer.output().constData());
        return 1;
    }
    const QString port = QString::fromLatin1(peer.readyLine().mid(6));
    // The client talks to a peer of its own: the peer pushes its commands to
    // the connection it took last, which must stay the link's.
    PeerProcess clientPeer;
    if (!clientPeer.start("tests/links/lispeer.py",
                          {"mllp", root.path() + "/" + "client-peer.log", "fast"})) {
        std::printf("the client's peer did not start: %s\n", clientPeer.output().constData());
        return 1;
    }
    const QString clientPort = QString::fromLatin1(clientPeer.readyLine().mid(6));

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

    std::printf("baseline: bench/lisclient.py reading the same rows, building the same messages "
                "and waiting for each acknowledgement; the same peer program; %d runs each\n",
                kRuns);
    std::vector<double> linkTimes;
    std::vector<double> clientTimes;
    std::vector<double> ratios;
    long peakAbove = 0;
    for (int run = 0; run < kRuns; ++run) {
        QProcess client;
        client.start("/usr/bin/python3",
                     QStringList{clientArgs.first(), clientPort} + clientArgs.mid(1));
        client.waitForFinished(600000);
        const QList<QByteArray> reference = client.readAllStandardOutput().trimmed().split(' ');
        if (reference.value(0).toInt() != kResults) {
            std::printf("the client sent %s messages\n", reference.value(0).constData());
            return 1;
        }

        long peak = residentKb();
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout,
                         [&peak] { peak = std::max(peak, residentKb()); });
        sampler.start(5);
        const long before = residentKb();
        ended = 0;
        QElapsedTimer clock;
        clock.start();
        peer.send("push " + QByteArray("MSG_ERGODIC").toHex());
        const bool finished = QTest::qWaitFor([&ended] { return ended != 0; }, 600000);
        const double linkSeconds = clock.elapsed() / 1000.0;
        sampler.stop();
        if (!finished || ended != 1) {
            std::printf("run %d: the batch %s after %.3f s\n", run,
                        ended == -1 ? "timed out" : "did not end", linkSeconds);
            return 1;
        }
        std::printf("run %d: link %.3f s, client %s s\n", run, linkSeconds,
                    reference.value(1).constData());
        peakAbove = std::max(peakAbove, peak - before);
        linkTimes.push_back(linkSeconds);
        clientTimes.push_back(reference.value(1).toDouble());
        ratios.push_back(linkSeconds / clientTimes.back());
    }

    std::printf("MSG_ERGODIC over %d stored results, peer answering MSA|AA at once\n", kResults);
    std::printf("  link:           %.3f s median\n", median(linkTimes));
    std::printf("  python client:  %.3f s median\n", median(clientTimes));
    std::printf("  ratio:          %.2f (%.2f-%.2f; target at most 2)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    std::printf("  batch peak memory above its start: %ld kB\n", peakAbove);

    BenchRow::print("MSG_ERGODIC batch", ratios, "x", 2,
                    "bench/lisclient.py reading the same rows, building and sending the messages");
    SocketThread::resetInstanceForTest();
    for (PeerProcess* p : {&peer, &clientPeer}) {
        p->send("quit");
        p->finish();
    }
    SimNetwork::uninstall();
    return median(ratios) <= 2.0 ? 0 : 1;
}
