// The LIS asks for every stored result ("MSG_ERGODIC") on a device with
// 10,000 stored results, against the Python MLLP peer answering each
// message with MSA|AA at once. Times the command to the batch's sendend(),
// beside a plain C client that sends the same 10,000 frames, built before
// it starts, to a peer of the same program over a blocking socket, waiting
// for each acknowledgement before the next: what the link costs beyond the
// peer's own round trips. The messages are checked first against an
// independent Python build of them (bench/lisclient.py: the same rows, the
// same bytes, the message time aside). Runs both in turn several times,
// quiet and then beside stress-ng loading every core the bench may run on
// (as many workers as cores), and prints the ratios with their spread, and
// the link's peak memory during a batch. A peer that does not answer ends the bench with exit
// code 1.
#include "benchresults.h"
#include "benchrow.h"
#include "peerprocess.h"
#include "testroot.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "links/hl7msg.h"
#include "links/lisbatch.h"
#include "links/mllpframe.h"
#include "links/socketthread.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "sim/simnetwork.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kResults = 10000;
constexpr int kRuns = 5;
constexpr double kTargetRatio = 1.5;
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

// Where a run's time went, from the scheduler's counts (schedstat): the
// time this process's threads and its peers' threads ran and waited to
// run, in ms, the batch's builder thread also by itself. A ratio beside its
// wall time tells whether a slow run did more work or waited for a core.
struct CpuUse
{
    double ownRun = 0;
    double ownWait = 0;
    double builderRun = 0;
    double builderWait = 0;
    double peerRun = 0;
    double peerWait = 0;

    // Adds the threads of `tasks`; those named `name` also to the second pair.
    static void addThreads(const QString& tasks, double& run, double& wait,
                           const char* name = nullptr, double* namedRun = nullptr,
                           double* namedWait = nullptr)
    {
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks + "/" + task + "/schedstat");
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> fields = stat.readAll().split(' ');
            if (fields.size() < 2)
                continue;
            const double ran = fields.at(0).toDouble() / 1e6;
            const double waited = fields.at(1).toDouble() / 1e6;
            run += ran;
            wait += waited;
            QFile comm(tasks + "/" + task + "/comm");
            if (name && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name) {
                *namedRun += ran;
                *namedWait += waited;
            }
        }
    }
    // The counts now; `peer` is the peer program's process.
    static CpuUse now(qint64 peer)
    {
        CpuUse use;
        addThreads("/proc/self/task", use.ownRun, use.ownWait, LisBatch::kBuilderName,
                   &use.builderRun, &use.builderWait);
        addThreads(QString("/proc/%1/task").arg(peer), use.peerRun, use.peerWait);
        return use;
    }
    CpuUse since(const CpuUse& before) const
    {
        return {ownRun - before.ownRun,         ownWait - before.ownWait,
                builderRun - before.builderRun, builderWait - before.builderWait,
                peerRun - before.peerRun,       peerWait - before.peerWait};
    }
};

constexpr int kAckWaitMs = 10000;

// Sends each frame to the MLLP peer on 127.0.0.1:`port` and waits for its
// acceptance before the next. The seconds taken, or -1 (with the reason
// printed) when the peer cannot be reached, closes or does not accept a
// message in time.
double cClientSeconds(quint16 port, const QList<QByteArray>& frames)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        std::printf("the C client cannot reach its peer on port %u\n", unsigned(port));
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    QElapsedTimer clock;
    clock.start();
    char buffer[4096];
    QByteArray answer;
    int sent = 0;
    for (const QByteArray& frame : frames) {
        for (qsizetype done = 0; done < frame.size();) {
            const ssize_t n = ::send(fd, frame.constData() + done, size_t(frame.size() - done), 0);
            if (n <= 0)
                break;
            done += n;
        }
        answer.clear();
        while (!answer.contains("\x1c\r")) {
            pollfd wait{fd, POLLIN, 0};
            const ssize_t n =
                ::poll(&wait, 1, kAckWaitMs) == 1 ? ::recv(fd, buffer, sizeof buffer, 0) : -1;
            if (n <= 0) {
                std::printf("the C client's peer %s after %d messages\n",
                            n == 0 ? "closed the connection" : "did not answer", sent);
                ::close(fd);
                return -1;
            }
            answer.append(buffer, n);
        }
        if (!answer.contains("MSA|AA")) {
            std::printf("the C client's peer did not accept message %d: %s\n", sent,
                        answer.constData());
            ::close(fd);
            return -1;
        }
        ++sent;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    ::close(fd);
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What the batch costs per message by itself, its builder thread's store
// reads and HL7 included: each message is acknowledged as soon as it is
// handed over, so the batch waits for nothing but its own work. -1 when the
// batch does not end.
double batchMicroseconds()
{
    LisBatch* batch = nullptr;
    int sent = 0;
    batch = new LisBatch(
        [&batch, &sent](const QByteArray&) {
            ++sent;
            QMetaObject::invokeMethod(batch, &LisBatch::acknowledged, Qt::QueuedConnection);
        },
        nullptr);
    // An event loop of its own: a wait that sleeps between its rounds of
    // events would time the sleeps.
    QEventLoop loop;
    bool ended = false;
    QObject::connect(batch, &LisBatch::ended, &loop, [&ended, &loop] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    if (batch->queue(QDate(), QDate(), true))
        loop.exec();
    const double micros = clock.nsecsElapsed() / 1e3 / std::max(sent, 1);
    delete batch;
    return ended && sent == kResults ? micros : -1;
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

    // The link's frames, for the C client; they are the Python client's.
    QList<QByteArray> frames;
    {
        QVector<AnalyzeResult> records;
        SqliteInterface::Instance()->querysearchResult(records, QDate(), QDate(), true);
        QByteArray link;
        for (const AnalyzeResult& r : records) {
            frames << MllpFrame::frame(HL7msg::Instance()->packmessage(r));
            link += frames.last();
        }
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
            BenchRow::fail("the messages differ from the independent build");
            return 1;
        }
    }

    std::vector<double> batchTimes;
    for (int run = 0; run < kRuns; ++run) {
        batchTimes.push_back(batchMicroseconds());
        if (batchTimes.back() < 0) {
            BenchRow::fail("the batch acknowledged at once did not send every result");
            return 1;
        }
    }

    PeerProcess peer;
    if (!peer.start("tests/links/lispeer.py", {"mllp", root.path() + "/" + "peer.log", "fast"})) {
        std::printf("peer did not start: %s\n", peer.output().constData());
        BenchRow::fail("the peer did not start");
        return 1;
    }
    const QString port = QString::fromLatin1(peer.readyLine().mid(6));
    // The client talks to a peer of its own: the peer pushes its commands to
    // the connection it took last, which must stay the link's.
    PeerProcess clientPeer;
    if (!clientPeer.start("tests/links/lispeer.py",
                          {"mllp", root.path() + "/" + "client-peer.log", "fast"})) {
        std::printf("the client's peer did not start: %s\n", clientPeer.output().constData());
        BenchRow::fail("the client's peer did not start");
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
        BenchRow::fail("the link did not connect");
        return 1;
    }

    if (frames.size() != kResults) {
        std::printf("the store lists %d of the %d results\n", int(frames.size()), kResults);
        BenchRow::fail("the store did not list every result");
        return 1;
    }
    std::printf("baseline: a C client sending the same %d frames, built before it starts, and "
                "waiting for each acknowledgement; the same peer program; %d runs each\n",
                kResults, kRuns);
    std::vector<double> linkTimes;
    std::vector<double> clientTimes;
    std::vector<CpuUse> linkUse;
    std::vector<CpuUse> clientUse;
    long peakAbove = 0;
    // The runs of one setting: each the C client's batch, then the link's.
    const auto measureRuns = [&](std::vector<double>& ratios, const char* setting) {
        for (int run = 0; run < kRuns; ++run) {
            const CpuUse clientStart = CpuUse::now(clientPeer.processId());
            const double clientSeconds = cClientSeconds(clientPort.toUShort(), frames);
            clientUse.push_back(CpuUse::now(clientPeer.processId()).since(clientStart));
            if (clientSeconds < 0) {
                BenchRow::fail("the C client's peer did not answer");
                return false;
            }

            long peak = residentKb();
            QTimer sampler;
            QObject::connect(&sampler, &QTimer::timeout,
                             [&peak] { peak = std::max(peak, residentKb()); });
            sampler.start(5);
            const long before = residentKb();
            ended = 0;
            const CpuUse linkStart = CpuUse::now(peer.processId());
            QElapsedTimer clock;
            clock.start();
            peer.send("push " + QByteArray("MSG_ERGODIC").toHex());
            const bool finished = QTest::qWaitFor([&ended] { return ended != 0; }, 600000);
            const double linkSeconds = clock.elapsed() / 1000.0;
            sampler.stop();
            linkUse.push_back(CpuUse::now(peer.processId()).since(linkStart));
            if (!finished || ended != 1) {
                std::printf("run %d: the batch %s after %.3f s\n", run,
                            ended == -1 ? "timed out" : "did not end", linkSeconds);
                BenchRow::fail("the batch did not end");
                return false;
            }
            const CpuUse& l = linkUse.back();
            const CpuUse& c = clientUse.back();
            std::printf("run %d%s: link %.3f s, C client %.3f s; ms run (waited to run): "
                        "link %.0f (%.0f), its peer %.0f (%.0f); C client %.0f (%.0f), its peer "
                        "%.0f (%.0f)\n",
                        run, setting, linkSeconds, clientSeconds, l.ownRun, l.ownWait, l.peerRun,
                        l.peerWait, c.ownRun, c.ownWait, c.peerRun, c.peerWait);
            peakAbove = std::max(peakAbove, peak - before);
            linkTimes.push_back(linkSeconds);
            clientTimes.push_back(clientSeconds);
            ratios.push_back(linkSeconds / clientSeconds);
        }
        return true;
    };
    std::vector<double> ratios;
    if (!measureRuns(ratios, ""))
        return 1;
    const std::vector<double> quietLink = linkTimes;
    const std::vector<double> quietClient = clientTimes;
    // The same beside a CPU load on every core the bench may run on: the
    // load's workers inherit the bench's cores.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    const int coreCount = CPU_COUNT(&cores);
    QProcess stress;
    stress.start(QStringLiteral("stress-ng"),
                 {QStringLiteral("--cpu"), QString::number(coreCount), QStringLiteral("--quiet")});
    if (!stress.waitForStarted(10000)) {
        std::printf("stress-ng did not start\n");
        BenchRow::fail("stress-ng did not start");
        return 1;
    }
    std::vector<double> loadedRatios;
    const std::string loaded = " beside stress-ng --cpu " + std::to_string(coreCount);
    const bool loadedRan = measureRuns(loadedRatios, loaded.c_str());
    stress.terminate();
    if (!stress.waitForFinished(10000)) {
        stress.kill();
        stress.waitForFinished(10000);
    }
    if (!loadedRan)
        return 1;

    std::printf("MSG_ERGODIC over %d stored results, peer answering MSA|AA at once\n", kResults);
    std::printf("  link:           %.3f s median\n", median(quietLink));
    std::printf("  C client:       %.3f s median\n", median(quietClient));
    std::printf("  ratio:          %.2f (%.2f-%.2f; target at most %.1f)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), kTargetRatio);
    std::printf("  batch by itself: %.1f us per message median (%.1f-%.1f; each message "
                "acknowledged as it is handed over)\n",
                median(batchTimes), *std::min_element(batchTimes.begin(), batchTimes.end()),
                *std::max_element(batchTimes.begin(), batchTimes.end()));
    std::printf("  batch peak memory above its start: %ld kB\n", peakAbove);
    std::printf("  ratio%s: %.2f (%.2f-%.2f; target at most %.1f)\n", loaded.c_str(),
                median(loadedRatios), *std::min_element(loadedRatios.begin(), loadedRatios.end()),
                *std::max_element(loadedRatios.begin(), loadedRatios.end()), kTargetRatio);

    // Medians per message of the quiet runs, then the loaded ones.
    const auto perMessage = [](const std::vector<CpuUse>& uses, size_t from, auto field) {
        std::vector<double> values;
        for (size_t i = from; i < std::min(uses.size(), from + kRuns); ++i)
            values.push_back(uses[i].*field * 1000.0 / kResults);
        return values.empty() ? 0.0 : median(values);
    };
    for (size_t from : {size_t(0), size_t(kRuns)}) {
        std::printf("  us per message run (waited to run)%s: link %.1f (%.1f), of which its "
                    "builder %.1f (%.1f), its peer %.1f (%.1f); C client %.1f (%.1f), its peer "
                    "%.1f (%.1f)\n",
                    from == 0 ? "" : loaded.c_str(), perMessage(linkUse, from, &CpuUse::ownRun),
                    perMessage(linkUse, from, &CpuUse::ownWait),
                    perMessage(linkUse, from, &CpuUse::builderRun),
                    perMessage(linkUse, from, &CpuUse::builderWait),
                    perMessage(linkUse, from, &CpuUse::peerRun),
                    perMessage(linkUse, from, &CpuUse::peerWait),
                    perMessage(clientUse, from, &CpuUse::ownRun),
                    perMessage(clientUse, from, &CpuUse::ownWait),
                    perMessage(clientUse, from, &CpuUse::peerRun),
                    perMessage(clientUse, from, &CpuUse::peerWait));
    }

    const char kClient[] = "a C client sending the same pre-built frames to the same peer "
                           "program, waiting for each acknowledgement";
    BenchRow::print("MSG_ERGODIC batch", ratios, "x", kTargetRatio, kClient);
    BenchRow::print(("MSG_ERGODIC batch," + loaded + " on the bench's cores").c_str(), loadedRatios,
                    "x", kTargetRatio,
                    (std::string(kClient) + ", both under the same load").c_str());
    SocketThread::resetInstanceForTest();
    for (PeerProcess* p : {&peer, &clientPeer}) {
        p->send("quit");
        p->finish();
    }
    SimNetwork::uninstall();
    return median(ratios) <= kTargetRatio && median(loadedRatios) <= kTargetRatio ? 0 : 1;
}
