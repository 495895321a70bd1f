#pragma once

#include "cloud/qmqttclient.h"
#include "common/legacydatastream.h"
#include "config/serviceaccount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

#include <pwd.h>
#include <unistd.h>

// A mosquitto broker of the test's own on a free port of 127.0.0.1, with
// one account and no anonymous login.
class Broker
{
public:
    static constexpr char kUser[] = "vextal";
    static constexpr char kPassword[] = "Broker-Pass-0123456"; // 19 characters

    explicit Broker(const QString& folder) : m_folder(folder) {}

    // Makes the broker's account the device's service account: its password
    // goes into the settings file `settingsFile` (a root's "Setting.ini").
    static void becomeServiceAccount(const QString& settingsFile)
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(ServiceAccount::kPasswordKey, kPassword);
    }
    ~Broker() { stop(); }

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    bool start()
    {
        if (!m_port)
            m_port = freePort();
        const QString passwords = QDir(m_folder).filePath("passwd");
        if (QProcess::execute("mosquitto_passwd", {"-b", "-c", passwords, kUser, kPassword}) != 0)
            return false;
        const QString config = QDir(m_folder).filePath("mosquitto.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // Started as root, mosquitto would become another user that cannot
        // enter the test's private folder.
        const passwd* me = getpwuid(getuid());
        file.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous false\n"
                                  "password_file %2\npersistence false\nuser %3\n")
                       .arg(m_port)
                       .arg(passwords, QString::fromLocal8Bit(me ? me->pw_name : "nobody"))
                       .toLocal8Bit());
        file.close();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->start("mosquitto", {"-c", config});
        if (!m_process->waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(100))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    void stop()
    {
        if (!m_process)
            return;
        m_process->terminate();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    quint16 port() const { return m_port; }
    // What the broker has logged so far ("New connection from ADDRESS:PORT ...").
    QString log()
    {
        if (m_process)
            m_log += m_process->readAll();
        return QString::fromUtf8(m_log);
    }

private:
    QByteArray m_log;
    QString m_folder;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};

// The cloud service side in the test: an MQTT client on the broker that
// listens on "vextal_mqtt_server" and speaks to the device's topic.
class FakeCloud
{
public:
    explicit FakeCloud(quint16 port, const QString& listenTopic = "vextal_mqtt_server")
        : client("127.0.0.1", port), spy(&client, &QMQTT::Client::received)
    {
        client.setClientId("fake_cloud");
        client.setUsername(Broker::kUser);
        client.setPassword(Broker::kPassword);
        client.setCleansess(true);
        client.setKeepAlive(60);
        client.Connect();
        QSignalSpy subacked(&client, &QMQTT::Client::subacked);
        client.subscribe(listenTopic, 0);
        subacked.wait(3000);
    }

    // Payloads received so far.
    QList<QByteArray> payloads() const
    {
        QList<QByteArray> out;
        for (const QList<QVariant>& args : spy)
            out << args.at(0).value<QMQTT::Message>().payload();
        return out;
    }
    // The payloads whose command name is `name`.
    QList<QByteArray> named(const QString& name) const
    {
        QList<QByteArray> out;
        for (const QByteArray& payload : payloads())
            if (commandOf(payload) == name)
                out << payload;
        return out;
    }
    QStringList names() const
    {
        QStringList out;
        for (const QByteArray& payload : payloads())
            out << commandOf(payload);
        return out;
    }
    static QString commandOf(const QByteArray& payload)
    {
        LegacyDataStream in(payload);
        QString name;
        in >> name;
        return name;
    }
    void send(const QString& topic, const QByteArray& payload)
    {
        QMQTT::Message message(0, topic, payload);
        client.publish(message);
    }
    template <typename... Fields>
    void command(const QString& topic, const QString& name, const Fields&... fields)
    {
        QByteArray bytes;
        LegacyDataStream out(&bytes, QIODevice::WriteOnly);
        out << name;
        if constexpr (sizeof...(fields) > 0)
            (out << ... << fields);
        send(topic, bytes);
    }

    QMQTT::Client client;
    QSignalSpy spy;
};
