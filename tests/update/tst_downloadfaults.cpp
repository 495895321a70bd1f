// Package downloads and the version.xml request against a server that
// misbehaves: errors, a stall or a cut in the body, a whole file to a
// resumed request, no total, and silence past the time-outs.
#include "../calc/messagecapture.h"
#include "httppeers.h"
#include "shortreply.h"
#include "testroot.h"
#include "waituntil.h"

#include "config/serverhosts.h"
#include "platform/clock.h"
#include "update/checkversion.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray packageBytes(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    return bytes;
}

const QByteArray kPackage = packageBytes(5000);

} // namespace

class TestDownloadFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void faults_data();
    void faults();
    void errorPageBeyondTheReadBufferFailsAtOnce();
    void bodyShorterThanItsLengthFails();
    void silentServerEndsTheDownload();
    void silentServerEndsTheVersionRequest();

private:
    bool waitForEnd(int ms = 10000);

    QTemporaryDir m_serverDir;
    std::unique_ptr<FaultServer> m_server;
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<QSignalSpy> m_finished;
    std::unique_ptr<QSignalSpy> m_failed;
};

void TestDownloadFaults::initTestCase()
{
    m_server = std::make_unique<FaultServer>(m_serverDir.path());
    QVERIFY(m_server->isListening());
    QVERIFY(m_server->setFile(QStringLiteral("/updatesoft/Corvianta_606.7z"), kPackage));
}

void TestDownloadFaults::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_server->setFault("none"));
    m_server->clearLog();
    // The controller fixes its URLs when it is made; each root makes a new one.
    ServerHosts::setDownloadServer(m_server->host());
    updateInterface* updater = updateInterface::Instance();
    updater->currentType = UPDATE_NONE;
    m_finished =
        std::make_unique<QSignalSpy>(updater, &updateInterface::Signals_fileDownloadFinished);
    m_failed = std::make_unique<QSignalSpy>(updater, &updateInterface::Signals_updateFailed);
}

bool TestDownloadFaults::waitForEnd(int ms)
{
    return QTest::qWaitFor([] { return updateInterface::Instance()->currentType == UPDATE_NONE; },
                           ms);
}

void TestDownloadFaults::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("faultBytes");
    QTest::addColumn<int>("partial");   // local bytes before the download
    QTest::addColumn<bool>("failed");   // the failure signal
    QTest::addColumn<int>("localSize"); // local bytes afterwards
    QTest::addColumn<int>("sizeKey");
    QTest::addColumn<int>("finished"); // the package announced complete
    QTest::newRow("404 ends silently") << "status" << 404 << 0 << false << 0 << 0 << 0;
    QTest::newRow("500 fails") << "status" << 500 << 0 << true << 0 << 0 << 0;
    QTest::newRow("500 to a resumed request keeps the part")
        << "status" << 500 << 1000 << true << 1000 << 0 << 0;
    QTest::newRow("stall keeps the part") << "stall" << 1200 << 0 << true << 1200 << 5000 << 0;
    QTest::newRow("cut keeps the part") << "close" << 700 << 0 << true << 700 << 5000 << 0;
    QTest::newRow("cut resumed keeps both parts")
        << "close" << 700 << 1000 << true << 1700 << 0 << 0;
    QTest::newRow("whole file to a range restarts")
        << "whole" << 0 << 1000 << false << 5000 << 5000 << 1;
    QTest::newRow("unknown total is not stored") << "nolength" << 0 << 0 << false << 5000 << 0 << 1;
}

void TestDownloadFaults::faults()
{
    QFETCH(QString, fault);
    QFETCH(int, faultBytes);
    QFETCH(int, partial);
    QVERIFY(m_server->setFault(fault, faultBytes));
    if (partial)
        QVERIFY(TestRoot::writeFile(m_root->app("Corvianta_606.7z"), kPackage.left(partial)));
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0105")));
    QVERIFY(waitForEnd());
    // The server's line about the request comes through its own pipe, at
    // times after the answer has ended the download. The HTTP stack itself
    // sends the same request again when the server closes the connection
    // before the answer was read (a loaded host reads late); the product asks
    // with the part it holds, and for nothing else.
    const QString request = QStringLiteral("/updatesoft/Corvianta_606.7z bytes=%1-").arg(partial);
    WAIT_VERIFY_SEEN(!m_server->log().isEmpty() &&
                         m_server->log().count(request) == m_server->log().size(),
                     "the request", [this] { return m_server->log().join(QStringLiteral(" | ")); });
    QTEST(m_failed->count() == 1, "failed");
    QFETCH(int, localSize);
    QCOMPARE(TestRoot::readFile(m_root->app("Corvianta_606.7z")), kPackage.left(localSize));
    QTEST(UpdateKeys::size(UPDATE_H606), "sizeKey");
    if (m_failed->count())
        QCOMPARE(m_failed->at(0).at(0).value<updateType>(), UPDATE_H606);
    QTEST(int(m_finished->count()), "finished");
}

// The reply holds a quarter of a megabyte at most: an error page left
// unread in it would keep the reply from finishing until the stall, which
// then aborts it. The reply's own error, the server's refusal, and no
// stall in the log tell that the page ended the download.
void TestDownloadFaults::errorPageBeyondTheReadBufferFailsAtOnce()
{
    const MessageCapture log;
    QVERIFY(m_server->setFault(QStringLiteral("page"), int(4 * updateInterface::kReadBufferBytes)));
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0105")));
    QVERIFY(waitForEnd());
    const QStringList warnings = log.lines(QtWarningMsg);
    QVERIFY2(warnings.filter(QStringLiteral("download stalled")).isEmpty(),
             qPrintable(warnings.join('\n')));
    const QString refusal = QStringLiteral("REPLY ERROR: QNetworkReply::InternalServerError");
    QVERIFY2(warnings.filter(refusal).size() == 1, qPrintable(warnings.join('\n')));
    QCOMPARE(m_failed->count(), 1);
    QCOMPARE(TestRoot::readFile(m_root->app("Corvianta_606.7z")), QByteArray());
    QCOMPARE(m_finished->count(), 0);
}

// A reply that says it ended well with 700 of its 5000 bytes is a cut: the
// part stays for the next time, and the package is not announced.
void TestDownloadFaults::bodyShorterThanItsLengthFails()
{
    const MessageCapture log;
    updateInterface::setNetworkFactoryForTest([](QObject* parent) {
        return new ShortReplies(
            [](QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
               QObject* owner) {
                return new ShortReply(request, operation, 206, kPackage.left(700), kPackage.size(),
                                      owner);
            },
            parent);
    });
    const bool started =
        updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0105"));
    updateInterface::setNetworkFactoryForTest({});
    QVERIFY(started);
    QVERIFY(waitForEnd());
    QCOMPARE(m_failed->count(), 1);
    QCOMPARE(m_failed->at(0).at(0).value<updateType>(), UPDATE_H606);
    QCOMPARE(m_finished->count(), 0);
    QCOMPARE(TestRoot::readFile(m_root->app("Corvianta_606.7z")), kPackage.left(700));
    QCOMPARE(UpdateKeys::size(UPDATE_H606), 5000);
    const QStringList warnings = log.lines(QtWarningMsg);
    QVERIFY2(warnings.filter(QStringLiteral("REPLY ERROR")).size() == 1,
             qPrintable(warnings.join('\n')));
}

// Nothing at all for 60 s ends the download as a network error; the part
// already there stays for the next time.
void TestDownloadFaults::silentServerEndsTheDownload()
{
    QVERIFY(m_server->setFault("silent"));
    QVERIFY(TestRoot::writeFile(m_root->app("Corvianta_606.7z"), kPackage.left(1000)));
    UpdateKeys::setSize(UPDATE_H606, 5000);
    const int limit = Clock::scaled(updateInterface::kStallMs);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0105")));
    QVERIFY(waitForEnd(limit * 10));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= limit * 9 / 10, qPrintable(QString::number(elapsed)));
    QCOMPARE(m_server->log(), QStringList{"/updatesoft/Corvianta_606.7z bytes=1000-"});
    QCOMPARE(m_failed->count(), 1);
    QCOMPARE(m_finished->count(), 0);
    QCOMPARE(TestRoot::readFile(m_root->app("Corvianta_606.7z")), kPackage.left(1000));
    QCOMPARE(UpdateKeys::size(UPDATE_H606), 5000);
}

// An unanswered version.xml request ends after 30 s; the check can run again.
void TestDownloadFaults::silentServerEndsTheVersionRequest()
{
    QVERIFY(m_server->setFault("silent"));
    ServerHosts::setDownloadServer(m_server->host());
    checkVersion check;
    QSignalSpy done(&check, &checkVersion::Signals_downloadFinished);
    const int limit = Clock::scaled(checkVersion::kRequestTimeoutMs);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(check.startDownload());
    WAIT_COMPARE(m_server->log().size(), 1);
    QVERIFY(!check.startDownload()); // still waiting
    // The next request will be answered.
    QVERIFY(m_server->setFault("none"));
    QVERIFY(m_server->setFile(QStringLiteral("/updatesoft/version.xml"), "<update/>"));
    QVERIFY(QTest::qWaitFor([&check] { return check.startDownload(); }, limit * 10));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= limit * 9 / 10, qPrintable(QString::number(elapsed)));
    QCOMPARE(m_server->log().first(), QString("/updatesoft/version.xml -"));
    WAIT_COMPARE(done.count(), 1);
    QCOMPARE(m_server->log().size(), 2);
    QCOMPARE(TestRoot::readFile(m_root->app("version.xml")), QByteArray("<update/>"));
}

QTEST_MAIN(TestDownloadFaults)
#include "tst_downloadfaults.moc"
