// The service connection against a real mosquitto broker and a fake cloud
// service: log-in, on-connect messages, heartbeat, watchdog, retries,
// uploads and acknowledgements, remote files and commands, update offers.
#include "brokerfixture.h"

#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"
#include "config/devicesettingini.h"
#include "config/serviceaccount.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "shell/globalvariable.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"
#include "testroot.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString kClientId = "vextal_mqtt_CorviantaV4_345678";

template <typename F> void onConnectionThread(F f)
{
    QMetaObject::invokeMethod(QMqttInstance::Instance(), f, Qt::BlockingQueuedConnection);
}

// The fields after the name and the client id.
LegacyDataStream* fields(const QByteArray& payload, QString* clientId = nullptr)
{
    auto* in = new LegacyDataStream(payload);
    QString name;
    QString id;
    *in >> name >> id;
    if (clientId)
        *clientId = id;
    return in;
}

QString sqlite(const QString& database, const QString& statement)
{
    QProcess process;
    process.start("sqlite3", {database, statement});
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

AnalyzeResult storedResult(const QString& panelId, const QDateTime& time)
{
    AnalyzeResult result;
    result.setPanelID(panelId);
    result.setDateTime(time);
    result.panellot = "L1";
    result.panelindex = 3;
    if (!SqliteInterface::Instance()->insertChkResultData(&result, 1))
        qWarning() << "result not stored";
    return result;
}

} // namespace

class TestServiceConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        SqliteInterface::resetInstanceForTest();
        {
            QSettings settings(m_root->app("Setting.ini"), QSettings::IniFormat);
            settings.setValue(ServiceAccount::kPasswordKey, Broker::kPassword);
        }
        DeviceSettingIni::Instance()->setDeviceID("AB12345678");
        DeviceVersions::setSources({[] { return QString("0312"); }, [] { return QString("0302"); },
                                    [] { return QString("M01"); }, [] { return QString("H1"); },
                                    [] { return QString("AB12345678"); }});
        m_broker = std::make_unique<Broker>(m_root->path());
        QVERIFY(m_broker->start());
        GlobalVariable::gs_downloadserver = "127.0.0.1";
        GlobalVariable::gs_nettype = 0;
        QMqttInstance::setBrokerPortForTest(m_broker->port());
        m_cloud = std::make_unique<FakeCloud>(m_broker->port());
        QVERIFY(m_cloud->client.isConnected());
        onConnectionThread([] { QMqttInstance::Instance()->Init(); });
    }
    void cleanup()
    {
        QMqttInstance::resetInstanceForTest();
        m_cloud.reset();
        m_broker.reset();
        DeviceVersions::setSources(DeviceVersions::defaultSources());
        SqliteInterface::resetInstanceForTest();
        m_root.reset();
    }

    void connectsAndIntroducesItself()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        QCOMPARE(mqtt->clientId(), kClientId);
        QSignalSpy connected(mqtt, &QMqttInstance::Signals_MQTT_Connected);
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QCOMPARE(connected.size(), 1);
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        QCOMPARE(m_cloud->names(),
                 (QStringList{CMD_MACHINEINFO, CMD_LOGINPSD, CMD_POSITION, CMD_MACHINEUPDATES}));
        QString id;
        std::unique_ptr<LegacyDataStream> in(fields(m_cloud->named(CMD_MACHINEINFO).first(), &id));
        QCOMPARE(id, kClientId);
        QString soft, board, fpga;
        *in >> soft >> board >> fpga;
        QCOMPARE((QStringList{soft, board, fpga}), (QStringList{"9", "0312", "0302"}));

        in.reset(fields(m_cloud->named(CMD_LOGINPSD).first()));
        QString code;
        *in >> code;
        QVERIFY(QRegularExpression("^[0-9A-F]{1,8}$").match(code).hasMatch());
        QCOMPARE(GlobalVariable::gs_loginpsd.get(), code);

        // A fresh settings file without a cell fix: now, -1, -1 and the stored cell.
        in.reset(fields(m_cloud->named(CMD_POSITION).first()));
        qint32 time, mcc, mnc, lac, ci;
        QString iccid;
        *in >> time >> mcc >> mnc >> lac >> ci >> iccid;
        QVERIFY(qAbs(time - AnalyzeResult::GetTimestamp(Clock::now())) < 5);
        QCOMPARE((QList<int>{mcc, mnc, lac, ci}), (QList<int>{-1, -1, 0, 0}));
        QCOMPARE(DeviceSettingIni::Instance()->Get4GInfo(), 0);

        // The device hears on its own topic.
        m_cloud->command(kClientId, CMD_PING);
        QTRY_COMPARE(m_cloud->named(CMD_PING).size(), 1);
    }

    void heartbeatAndWatchdog()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        int dropped = 0;
        QMqttInstance::setNetworkHandOver({[&dropped] { ++dropped; }, {}, {}});
        QSignalSpy wifiDown(mqtt, &QMqttInstance::Signals_MQTT_wifiDisconnected);
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY_WITH_TIMEOUT(m_cloud->named(CMD_COMMUNICATION).size() >= 1,
                                 Clock::scaled(QMqttInstance::kHeartbeatMs) * 3);
        QByteArray expected;
        expected += QByteArray::fromHex("00000022");
        for (char c : QByteArray("CMD_COMMUNICATION"))
            expected += QByteArray(1, 0) + c;
        expected += QByteArray::fromHex("0000003C");
        for (char c : kClientId.toLatin1())
            expected += QByteArray(1, 0) + c;
        QCOMPARE(m_cloud->named(CMD_COMMUNICATION).first(), expected);

        // An unknown name still feeds the watchdog.
        m_cloud->command(kClientId, CMD_COMMUNICATION_SUCCESS);
        QTest::qWait(Clock::scaled(QMqttInstance::kWatchdogMs) / 2);
        QCOMPARE(dropped, 0);
        QTRY_VERIFY_WITH_TIMEOUT(wifiDown.size() == 1,
                                 Clock::scaled(QMqttInstance::kWatchdogMs) * 2);
        QCOMPARE(dropped, 1);
        QVERIFY(SystemCommand::journal().join('\n').contains("route del default"));
        QCOMPARE(GlobalVariable::gs_nettype.load(), 2);
    }

    void threeAttemptsWhenTheBrokerIsDown()
    {
        m_cloud.reset();
        m_broker->stop();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        // The state after each failed attempt (the retry reacts first).
        Shared<QList<int>> states;
        connect(
            mqtt->m_client, &QMQTT::Client::Signals_MQTT_connectFailed, mqtt,
            [&states] { states.update([](QList<int>& l) { l << GlobalVariable::gs_netstate; }); },
            Qt::DirectConnection);
        for (int round = 0; round < 2; ++round) { // a later request gets three attempts again
            QMetaObject::invokeMethod(mqtt, "Slots_MQTT_Connect", Qt::QueuedConnection);
            QTRY_COMPARE_WITH_TIMEOUT(states.get().size(), 3 * (round + 1), 5000);
            QTest::qWait(Clock::scaled(QMqttInstance::kRetryMs) * 3);
            QCOMPARE(states.get().mid(3 * round), (QList<int>{4, 4, 5}));
        }
    }

    void wrongPasswordIsRefused()
    {
        {
            QSettings settings(m_root->app("Setting.ini"), QSettings::IniFormat);
            settings.setValue(ServiceAccount::kPasswordKey, "wrong");
        }
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Init(); });
        QSignalSpy wifiDown(mqtt, &QMqttInstance::Signals_MQTT_wifiDisconnected);
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_COMPARE(wifiDown.size(), 1); // the broker closes the connection
        QTest::qWait(100);
        QVERIFY(m_cloud->payloads().isEmpty());
    }

    void willIsPublishedWhenTheSocketDies()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(!m_cloud->payloads().isEmpty());
        QMqttInstance::resetInstanceForTest(); // the socket goes without DISCONNECT
        QTRY_VERIFY(m_cloud->payloads().contains("CMD_DISCONNECT" + kClientId.toLatin1()));
    }

    void uploadsAndAcknowledgements()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        const QDateTime time(QDate(2024, 5, 6), QTime(7, 8, 9));
        const AnalyzeResult result = storedResult("7", time);
        const QString stamp = QString::number(AnalyzeResult::GetTimestamp(time));
        const QByteArray archive(5 * 1024 * 1024, 'z');
        QVERIFY(TestRoot::writeFile(m_root->app("TmpData/7z/07" + stamp + ".7z"), archive));

        mqtt->UploadChkResult(result); // from this (another) thread
        QTRY_COMPARE(m_cloud->named(CMD_CHKRESULT).size(), 1);
        const QStringList names = m_cloud->names();
        QCOMPARE(names.indexOf(CMD_TMPDATA_FILES) + 1, names.indexOf(CMD_CHKRESULT));
        std::unique_ptr<LegacyDataStream> in(fields(m_cloud->named(CMD_TMPDATA_FILES).first()));
        QString name, path;
        qint64 size = 0;
        QByteArray contents;
        *in >> name >> path >> size >> contents;
        QCOMPARE(name, "345678"
                       "07" +
                           stamp + ".7z");
        QCOMPARE(path, "./TmpData/7z/07" + stamp + ".7z");
        QCOMPARE(size, qint64(archive.size()));
        QVERIFY(contents == archive);

        const QString db = m_root->app("database.db3");
        QCOMPARE(sqlite(db, "select netupdate from PanelChkResult"), QString("0"));
        QSignalSpy success(mqtt, &QMqttInstance::Signals_MQTT_ResultSuccess);
        m_cloud->command(kClientId, CMD_CHKRESULT_SUCCESS, qint32(999), qint32(7), QString("L1"),
                         qint32(3)); // no such row
        QTRY_COMPARE(success.size(), 1);
        QCOMPARE(sqlite(db, "select netupdate from PanelChkResult"), QString("0"));
        m_cloud->command(kClientId, CMD_CHKRESULT_SUCCESS, qint32(stamp.toInt()), qint32(7),
                         QString("L1"), qint32(3));
        QTRY_COMPARE(success.size(), 2);
        QCOMPARE(sqlite(db, "select netupdate from PanelChkResult"), QString("1"));
    }

    void patientEditsGoOneAtATime()
    {
        const QDateTime older(QDate(2024, 1, 1), QTime(8, 0));
        const QDateTime newer(QDate(2024, 1, 2), QTime(8, 0));
        storedResult("1", newer);
        storedResult("2", older);
        SqliteInterface* db = SqliteInterface::Instance();
        for (const QDateTime& t : {newer, older})
            db->updatePatientData("dog", "Rex", "", "id1", "3", "M",
                                  int(AnalyzeResult::GetTimestamp(t)));
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_COMPARE(m_cloud->named(CMD_PATIENTINFO).size(), 1);
        auto bodyOf = [this](int i) {
            std::unique_ptr<LegacyDataStream> in(fields(m_cloud->named(CMD_PATIENTINFO).at(i)));
            QByteArray json;
            *in >> json;
            return json;
        };
        const QByteArray first = bodyOf(0);
        QVERIFY2(first.contains("\"chkdatetime\":" +
                                QByteArray::number(AnalyzeResult::GetTimestamp(older))),
                 first);
        QVERIFY(first.contains("\"mastername\":\"\""));
        m_cloud->command(kClientId, CMD_PATIENTINFO, qint32(AnalyzeResult::GetTimestamp(older)));
        QTRY_COMPARE(m_cloud->named(CMD_PATIENTINFO).size(), 2);
        QVERIFY(bodyOf(1).contains(QByteArray::number(AnalyzeResult::GetTimestamp(newer))));
        m_cloud->command(kClientId, CMD_PATIENTINFO, qint32(AnalyzeResult::GetTimestamp(newer)));
        m_cloud->command(kClientId, CMD_PING);
        QTRY_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        QCOMPARE(m_cloud->named(CMD_PATIENTINFO).size(), 2);
    }

    void remoteFilesStayInsideTheInstallation()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        QVERIFY(TestRoot::writeFile(m_root->app("scratch/a.txt"), "hello"));
        QVERIFY(QDir().mkpath(m_root->app("scratch/B")));
        QVERIFY(TestRoot::writeFile(m_root->sys("/etc/shadow"), "secret"));
        QVERIFY(TestRoot::writeFile(m_root->path() + "/outside.txt", "outside"));
        QVERIFY(QFile::link(m_root->path() + "/outside.txt", m_root->app("scratch/link")));

        m_cloud->command(kClientId, CMD_PATHFILE, QString("scratch"));
        QTRY_COMPARE(m_cloud->named(CMD_PATHFILE).size(), 1);
        std::unique_ptr<LegacyDataStream> in(fields(m_cloud->named(CMD_PATHFILE).first()));
        QString listing;
        *in >> listing;
        QVERIFY2(listing.startsWith("[[\"a.txt\",true,5,\"") && listing.contains("[\"B\",false,"),
                 qPrintable(listing));

        for (const QString& path : {QString("scratch/../../outside.txt"), QString("/etc/shadow"),
                                    QString("scratch/link"), QString("scratch/B")})
            m_cloud->command(kClientId, CMD_FILE_DOWNLOAD_TO_SERVER, path);
        m_cloud->command(kClientId, CMD_FILE_DOWNLOAD_TO_SERVER, QString("scratch/a.txt"));
        QTRY_COMPARE(m_cloud->named(CMD_FILE_DOWNLOAD_TO_SERVER).size(), 1);
        in.reset(fields(m_cloud->named(CMD_FILE_DOWNLOAD_TO_SERVER).first()));
        QString name;
        QByteArray contents;
        *in >> name >> contents;
        QCOMPARE(name, QString("a.txt"));
        QCOMPARE(contents, QByteArray("hello"));

        m_cloud->command(kClientId, CMD_FILE_UPLOAD_TO_CLIENT, QString("scratch/a.txt"),
                         QByteArray("new"));
        m_cloud->command(kClientId, CMD_FILE_UPLOAD_TO_CLIENT, QString("scratch/link"),
                         QByteArray("changed"));
        m_cloud->command(kClientId, CMD_FILE_DELETE, QString("/etc/shadow"));
        m_cloud->command(kClientId, CMD_PATHFILE, QString("../"));
        QTRY_COMPARE(m_cloud->named(CMD_PATHFILE).size(), 2);
        in.reset(fields(m_cloud->named(CMD_PATHFILE).last()));
        *in >> listing;
        QCOMPARE(listing, QString("[]"));
        QCOMPARE(TestRoot::readFile(m_root->app("scratch/a.txt")), QByteArray("new"));
        QCOMPARE(TestRoot::readFile(m_root->path() + "/outside.txt"), QByteArray("outside"));
        QVERIFY(QFile::exists(m_root->sys("/etc/shadow")));

        QVERIFY(TestRoot::writeFile(m_root->sys("/etc/pointercal"), "1 2 3"));
        m_cloud->command(kClientId, CMD_FILE_DELETE, QString("/etc/pointercal"));
        QTRY_VERIFY(!QFile::exists(m_root->sys("/etc/pointercal")));
        QTRY_VERIFY(SystemCommand::journal().join('\n').contains("reboot"));
    }

    void restoreNeedsPasswordAndOwnId()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        QVERIFY(TestRoot::writeFile(m_root->app("TmpData/x.bin"), "x"));
        m_cloud->command(kClientId, CMD_RESTOREFAC, kClientId, QString("wrong"));
        m_cloud->command(kClientId, CMD_RESTOREFAC, QString("vextal_mqtt_CorviantaV4_999999"),
                         QString(Broker::kPassword));
        m_cloud->command(kClientId, CMD_PING);
        QTRY_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        QVERIFY(QFile::exists(m_root->app("TmpData/x.bin")));
        QVERIFY(!SystemCommand::journal().join('\n').contains("reboot"));

        m_cloud->command(kClientId, CMD_RESTOREFAC, kClientId, QString(Broker::kPassword));
        QTRY_VERIFY(SystemCommand::journal().join('\n').contains("reboot"));
        QVERIFY(!QFile::exists(m_root->app("TmpData/x.bin")));
        QVERIFY(DeviceSettingIni::Instance()->getLastrestoretime() != 0);
    }

    void timeCalibrationSetsTheClock()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        const qint64 ms = QDateTime(QDate(2024, 3, 4), QTime(1, 2, 3)).toMSecsSinceEpoch();
        m_cloud->command(kClientId, CMD_TIMECALIBRATION, ms);
        const QString expected =
            QDateTime::fromMSecsSinceEpoch(ms + 28800000).toString("yyyy-MM-dd hh:mm:ss");
        QTRY_VERIFY(SystemCommand::journal().join('\n').contains("hwclock -w"));
        QVERIFY(SystemCommand::journal().join('\n').contains(expected));
        QVERIFY(GlobalVariable::gs_Datetime);
    }

    void garbledPayloadsAreHarmless_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a data stream") << QByteArray("hello world");
        QByteArray cut;
        {
            LegacyDataStream out(&cut, QIODevice::WriteOnly);
            out << CMD_FILE_UPLOAD_TO_CLIENT << QString("scratch/x");
        }
        QTest::newRow("cut short") << cut;
        QByteArray huge;
        {
            LegacyDataStream out(&huge, QIODevice::WriteOnly);
            out << CMD_PATHFILE << quint32(0x7FFFFFF0);
        }
        QTest::newRow("count beyond the payload") << huge;
    }
    void garbledPayloadsAreHarmless()
    {
        QFETCH(QByteArray, payload);
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        m_cloud->send(kClientId, payload);
        m_cloud->command(kClientId, CMD_PING);
        QTRY_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        QVERIFY(!QFile::exists(m_root->app("scratch/x")));
    }

    void updateDecision_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("newer");
        const QString md5 = "0123456789ABCDEF0123456789ABCDEF";
        QTest::newRow("software 10 > 9") << "dl/VEXTAL_CV4_ZH_2.2.0.10_" + md5 + ".7z" << true;
        QTest::newRow("software 3.0.0.8") << "VEXTAL_CV4_ZH_3.0.0.8_" + md5 + ".7z" << false;
        QTest::newRow("firmware 313 > 0312") << "VEXTAL_CMCU_ZH_313_" + md5 + ".7z" << true;
        QTest::newRow("firmware 0312") << "VEXTAL_CMCU_ZH_0312_" + md5 + ".7z" << false;
        QTest::newRow("fpga 0303") << "VEXTAL_CFPGA_ZH_0303_" + md5 + ".7z" << true;
        QTest::newRow("four fields") << "VEXTAL_CV4_2.2.0.10_" + md5 + ".7z" << false;
        QTest::newRow("unknown tag") << "VEXTAL_XYZ_ZH_99_" + md5 + ".7z" << false;
        // The digest of the empty program file written below.
        QTest::newRow("same digest")
            << "VEXTAL_CV4_ZH_2.2.0.10_D41D8CD98F00B204E9800998ECF8427E.7z" << false;
        QTest::newRow("lower-case digest")
            << "VEXTAL_CV4_ZH_2.2.0.10_d41d8cd98f00b204e9800998ecf8427e.7z" << true;
    }
    void updateDecision()
    {
        QFETCH(QString, path);
        QFETCH(bool, newer);
        QVERIFY(TestRoot::writeFile(m_root->app("CorviantaV4"), QByteArray()));
        QCOMPARE(QMqttInstance::Instance()->IsNewDifferentUpdate(path), newer);
    }

    void automaticCheckAnnouncesOnePackage()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        QSignalSpy kinds(mqtt, qOverload<updateType>(&QMqttInstance::Signals_findNewVersion));
        QSignalSpy latest(mqtt, &QMqttInstance::Signals_AlreadyLatest);
        const QString md5 = "0123456789ABCDEF0123456789ABCDEF";
        const QString soft = "VEXTAL_CV4_ZH_2.2.0.10_" + md5 + ".7z";
        const QString fpga = "VEXTAL_CFPGA_ZH_0303_" + md5 + ".7z";
        const QString oldBoard = "VEXTAL_CMCU_ZH_0001_" + md5 + ".7z";
        m_cloud->command(kClientId, CMD_MACHINEVERSIONS, soft, oldBoard, fpga);
        QTRY_COMPARE(kinds.size(), 1);
        QCOMPARE(kinds.first().at(0).value<updateType>(), UPDATE_SOFT);
        // The operator's board check: nothing newer, told on the device only.
        QMetaObject::invokeMethod(mqtt, "Slots_checkUpdate", Q_ARG(updateType, UPDATE_H606));
        m_cloud->command(kClientId, CMD_MACHINEVERSIONS, soft, oldBoard, fpga);
        QTRY_COMPARE(latest.size(), 1);
        QCOMPARE(kinds.size(), 1);
        QCOMPARE(m_cloud->named(CMD_ALREADYLATEST).size(), 0);
        m_cloud->command(kClientId, CMD_MACHINEVERSIONS, QString(), oldBoard, QString());
        QTRY_COMPARE(m_cloud->named(CMD_ALREADYLATEST).size(), 1);
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Broker> m_broker;
    std::unique_ptr<FakeCloud> m_cloud;
};

QTEST_GUILESS_MAIN(TestServiceConnection)
#include "tst_serviceconnection.moc"
