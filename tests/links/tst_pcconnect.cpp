#include "config/devicesettingini.h"
#include "links/mllpframe.h"
#include "links/pcconnect.h"
#include "platform/clock.h"
#include "shell/globalvariable.h"
#include "store/sqliteinterface.h"
#include "testroot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The PC software's end of the cable: the master side of a pseudo-terminal
// whose slave the link opens as "/dev/ttyUSBpc".
class PcEnd
{
public:
    explicit PcEnd(const TestRoot& root)
    {
        int slave = -1;
        char name[128] = {};
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&m_master, &slave, name, &raw, nullptr) != 0)
            return;
        m_slave = slave;
        QDir().mkpath(root.sys("/dev"));
        QFile::link(QString::fromLatin1(name), root.sys("/dev/ttyUSBpc"));
    }
    ~PcEnd()
    {
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }
    bool ok() const { return m_master >= 0; }
    void send(const QByteArray& bytes)
    {
        QCOMPARE(::write(m_master, bytes.data(), bytes.size()), bytes.size());
    }
    // Reads until `done` holds for what has arrived, or 5 s pass.
    QByteArray readUntil(const std::function<bool(const QByteArray&)>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done(m_received) && timer.elapsed() < 5000) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                char chunk[4096];
                const ssize_t n = ::read(m_master, chunk, sizeof chunk);
                if (n > 0)
                    m_received.append(chunk, static_cast<int>(n));
            }
        }
        return m_received;
    }
    QList<QByteArray> frames(int count)
    {
        const QByteArray all = readUntil(
            [count](const QByteArray& b) { return b.count(QByteArray("\x1c\r")) >= count; });
        QByteArray rest = all;
        QList<QByteArray> list;
        QByteArray message;
        while (MllpFrame::takeFrame(rest, &message))
            list << message;
        m_received = rest;
        return list;
    }
    QByteArray text(int size)
    {
        const QByteArray all = readUntil([size](const QByteArray& b) { return b.size() >= size; });
        m_received = all.mid(size);
        return all.left(size);
    }
    void drainQuiet(int ms)
    {
        QTest::qWait(ms);
        readUntil([](const QByteArray&) { return true; });
    }
    QByteArray pending() const { return m_received; }

private:
    int m_master = -1;
    int m_slave = -1;
    QByteArray m_received;
};

QString field(const QByteArray& message, int segment, int n)
{
    const QString seg = QString::fromLatin1(message).split('\r').value(segment);
    return seg.split('|').value(seg.startsWith("MSH") ? n - 1 : n);
}

AnalyzeResult storedResult(const QDateTime& when, const QString& panel = "5")
{
    AnalyzeResult r;
    r.setDateTime(when);
    r.setPanelID(panel);
    r.panellot = "L1";
    r.panelindex = 3;
    r.versionsoft = "9";
    r.versionh606 = "0102";
    r.versionfpga = "0304";
    r.setPatientId("P1");
    r.setPatientSpecies("Cat");
    r.setPatientSex("female");
    r.setPatientAge(10);
    r.setTestDB({{"GLU", 70, 140, "mg/dL", 10, 700, 95}});
    return r;
}

QByteArray worklistReply(bool withSampleType)
{
    QByteArray reply = "MSH|^~\\&|PC||||20240101||DSR^Q03|1|P|2.3.1\r"
                       "DSP|1||ID42|\rDSP|3||Dog|\rDSP|4||Rex|\rDSP|5||Li|\r"
                       "DSP|6||20200102|\rDSP|7||M|\r";
    if (withSampleType)
        reply += "DSP|28||serum|\r";
    return MllpFrame::frame(reply);
}

} // namespace

class TstPcConnect : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
        m_pc = std::make_unique<PcEnd>(*m_root);
        QVERIFY(m_pc->ok());
        QVERIFY(pcconnect::Instance()->StartComm("ttyUSBpc"));
        QCOMPARE(pcconnect::Instance()->portName, QString("ttyUSBpc"));
    }
    void cleanup()
    {
        pcconnect::resetInstanceForTest();
        m_pc.reset();
        SqliteInterface::resetInstanceForTest();
        m_root.reset();
    }

    void openFailsWithoutPort()
    {
        pcconnect::resetInstanceForTest();
        QVERIFY(!pcconnect::Instance()->StartComm("ttyUSB9"));
        QVERIFY(!pcconnect::Instance()->isOpen());
    }

    void handshakes()
    {
        m_pc->send("MSG_CONNECTMSG_CONNECT");
        QCOMPARE(m_pc->text(40), QByteArray("MSG_CONNECT123456ENDMSG_CONNECT123456END"));
        DeviceSettingIni::Instance()->setDeviceID("AB12");
        m_pc->send("noise" + QByteArray(2500, 'x'));
        m_pc->drainQuiet(100);
        m_pc->send("MSG_CONNECT");
        QCOMPARE(m_pc->text(18), QByteArray("MSG_CONNECTAB12END"));
    }

    void fullTransferThenHandshake()
    {
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        AnalyzeResult r = storedResult(when);
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        AnalyzeResult older = storedResult(when.addDays(-3), "123");
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&older, 1));
        AnalyzeResult failed = storedResult(when.addDays(-1));
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&failed, 2));
        m_pc->send("MSG_ERGODICMSG_CONNECT");
        const QList<QByteArray> frames = m_pc->frames(2);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(field(frames.at(0), 2, 44), QString("123456-9-0102-0304-05-L1-3"));
        QCOMPARE(field(frames.at(1), 2, 44), QString("123456-9-0102-0304-123-L1-3"));
        QCOMPARE(m_pc->text(20), QByteArray("MSG_CONNECT123456END"));
    }

    void rangeTransfer()
    {
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        AnalyzeResult r = storedResult(when);
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        AnalyzeResult later = storedResult(when.addDays(1));
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&later, 1));
        const qint64 stamp = AnalyzeResult::GetTimestamp(when);
        m_pc->send("MSG_V_TIMESTAMP_" + QByteArray::number(stamp) + "_" +
                   QByteArray::number(stamp));
        const QList<QByteArray> frames = m_pc->frames(1);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(field(frames.at(0), 2, 7), QString("20240301090000"));
        m_pc->drainQuiet(150);
        QCOMPARE(m_pc->pending(), QByteArray());
    }

    void patientEdits()
    {
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        AnalyzeResult r = storedResult(when);
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        const qint64 stamp = AnalyzeResult::GetTimestamp(when);
        const QByteArray edit = "HEAD{\"age\":\"20\",\"chkdatetime\":" + QByteArray::number(stamp) +
                                ",\"id\":\"P9\",\"machineid\":\"%1\",\"mastername\":\"Zhang\","
                                "\"name\":\"Mimi\",\"sex\":\"Femmina\",\"species\":\"Dog\"}END";
        QByteArray wrongMachine = edit;
        wrongMachine.replace("%1", "CV4000123456");
        QByteArray right = edit;
        right.replace("%1", "123456");
        m_pc->send("MSG_V_UPDATEEND stray " + wrongMachine + right + right);
        const QByteArray reply = "MSG_V_UPDATE_123456_" + QByteArray::number(stamp) + "_END";
        QCOMPARE(m_pc->text(reply.size()), reply);
        m_pc->drainQuiet(150);
        // The same edit again changes nothing and gets no reply.
        QCOMPARE(m_pc->pending(), QByteArray());
        QProcess sqlite;
        sqlite.start("sqlite3", {m_root->app("database.db3"),
                                 "select name, mastername, id, age, sex, patientspecies, "
                                 "patientupdate from PanelChkResult"});
        QVERIFY(sqlite.waitForFinished(10000));
        QCOMPARE(sqlite.readAllStandardOutput().trimmed(),
                 QByteArray("Mimi|Zhang|P9|20|female|Dog|1"));
    }

    void worklist()
    {
        GlobalVariable::patientvec = QVector<PatientGet>();
        QSignalSpy added(pcconnect::Instance(), &pcconnect::getpatient);
        m_pc->send(worklistReply(true));
        QList<QByteArray> frames = m_pc->frames(1);
        QCOMPARE(field(frames.value(0), 1, 1), QString("AA"));
        m_pc->send(worklistReply(true));
        frames = m_pc->frames(1);
        QCOMPARE(field(frames.value(0), 1, 1), QString("AA"));
        m_pc->send(worklistReply(false));
        frames = m_pc->frames(1);
        QCOMPARE(field(frames.value(0), 1, 1), QString("AE"));
        QCOMPARE(added.count(), 1);
        const QVector<PatientGet> list = GlobalVariable::patientvec;
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).ID, QString("ID42"));
        QCOMPARE(list.at(0).Birthday, QString("20200102"));
        QCOMPARE(list.at(0).Swatchtype, QString("serum"));
    }

    // A rejected result is sent once more; a command between two blocks is still answered.
    void rejectionResendsCurrentResult()
    {
        GlobalVariable::sanalyzeresult = storedResult(QDateTime(QDate(2024, 2, 2), QTime(2, 2, 2)));
        m_pc->send(MllpFrame::frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AE|1\r") + "MSG_CONNECT" +
                   MllpFrame::frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AA|1\r"));
        const QList<QByteArray> frames = m_pc->frames(1);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(field(frames.at(0), 2, 7), QString("20240202020202"));
        QCOMPARE(m_pc->text(20), QByteArray("MSG_CONNECT123456END"));
    }

    void sendOperationsFrameMessages()
    {
        AnalyzeResult r = storedResult(QDateTime(QDate(2024, 2, 2), QTime(2, 2, 2)));
        pcconnect::Instance()->sendMyCom(&r, 1);
        QualityControlResult qc;
        qc.discType = "a-b-c-d-05-L-1";
        pcconnect::Instance()->sendQCMyCom({qc});
        const QList<QByteArray> frames = m_pc->frames(2);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(field(frames.at(0), 0, 16), QString("0"));
        QCOMPARE(field(frames.at(1), 0, 16), QString("2"));
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<PcEnd> m_pc;
};

QTEST_MAIN(TstPcConnect)
#include "tst_pcconnect.moc"
