// The PC asks over Bluetooth for every stored result ("MSG_ERGODIC") on a
// device with 10,000 stored results; a client on the simulated RFCOMM
// socket reads everything at once. The bench calls the link's reader
// directly and times the whole transfer, which in the product runs on the
// link's own thread. Beside it: the same records
// read, built with HL7msg, framed and written to a socket whose other end a
// thread drains. Prints its figures.
#include "benchresults.h"
#include "benchrow.h"
#include "testroot.h"

#include "config/devicesettingini.h"
#include "links/bluetoothconnect.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "platform/systempaths.h"
#include "sim/simbluetoothclient.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

constexpr int kResults = 10000;
const QDateTime kStart(QDate(2020, 1, 1), QTime(8, 0));

// Writes the messages to one end of a socket pair while a thread reads the
// other; the seconds it took.
double writeDirectly(const QVector<AnalyzeResult>& records, qint64* bytes)
{
    int ends[2];
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    std::atomic<qint64> read{0};
    QThread* reader = QThread::create([&] {
        char buffer[65536];
        for (ssize_t n; (n = ::read(ends[1], buffer, sizeof(buffer))) > 0;)
            read += n;
    });
    reader->start();
    QElapsedTimer clock;
    clock.start();
    qint64 written = 0;
    auto write = [&](const AnalyzeResult& r) {
        const QByteArray block = MllpFrame::frame(HL7msg::Instance()->packmessage(r));
        for (qsizetype at = 0; at < block.size();) {
            const ssize_t n = ::write(ends[0], block.constData() + at, size_t(block.size() - at));
            if (n <= 0)
                return;
            at += n;
        }
        written += block.size();
    };
    for (const AnalyzeResult& r : records)
        write(r);
    write(records.last());
    const double seconds = clock.elapsed() / 1000.0;
    ::close(ends[0]);
    reader->wait();
    delete reader;
    ::close(ends[1]);
    *bytes = written;
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestRoot root;
    QDir().mkpath(SystemPaths::simFile(QString()));
    DeviceSettingIni::Instance()->setDeviceID("CV4000123");
    SqliteInterface::Instance();
    fillBenchResults(SystemPaths::map("./database.db3"), kResults, 0, kStart);

    QElapsedTimer step;
    step.start();
    QVector<AnalyzeResult> records;
    SqliteInterface::Instance()->querysearchResult(records, QDate(), QDate(), true,
                                                   SqliteInterface::ResultRuns::Every);
    const double querySeconds = step.elapsed() / 1000.0;
    qint64 directBytes = 0;
    const double directSeconds = writeDirectly(records, &directBytes);

    BluetoothConnect* link = BluetoothConnect::Instance();
    SimBluetoothClient client;
    if (!QTest::qWaitFor([&client] { return client.connectToAnalyzer(); }, 5000) ||
        !QTest::qWaitFor([link] { return link->connectState == 1; }, 5000)) {
        std::printf("the client did not connect\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    link->readBT("MSG_ERGODIC");
    const double linkSeconds = clock.elapsed() / 1000.0;

    std::printf("MSG_ERGODIC over %d stored results, client reading at once\n", kResults);
    std::printf("  transfer: %.3f s (%d messages)\n", linkSeconds, int(link->resultVec.size()) + 1);
    std::printf("  direct: read %.3f s + build and write %.3f s = %.3f s (%.1f MB)\n", querySeconds,
                directSeconds, querySeconds + directSeconds, directBytes / 1048576.0);
    std::printf("  ratio:  %.2f (target at most 2)\n",
                linkSeconds / (querySeconds + directSeconds));
    BenchRow::print("MSG_ERGODIC transfer", {linkSeconds / (querySeconds + directSeconds)}, "x", 2,
                    "reading the same rows and writing the same messages directly");
    client.disconnectFromAnalyzer();
    BluetoothConnect::resetInstanceForTest();
    return 0;
}
