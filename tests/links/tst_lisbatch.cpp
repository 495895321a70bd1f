// The LIS link's batches against the Python LIS on 127.0.0.1
// (tests/links/lispeer.py): a batch over more results than the link reads
// from the store at once, results stored while a batch runs, a batch asked
// for while the one before sends its QC groups, and the link's other work
// while a batch's answers keep coming.
#include "config/devicesettingini.h"
#include "links/lissettings.h"
#include "links/mllpframe.h"
#include "links/socketthread.h"
#include "peerlog.h"
#include "peerprocess.h"
#include "platform/clock.h"
#include "sim/simnetwork.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "waituntil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>

namespace {

const QDateTime kDay(QDate(2024, 5, 6), QTime(9, 0));

// Results named N0 (the oldest) up, a minute apart, in one transaction.
void storeResults(const QString& file, int first, int count)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(db.transaction());
        QSqlQuery query(db);
        QVERIFY(query.prepare("insert into PanelChkResult (panelid, panellot, panelindex, "
                              "chkdatetime, versionsoft, errcode, name, id, age, result, valid) "
                              "values (7, '230501', ?, ?, '2.1', 0, ?, ?, 30, x'', 1)"));
        for (int i = first; i < first + count; ++i) {
            query.addBindValue(i);
            query.addBindValue(SqliteInterface::timeText(kDay.addSecs(60 * i)));
            query.addBindValue(QString("N%1").arg(i));
            query.addBindValue(QString("P%1").arg(i));
            QVERIFY(query.exec());
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase("fill");
}

void storeQc(const QString& lot)
{
    QualityControlResult value;
    value.lot = lot;
    value.analyzeType = "1";
    value.name = "GLU";
    value.result = 95;
    value.analyzeDate = kDay.date();
    value.analyzeTime = QTime(10, 0);
    value.discType = "a-b-c-d-05-" + lot + "-1";
    AnalyzeResult qc;
    qc.setQualityControlDB({value});
    QVERIFY(SqliteInterface::Instance()->createQualityControlData(&qc));
}

QByteArray accepted()
{
    return MllpFrame::frame("MSH|^~\\&|LIS||||20240501||ACK^R01|1|P|2.3.1\rMSA|AA|1|x|||0\r");
}

QStringList names(int newest, int oldest)
{
    QStringList out;
    for (int i = newest; i >= oldest; --i)
        out << QString("N%1").arg(i);
    return out;
}

} // namespace

class TestLisBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batchOverSeveralPagesSendsWhatWasStoredWhenAsked();
    void batchAskedForDuringAQcGroupSendsEveryMessage();
    void otherRequestsAreTakenWhileABatchRuns();

private:
    // The link connected to the peer, or null.
    SocketThread* startLink();
    void command(const QByteArray& line);
    void push(const QByteArray& bytes) { command("push " + bytes.toHex()); }
    QList<QJsonObject> events(const QString& kind) const;
    // The pet name of each result message sent, the QC lot of each QC message.
    QStringList sent() const;
    bool waitSent(int n) const
    {
        return TestWait::until([&] { return sent().size() >= n; });
    }

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<SimNetwork> m_network;
    std::unique_ptr<PeerProcess> m_peer;
    QString m_peerLog;
    QStringList m_signals;
};

// The tests hold an answer back while they store rows and send commands:
// the link waits for it as long as unscaled, however busy the host.
void TestLisBatch::initTestCase()
{
    qputenv("ANALYZER_REPLY_FLOOR_MS", "10000");
}

void TestLisBatch::init()
{
    m_root = std::make_unique<TestRoot>();
    DeviceSettingIni::Instance()->setDeviceID("CV4000123");
    m_network = std::make_unique<SimNetwork>(m_root->path());
    m_network->install();
    m_peerLog = m_root->path() + "/peer.log";
    m_signals.clear();
    SqliteInterface::Instance();
    m_peer = std::make_unique<PeerProcess>();
    QVERIFY(m_peer->start("tests/links/lispeer.py", {"mllp", m_peerLog}));
    NetLIS net;
    net.way = 1;
    net.type = 2;
    net.ip = "127.0.0.1";
    net.port = QString::fromLatin1(m_peer->readyLine().mid(6));
    QVERIFY(DeviceSettingIni::Instance()->setNet(net));
}

void TestLisBatch::cleanup()
{
    SocketThread::resetInstanceForTest();
    if (m_peer) {
        m_peer->send("quit");
        QVERIFY_PEER(*m_peer);
        m_peer.reset();
    }
    SimNetwork::uninstall();
    m_network.reset();
    m_root.reset();
}

SocketThread* TestLisBatch::startLink()
{
    SocketThread* link = SocketThread::Instance();
    connect(link, &SocketThread::connectsuccuss, this, [this] { m_signals << "up"; });
    connect(link, &SocketThread::sendend, this, [this] { m_signals << "end"; });
    connect(link, &SocketThread::sendtimeout, this, [this] { m_signals << "timeout"; });
    QMetaObject::invokeMethod(link, &SocketThread::Init, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(link, &SocketThread::Connect);
    return TestWait::until([this] { return m_signals.contains("up"); }) ? link : nullptr;
}

// Sends a command and waits until the peer has carried it out.
void TestLisBatch::command(const QByteArray& line)
{
    const int before = events("done").size();
    m_peer->send(line);
    QVERIFY2(TestWait::until([&] { return events("done").size() > before; }), line.constData());
}

QList<QJsonObject> TestLisBatch::events(const QString& kind) const
{
    return peerLogEvents(m_peerLog, kind);
}

QStringList TestLisBatch::sent() const
{
    QStringList out;
    for (const QJsonObject& m : events("message")) {
        const QJsonObject fields = m.value("fields").toObject();
        const QString pet = fields.value("PID-6").toString();
        out << (pet.isEmpty() ? fields.value("OBR-44").toString().section('-', 5, 5) : pet);
    }
    return out;
}

// More results than a page, the QC group after them; a result stored while
// the batch waits for an answer is not part of it, and no page repeats or
// skips a row however the new row moves the others.
void TestLisBatch::batchOverSeveralPagesSendsWhatWasStoredWhenAsked()
{
    const int stored = 2 * SocketThread::kPageRows + 3;
    storeResults(m_root->app("database.db3"), 0, stored);
    storeQc("Q1");
    SocketThread* link = startLink();
    QVERIFY(link);
    command("mode silent");
    link->Sendwhole();
    QVERIFY(waitSent(1));
    storeResults(m_root->app("database.db3"), stored, 1);
    command("mode aa");
    push(accepted());
    WAIT_VERIFY(m_signals.contains("end"));
    QCOMPARE(sent(), names(stored - 1, 0) << "Q1");
    QCOMPARE(m_signals.count("timeout"), 0);
}

// The LIS asks for a new batch while the QC group of the one before waits
// for its answer: that answer ends the QC group, and the new batch sends
// its result and its QC group in turn.
void TestLisBatch::batchAskedForDuringAQcGroupSendsEveryMessage()
{
    storeResults(m_root->app("database.db3"), 0, 1);
    storeQc("Q1");
    SocketThread* link = startLink();
    QVERIFY(link);
    command("mode silent");
    link->Sendwhole();
    QVERIFY(waitSent(1));
    push(accepted());
    QVERIFY(waitSent(2));
    // Queued on the link's thread before the answer can arrive.
    QMetaObject::invokeMethod(
        link, [link] { link->Sendwhole(); }, Qt::BlockingQueuedConnection);
    command("mode aa");
    push(accepted());
    WAIT_VERIFY(m_signals.contains("end"));
    QCOMPARE(sent(), (QStringList{"N0", "Q1", "N0", "Q1"}));
    QCOMPARE(m_signals.count("end"), 1);
}

// While the answers of a long batch keep coming, what else is asked of the
// link is still carried out, between the batch's messages.
void TestLisBatch::otherRequestsAreTakenWhileABatchRuns()
{
    const int stored = 1500;
    storeResults(m_root->app("database.db3"), 0, stored);
    SocketThread* link = startLink();
    QVERIFY(link);
    std::atomic<int> answered{0};
    const QMetaObject::Connection counting = connect(
        link, &SocketThread::receiveright, link, [&answered] { ++answered; }, Qt::DirectConnection);
    link->Sendwhole();
    QVERIFY(waitSent(1));
    int answeredThen = -1;
    QMetaObject::invokeMethod(
        link, [&] { answeredThen = answered; }, Qt::BlockingQueuedConnection);
    WAIT_VERIFY(m_signals.contains("end"));
    disconnect(counting);
    QCOMPARE(answered.load(), stored);
    QVERIFY2(answeredThen < stored,
             qPrintable(QString("taken after %1 answers").arg(answeredThen)));
}

QTEST_GUILESS_MAIN(TestLisBatch)
#include "tst_lisbatch.moc"
