// The device information page's upload on a device that has stored 100,000
// results, of which the 100 oldest were never uploaded, against a real
// mosquitto broker and a cloud service that acknowledges everything at once.
// Times the press of the upload button to the first record reaching the
// cloud, and to "上传成功!", beside AnalyzeResult::GetAll alone on the same
// database. Prints its figures.
#include "../tests/cloud/brokerfixture.h"
#include "benchresults.h"
#include "benchrow.h"
#include "modaldriver.h"
#include "testroot.h"

#include "cloud/cmdnames.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "settings/consent.h"
#include "settings/ui/deviceinfodialog.h"
#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kResults = 100000;
// The number of rows each round puts back to unsent, and the number of records the cloud should
// have counted when the round ends.
constexpr int kPending = 100;
constexpr int kRounds = 3;
const QDateTime kStart(QDate(2019, 1, 1), QTime(8, 0));
// The acknowledgements go to this client id. Its tail equals the last six characters of the device
// id set in main, "AB12345678", so the two change together.
const QString kClientId = "vextal_mqtt_CorviantaV4_345678";

// Sets netupdate back to 0 on the kPending oldest rows, so that each round has the same records to
// send. The limit sits in a subquery over rowid because a standard SQLite build takes no LIMIT in
// an UPDATE itself.
void markPending(const QString& file)
{
    {
        // The inner block destroys the query and the database handle before removeDatabase, which
        // otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "pending");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        query.exec(
            QStringLiteral("update PanelChkResult set netupdate = 0 where rowid in "
                           "(select rowid from PanelChkResult order by chkdatetime limit %1)")
                .arg(kPending));
    }
    QSqlDatabase::removeDatabase("pending");
}

// The cloud: acknowledges the archive and every record as it arrives.
class Cloud : public QObject
{
public:
    explicit Cloud(quint16 port) : fake(port)
    {
        connect(&fake.client, &QMQTT::Client::received, this, [this](const QMQTT::Message& m) {
            const QByteArray payload = m.payload();
            LegacyDataStream in(payload);
            QString name, id;
            in >> name >> id;
            if (name == CMD_FILE_UPLOAD_TO_SERVER) {
                QString file;
                in >> file;
                fake.command(kClientId, CMD_FILE_UPLOAD_TO_SERVER_SUCCESS, file);
            } else if (name == CMD_CHKRESULT) {
                // Only the first record after main's reset of the counter stamps the time; later
                // ones just raise the count.
                if (records++ == 0)
                    firstRecordMs = clock.nsecsElapsed() / 1e6;
                QByteArray body;
                in >> body;
                // The acknowledgement repeats the record's time, panel id, lot and index, read
                // from its JSON body, in this order.
                const QVariantMap r = Json::parse(body).toMap();
                fake.command(kClientId, CMD_CHKRESULT_SUCCESS,
                             qint32(r.value("chkdatetime").toInt()),
                             qint32(r.value("panelid").toInt()), r.value("panellot").toString(),
                             qint32(r.value("panelindex").toInt()));
            }
        });
    }

    FakeCloud fake;
    // Main restarts it just before the press and reads it again when the message box appears, so
    // both times of a round share one zero point.
    QElapsedTimer clock;
    int records = 0;
    double firstRecordMs = -1;
};

// Sorts its own copy, so the caller's rounds keep their order for the ratios. Three rounds give
// index 1, the middle one; the list must not be empty.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRoot root;
    {
        // The block ends the QSettings object's life here, which writes the password to the file
        // before the code below goes on.
        QSettings settings(SystemPaths::map("./Setting.ini"), QSettings::IniFormat);
        settings.setValue(ServiceAccount::kPasswordKey, Broker::kPassword);
    }
    DeviceSettingIni::Instance()->setDeviceID("AB12345678");
    QFile config(SystemPaths::map("./CfgSetting.ini"));
    config.open(QIODevice::WriteOnly);
    config.write("[mcucfg]\nir=1\n");
    config.close();

    SqliteInterface::Instance();
    fillBenchResults(SystemPaths::map("./database.db3"), kResults, kPending, kStart);
    Consent::store(1);

    QVector<double> getAll;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        QVector<AnalyzeResult> results, imm, qc, errors, immErrors;
        AnalyzeResult::GetAll(results, imm, qc, errors, immErrors);
        getAll << timer.nsecsElapsed() / 1e6;
    }

    Broker broker(root.path());
    if (!broker.start()) {
        std::printf("mosquitto did not start\n");
        return 1;
    }
    ServerHosts::setDownloadServer("127.0.0.1");
    QMqttInstance::setBrokerPortForTest(broker.port());
    Cloud cloud(broker.port());
    QMqttInstance* mqtt = QMqttInstance::Instance();
    // A blocking queued call runs in the thread of the mqtt object and returns when it is done, so
    // Init has finished before the connect starts. It would deadlock if that object lived in this
    // thread.
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Init(); }, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        mqtt, [mqtt] { mqtt->Slots_MQTT_Connect(); }, Qt::BlockingQueuedConnection);
    // Keeps this thread's event loop running while the connection comes up.
    QTest::qWait(500);
    NetworkState::setNetType(0);

    QVector<double> first, whole;
    for (int round = 0; round < kRounds; ++round) {
        markPending(SystemPaths::map("./database.db3"));
        cloud.records = 0;
        DeviceInfoDialog page;
        page.show();
        ModalDriver driver(600000);
        driver.ignore(QStringLiteral("PleaseWaitWidget"));
        double doneMs = -1;
        driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
            // Taken before the button is pressed, so closing the box is not part of the time.
            doneMs = cloud.clock.nsecsElapsed() / 1e6;
            ModalDriver::pressButton(box, QStringLiteral("是"));
        });
        cloud.clock.start();
        ModalDriver::pressButton(&page, QStringLiteral("上 传"));
        driver.waitDone(600000);
        first << cloud.firstRecordMs;
        whole << doneMs;
        // A differing count is printed, but the round's times stay in the medians.
        if (cloud.records != kPending)
            std::printf("round %d: %d records reached the cloud\n", round, cloud.records);
    }

    std::printf("%-60s %10.1f ms\n", "AnalyzeResult::GetAll (100000 results), median",
                median(getAll));
    std::printf("%-60s %10.1f ms\n", "press to the first record at the cloud, median",
                median(first));
    std::printf("%-60s %10.1f ms\n", "press to \"上传成功!\" (100 records), median", median(whole));
    std::printf("%-60s %10.2f\n", "first record / GetAll (target <= 2)",
                median(first) / median(getAll));
    BenchRow::print("first record at the cloud", BenchRow::ratios(first, getAll), "x", 2,
                    "AnalyzeResult::GetAll over the stored results");
    // Runs while the broker and the cloud still exist, as both are locals destroyed on return.
    QMqttInstance::resetInstanceForTest();
    return 0;
}
