/*
 * Checks the calibration download end to end: the form it posts, what it does with good, failed,
 * malformed, cut and missing replies, and what it leaves in the stores, the settings and the log.
 * init() points the download at a local web server with a fresh root folder. A case then fills in
 * `reply`, calls exchange() to send one request and wait for its handling, and compares the
 * recorded request or the resulting state. Two body cut rows bypass the server with a substitute
 * network manager. The download, the calibration store and the settings are singletons, so their
 * resets and the order of set-up matter.
 */
#include "../calc/messagecapture.h"
#include "calc/calibrateinfo.h"
#include "cloud/calibrationdownload.h"
#include "config/devicesettingini.h"
#include "config/serverhosts.h"
#include "platform/clock.h"
#include "shortreply.h"
#include "testroot.h"
#include "waituntil.h"

#include <QtTest>

#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

// The clock of every case starts here and moves on in real time.
const QDateTime kPinned(QDate(2025, 6, 10), QTime(9, 30, 15));

// A success stamp the download wrote: the clock's time when it was written,
// whatever the load made of the seconds since the case began.
bool stampedDuringTheCase(const QString& stamp)
{
    // An empty or misshapen stamp gives an invalid time and fails. Stamps hold whole seconds, and
    // so does kPinned: one written at 09:30:15.400 reads back as 09:30:15 and still passes the
    // lower bound.
    const QDateTime at = QDateTime::fromString(stamp, "yyyy-MM-dd hh:mm:ss");
    return at.isValid() && at >= kPinned && at <= Clock::now();
}

// A one-page web server on 127.0.0.1 that records each request and answers
// it with the configured reply (or never, when silent).
const char kProvisionedPassword[] = "Provisioned0Secret7";

// Collects each connection's bytes until one whole request is there, records it, and then answers
// from `reply` as it stands at that moment. A test may therefore change `reply` between two
// exchanges.
class CalibrationServer : public QObject
{
public:
    struct Reply
    {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The request is still recorded when silent, so a waiting test sees that it arrived.
        bool silent = false;
        // Bytes of the body's end left out, the connection closed instead.
        int cut = 0;
    };

    bool start()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &CalibrationServer::accept);
        // Port 0 lets the system choose a free port, so host() is of use only after this has
        // succeeded.
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString host() const { return QString("127.0.0.1:%1").arg(m_server.serverPort()); }

    Reply reply;
    // read() appends to both lists together, so equal indexes belong to the same request there.
    QList<QByteArray> heads;
    QList<QByteArray> bodies;

private:
    void accept()
    {
        // Several connections may be pending for one signal, so the queue is emptied.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void read(QTcpSocket* socket)
    {
        // A request may arrive in several pieces; what has come so far is kept per socket until
        // the rest follows.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = buffer.left(headEnd);
        int length = 0;
        // Header names are matched in lower case, since their case is free in HTTP. Splitting at
        // '\n' leaves a '\r' at the end of a line, which trimmed() takes off before the number is
        // read. Without the header the length stays 0 and the body counts as empty.
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        }
        // The 4 is the blank line's "\r\n\r\n". With headEnd 200 and a length of 150, the request
        // is whole at 354 bytes.
        if (buffer.size() < headEnd + 4 + length)
            return;
        heads << head;
        bodies << buffer.mid(headEnd + 4, length);
        // `buffer` refers into the hash and must not be used after this; head and body were copied
        // out above.
        m_buffers.remove(socket);
        if (reply.silent)
            return;
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
        for (const auto& [name, value] : reply.headers)
            answer += name + ": " + value + "\r\n";
        // The announced length is that of the whole body, even when `cut` holds back its end: a
        // body of 86 bytes with a cut of 10 announces 86 and sends 76.
        answer += "Content-Length: " + QByteArray::number(reply.body.size()) +
                  "\r\nConnection: close\r\n\r\n" + reply.body.chopped(reply.cut);
        socket->write(answer);
        // Closes after the written bytes have gone out, so the answer itself is not lost.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

const char kDeviceId[] = "VX2024000123";
const char kStoredTime[] = "202405011200";
const char kBiochemistryData[] =
    "{\"Panel\":{\"PHOS\":{\"250501\":[1.1,0.2]},\"CO2\":{\"250501\":[2,3]},\"tCO2\":{"
    "\"250101\":[9,9]}}}";

// Splits a form body into its fields, leaving the values percent-encoded as they were sent. The
// map sorts by name, so the order of the fields has to be checked on the raw body. An empty body
// yields no named field.
QMap<QByteArray, QByteArray> formFields(const QByteArray& body)
{
    QMap<QByteArray, QByteArray> fields;
    for (const QByteArray& pair : body.split('&')) {
        const int equals = pair.indexOf('=');
        fields.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return fields;
}

} // namespace

class CalibrationDownloadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void biochemistryRequest();
    void immunoassayRequest();
    void accountFromSettingsIsEncoded();
    void storedDownload();
    void immunoassayReplyGoesToItsStore();
    void replyReplacesOnlyItsLots();
    void missingLastUpdate();
    void httpErrorIsNotCalibrationData();
    void malformedBody();
    void bodyCutShort_data();
    void bodyCutShort();
    void timeOut();

private:
    // Sends one request and waits until its reply has been handled (the
    // reset flag, set to 0 for a first-ever request and otherwise to another
    // value that is not 0, becomes 1).
    void exchange(int kind, bool firstEver = false);
    // Asks for the instance each time, as accountFromSettingsIsEncoded() resets it midway and a
    // kept pointer would not follow.
    DeviceSettingIni* settings() { return DeviceSettingIni::Instance(); }
    // A reply that is not whole calibration data leaves the stores, the
    // stamps and the time as they were and tells nobody.
    void verifyNothingTaken(const QSignalSpy& notices)
    {
        QVERIFY(CalibrateInfo::Instance()->calibrations().isEmpty());
        QVERIFY(!QFile::exists(m_root->app("calibration_curve.json")));
        // This sets a refused reply apart from a malformed one, which counts as answered (see
        // malformedBody()).
        QVERIFY(!CalibrationDownload::Instance()->lastAnswered());
        QCOMPARE(settings()->GetLastCalibrateSuccess(), QString());
        // The replies of the calling cases carry a Last-Update of 202406011530, so the old time
        // shows that the header was ignored too.
        QCOMPARE(settings()->getLastCalibratetime(), QString(kStoredTime));
        QCOMPARE(notices.size(), 0);
    }

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<CalibrationServer> m_server;
    std::unique_ptr<MessageCapture> m_log;
};

void CalibrationDownloadTest::init()
{
    m_root = std::make_unique<TestRoot>();
    Clock::setNow(kPinned);
    {
        // The account as the device is provisioned with it.
        QSettings file(m_root->app("Setting.ini"), QSettings::IniFormat);
        // The end of the block destroys `file`, which writes the password out before settings() is
        // used below.
        file.setValue("CalibrateService/password", kProvisionedPassword);
    }

    CalibrationDownload::resetInstanceForTest();
    m_server = std::make_unique<CalibrationServer>();
    QVERIFY(m_server->start());
    // The host includes the port, so the server has to be listening by now.
    ServerHosts::setMqttServer(m_server->host());
    QVERIFY(settings()->setDeviceID(kDeviceId));
    QVERIFY(settings()->setLastCalibratetime(kStoredTime));
    m_log = std::make_unique<MessageCapture>();
}

void CalibrationDownloadTest::cleanup()
{
    // The web-service password is never written to the log.
    const QString password = formFields(m_server->bodies.value(0)).value("password");
    // Without a recorded password there is nothing to look for, and an empty string would be found
    // in every line.
    if (!password.isEmpty()) {
        for (const QString& line : m_log->all())
            QVERIFY2(!line.contains(password), qPrintable(line));
    }
    m_log.reset();
    // The singletons go before the server and the folder they work with.
    CalibrationDownload::resetInstanceForTest();
    CalibrateInfo::resetInstanceForTest();
    m_server.reset();
    m_root.reset();
}

void CalibrationDownloadTest::exchange(int kind, bool firstEver)
{
    const int before = m_server->bodies.size();
    // 2 serves as "neither 0 nor 1": not 0, so the stored time is asked for, and not 1, so the
    // change to 1 can be seen. The flag becomes 1 after failed replies and time-outs as well,
    // which lets the failing cases use this function too. A QVERIFY that fails here ends this
    // function, not the calling case.
    QVERIFY(settings()->setNeedResetCaliTime(firstEver ? 0 : 2));
    CalibrationDownload::Instance()->requestCalibrateData(kind);
    WAIT_COMPARE(m_server->bodies.size(), before + 1);
    WAIT_COMPARE(settings()->getNeedResetCaliTime(), 1);
}

void CalibrationDownloadTest::biochemistryRequest()
{
    // An empty object leaves the stored time alone even without a Last-Update header, so the
    // second request below can still send it. With data in the body, the missing header would
    // clear it (see missingLastUpdate()).
    m_server->reply.body = "{}";
    exchange(0, true);
    const QByteArray head = m_server->heads.first();
    QVERIFY(head.startsWith("POST /Calibrate/calibrate.php HTTP/1.1\r\n"));
    QVERIFY(head.contains("Content-Type: application/x-www-form-urlencoded"));
    const QByteArray body = m_server->bodies.first();
    QVERIFY(body.startsWith("username=vextal&password="));
    // The reset flag was 0, so the fixed start time 202301010000 is sent although 202405011200 is
    // stored. Comparing the raw ends of the body also pins the order of the fields.
    QVERIFY(body.endsWith("&CMD=GetCalibrateData&Lasttime=202301010000&DeviceType=CorviantaV4"
                          "&Checktype=Dual&Machineid=VX2024000123"));
    QCOMPARE(formFields(body).keys().size(), 7);
    QCOMPARE(formFields(body).value("password"), QByteArray(kProvisionedPassword));

    // After any reply, the stored time is asked for.
    exchange(0);
    QCOMPARE(formFields(m_server->bodies.last()).value("Lasttime"), QByteArray(kStoredTime));
}

void CalibrationDownloadTest::immunoassayRequest()
{
    CalibrationDownload::setImmuneMachineIdSource([] { return QString("IMM-00042"); });
    m_server->reply.body = "{}";
    exchange(1);
    // With no source, the second request has an empty Machineid; it does not fall back to the
    // device's own ID.
    CalibrationDownload::setImmuneMachineIdSource(nullptr);
    const QMap<QByteArray, QByteArray> fields = formFields(m_server->bodies.first());
    // No immunoassay time is stored yet, and the biochemistry time is not sent in its place.
    QCOMPARE(fields.value("Lasttime"), QByteArray());
    QCOMPARE(fields.value("DeviceType"), QByteArray("CorviantaRV1"));
    QCOMPARE(fields.value("Machineid"), QByteArray("IMM-00042"));
    QCOMPARE(fields.value("CMD"), QByteArray("GetCalibrateData"));

    QVERIFY(settings()->setLastImmCalibratetime("202404300800"));
    exchange(1);
    QCOMPARE(formFields(m_server->bodies.last()).value("Lasttime"), QByteArray("202404300800"));
    QCOMPARE(formFields(m_server->bodies.last()).value("Machineid"), QByteArray());
}

void CalibrationDownloadTest::accountFromSettingsIsEncoded()
{
    {
        QSettings file(m_root->app("Setting.ini"), QSettings::IniFormat);
        file.setValue("CalibrateService/username", "lab user");
        file.setValue("CalibrateService/password", "p&ss=w rd+%");
    }
    // init() has already used the settings, so a new instance is needed for the account just
    // written to the file.
    DeviceSettingIni::resetInstanceForTest();
    m_server->reply.body = "{}";
    exchange(0);
    const QByteArray body = m_server->bodies.first();
    // A bare '&' or '=' in the password would split the field. The space becomes %20, not '+', and
    // a real '+' becomes %2B.
    QVERIFY(body.startsWith("username=lab%20user&password=p%26ss%3Dw%20rd%2B%25&CMD="));
}

void CalibrationDownloadTest::storedDownload()
{
    QSignalSpy notices(CalibrationDownload::Instance(),
                       &CalibrationDownload::calibrationTimeUpdated);
    m_server->reply.headers = {{"Last-Update", "202406011530"}};
    m_server->reply.body = kBiochemistryData;
    exchange(0);

    const QVariantMap panel = CalibrateInfo::Instance()->calibrations().value("Panel").toMap();
    // PHOS is stored as P and CO2 as tCO2. The body also holds a tCO2 entry of its own, with lot
    // 250101; it gives way to the one from CO2, so lot 250501 alone remains.
    QCOMPARE(panel.keys(), (QStringList{"P", "tCO2"}));
    QCOMPARE(panel.value("tCO2").toMap().keys(), QStringList{"250501"});
    QCOMPARE(TestRoot::readFile(m_root->app("calibration_curve.json")),
             QByteArray("{\"Panel\":{\"P\":{\"250501\":[1.1,0.2]},\"tCO2\":{\"250501\":[2,3]}}}"));
    QCOMPARE(settings()->getLastCalibratetime(), QString("202406011530"));
    QVERIFY2(stampedDuringTheCase(settings()->GetLastCalibrateSuccess()),
             qPrintable(settings()->GetLastCalibrateSuccess()));
    QVERIFY(CalibrationDownload::Instance()->lastAnswered());
    QCOMPARE(notices.size(), 1);
    // The signal's argument is false for biochemistry data and true for immunoassay data.
    QCOMPARE(notices.first().first().toBool(), false);
    QVERIFY(m_log->all().join('\n').contains("Download Calibrate: Panel#P#250501#1.1,0.2"));
    QVERIFY(m_log->all().join('\n').contains("Last calibrate time:202406011530."));
    QVERIFY(settings()->getLastImmCalibratetime().isEmpty());
}

void CalibrationDownloadTest::immunoassayReplyGoesToItsStore()
{
    QSignalSpy notices(CalibrationDownload::Instance(),
                       &CalibrationDownload::calibrationTimeUpdated);
    m_server->reply.headers = {{"Last-Update", "202406020900"}, {"Update-Test", "RV"}};
    m_server->reply.body = "{\"12\":{\"CT\":{\"250601\":[1,2,3,4]}}}";
    // The request is of kind 0, biochemistry; it is the reply's Update-Test header that sends the
    // data to the immunoassay store and its time to the immunoassay setting.
    exchange(0);
    double c[4];
    QVERIFY(CalibrateInfo::Instance()->IsTestImmCalibrated("12", "CT", "250601", c[0], c[1], c[2],
                                                           c[3]));
    QVERIFY(CalibrateInfo::Instance()->calibrations().isEmpty());
    QCOMPARE(TestRoot::readFile(m_root->app("immcalibration_curve.json")),
             QByteArray("{\"12\":{\"CT\":{\"250601\":[1,2,3,4]}}}"));
    QCOMPARE(settings()->getLastImmCalibratetime(), QString("202406020900"));
    QCOMPARE(settings()->getLastCalibratetime(), QString(kStoredTime));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toBool(), true);
    QVERIFY(m_log->all().join('\n').contains("Download Calibrate: 12#CT#250601#1,2,3,4"));
}

void CalibrationDownloadTest::replyReplacesOnlyItsLots()
{
    // Merging goes by test and lot. The reply's PHOS lot 250501 replaces [5,5] under P, while P's
    // lot 250502 stays, and so does ALB's lot 250501, although its number is the same.
    QVariantMap lots{{"250501", QVariantList{5, 5}}, {"250502", QVariantList{6, 6}}};
    QVariantMap tests{{"P", lots}, {"ALB", QVariantMap{{"250501", QVariantList{7, 7}}}}};
    QVERIFY(CalibrateInfo::Instance()->setCalibtrate({{"Panel", tests}}));
    m_server->reply.headers = {{"Last-Update", "202406011530"}};
    m_server->reply.body = "{\"Panel\":{\"PHOS\":{\"250501\":[1.1,0.2]}}}";
    exchange(0);
    QCOMPARE(TestRoot::readFile(m_root->app("calibration_curve.json")),
             QByteArray("{\"Panel\":{\"ALB\":{\"250501\":[7,7]},\"P\":{\"250501\":[1.1,0.2],"
                        "\"250502\":[6,6]}}}"));
}

void CalibrationDownloadTest::missingLastUpdate()
{
    m_server->reply.body = kBiochemistryData;
    exchange(0);
    QVERIFY(CalibrateInfo::Instance()->getCalibratename("Panel"));
    // The data is taken, but the stored time is emptied and does not keep its old value.
    QCOMPARE(settings()->getLastCalibratetime(), QString());
    QVERIFY(m_log->all().contains("no Last-Update header"));
    QVERIFY(m_log->all().contains("no Update-Test header"));
}

void CalibrationDownloadTest::httpErrorIsNotCalibrationData()
{
    QSignalSpy notices(CalibrationDownload::Instance(),
                       &CalibrationDownload::calibrationTimeUpdated);
    // Body and header would be accepted with status 200, so the status alone must cause the
    // refusal.
    m_server->reply.status = 500;
    m_server->reply.headers = {{"Last-Update", "202406011530"}};
    m_server->reply.body = kBiochemistryData;
    exchange(0);
    verifyNothingTaken(notices);
}

void CalibrationDownloadTest::malformedBody()
{
    QSignalSpy notices(CalibrationDownload::Instance(),
                       &CalibrationDownload::calibrationTimeUpdated);
    m_server->reply.headers = {{"Last-Update", "202406011530"}};
    m_server->reply.body = "<html><body>Service unavailable</body></html>";
    exchange(0);
    QVERIFY(CalibrateInfo::Instance()->calibrations().isEmpty());
    QVERIFY(CalibrateInfo::Instance()->immCalibrations().isEmpty());
    QVERIFY(!QFile::exists(m_root->app("calibration_curve.json")));
    // Unlike an HTTP error, an unreadable body with status 200 counts as an answer and stamps a
    // success; the stored time stays as it was and no notice goes out.
    QVERIFY(CalibrationDownload::Instance()->lastAnswered());
    QVERIFY2(stampedDuringTheCase(settings()->GetLastCalibrateSuccess()),
             qPrintable(settings()->GetLastCalibrateSuccess()));
    QCOMPARE(settings()->getLastCalibratetime(), QString(kStoredTime));
    QCOMPARE(notices.size(), 0);

    // An empty object changes nothing either.
    m_server->reply.body = "{}";
    exchange(0);
    QVERIFY(!QFile::exists(m_root->app("calibration_curve.json")));
    QCOMPARE(notices.size(), 0);
}

// A body that ended before its announced length is no exchange at all:
// nothing stored, no success stamped, whatever the part that came holds;
// also when the reply ends without an error, as Qt's HTTP stack at times
// reports a connection the server closed early.
void CalibrationDownloadTest::bodyCutShort_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("withoutError");
    const QByteArray data(kBiochemistryData);
    const QByteArray padded = data + QByteArray(64, ' ');
    QTest::newRow("server closes inside the data") << data << 10 << false;
    QTest::newRow("ends well inside the data") << data << 10 << true;
    // Of 150 announced bytes the 86 of the data arrive and 64 spaces are lost. What came is
    // complete JSON, so only the length can show the loss.
    QTest::newRow("ends well, the data whole, the rest lost") << padded << 64 << true;
}

void CalibrationDownloadTest::bodyCutShort()
{
    QFETCH(QByteArray, body);
    QFETCH(int, cut);
    QFETCH(bool, withoutError);
    if (withoutError) {
        // The order matters: the old instance goes, the factory is set, and Instance() below makes
        // the new one before the factory is cleared again.
        CalibrationDownload::resetInstanceForTest();
        CalibrationDownload::setNetworkFactoryForTest([body, cut, this](QObject* parent) {
            // `body` and `cut` are captured by value because the download's instance lives until
            // cleanup(), after this function's locals are gone.
            return new ShortReplies(
                [body, cut, this](QNetworkAccessManager::Operation operation,
                                  const QNetworkRequest& request, QObject* owner) {
                    // This request never reaches the server, so an empty entry stands in for it;
                    // exchange() waits for the count to grow.
                    m_server->bodies << QByteArray();
                    auto* reply = new ShortReply(request, operation, 200, body.chopped(cut),
                                                 body.size(), owner);
                    reply->addHeader("Last-Update", "202406011530");
                    return reply;
                },
                parent);
        });
    }
    QSignalSpy notices(CalibrationDownload::Instance(),
                       &CalibrationDownload::calibrationTimeUpdated);
    CalibrationDownload::setNetworkFactoryForTest({});
    // These settings matter to the row that goes through the real server; in the others the
    // substitute reply is used.
    m_server->reply.headers = {{"Last-Update", "202406011530"}};
    m_server->reply.body = body;
    m_server->reply.cut = cut;
    exchange(0);
    verifyNothingTaken(notices);
    // The loss is reported by exactly one warning, whichever way the reply ended.
    QCOMPARE(m_log->lines(QtWarningMsg).filter("calibration download").size(), 1);
}

void CalibrationDownloadTest::timeOut()
{
    // The connection stays open without an answer, so the download has to give up by itself before
    // exchange() sees the flag change.
    m_server->reply.silent = true;
    exchange(0);
    QVERIFY(!CalibrationDownload::Instance()->lastAnswered());
    QCOMPARE(settings()->GetLastCalibrateSuccess(), QString());
    QVERIFY(CalibrateInfo::Instance()->calibrations().isEmpty());
}

QTEST_GUILESS_MAIN(CalibrationDownloadTest)
#include "tst_calibrationdownload.moc"
