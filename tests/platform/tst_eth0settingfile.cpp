// The one reader and writer of the wired interface's address file reads the
// files the old code wrote and changes only the line it is asked to.
#include "testroot.h"

#include "platform/eth0settingfile.h"

#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include <memory>

// Puts raw bytes where the setting file lies under the test root, lets Eth0SettingFile load them,
// and checks the values read or the bytes left after a save. The rows pin down a format that goes
// by position: the address is the first line after three characters, the hardware address the
// second line after four. A load has to come before the setters and save, since the lines that are
// not set are carried over from it. Each row starts with a fresh root and so without a file.
class TestEth0SettingFile : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup() { m_root.reset(); }

    void reads_data();
    void reads();
    void missingFile();
    void writes_data();
    void writes();
    void fullDiscKeepsTheOldFile();

private:
    QString path() const { return m_root->sys(Eth0SettingFile::kPath); }

    std::unique_ptr<TestRoot> m_root;
};

void TestEth0SettingFile::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mac");

    QTest::newRow("static address")
        << QByteArray("IP=192.168.1.20\nMAC=00:1A:2b:3C:4d:5E\n") << "192.168.1.20"
        << "00:1A:2b:3C:4d:5E";
    QTest::newRow("mask and gateway after it")
        << QByteArray("IP=192.168.0.9\nMask=255.255.255.0\nGateway=192.168.0.1\n") << "192.168.0.9"
        << "=255.255.255.0"; // not a hardware address: no ifconfig
    QTest::newRow("one line") << QByteArray("IP=10.0.0.9\n") << "10.0.0.9"
                              << "";
    QTest::newRow("no last newline")
        << QByteArray("IP=10.0.0.9\nMAC=00:11:22:33:44:55") << "10.0.0.9"
        << "00:11:22:33:44:55";
    // The carriage return before each newline must not end up in the values.
    QTest::newRow("written on a PC")
        << QByteArray("IP=10.0.0.5\r\nMAC=00:11:22:33:44:55\r\n") << "10.0.0.5"
        << "00:11:22:33:44:55";
    // The callers check the values: a command text stays a text.
    QTest::newRow("not addresses")
        << QByteArray("IP=1.2.3.4;reboot\nMAC=00:11:22:33:44:55 up\n") << "1.2.3.4;reboot"
        << "00:11:22:33:44:55 up";
    // The prefixes are counted, not compared: "xx=" is three characters long and "yyy=" four, just
    // as "IP=" and "MAC=" are.
    QTest::newRow("other prefixes of the same length")
        << QByteArray("xx=10.0.0.2\nyyy=00:11:22:33:44:55\n") << "10.0.0.2"
        << "00:11:22:33:44:55";
    // An empty file still loads with success and gives empty values; only a missing one makes load
    // fail.
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
}

void TestEth0SettingFile::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, address);
    QFETCH(QString, mac);

    QVERIFY(TestRoot::writeFile(path(), file));
    Eth0SettingFile setting;
    QVERIFY(setting.load());
    QCOMPARE(setting.address(), address);
    QCOMPARE(setting.mac(), mac);
}

void TestEth0SettingFile::missingFile()
{
    Eth0SettingFile setting;
    QVERIFY(!setting.load());
    // QString() compares equal to any empty string, so this asks for emptiness, not for a null
    // string.
    QCOMPARE(setting.address(), QString());
    QCOMPARE(setting.mac(), QString());
    // A failed load must not create the file either.
    QVERIFY(!QFile::exists(path()));
}

void TestEth0SettingFile::writes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("address"); // empty: left as it is
    QTest::addColumn<QString>("mac");     // empty: left as it is
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new address keeps mask and gateway")
        << QByteArray("IP=192.168.0.9\nMask=255.255.255.0\nGateway=192.168.0.1\n") << "10.1.2.34"
        << "" << QByteArray("IP=10.1.2.34\nMask=255.255.255.0\nGateway=192.168.0.1\n");
    QTest::newRow("new hardware address keeps the rest")
        << QByteArray("IP=192.168.1.5\nMAC=02:00:00:00:00:02\nGATEWAY=192.168.1.1\n") << ""
        << "0A:1B:2C:3D:4E:5F"
        << QByteArray("IP=192.168.1.5\nMAC=0A:1B:2C:3D:4E:5F\nGATEWAY=192.168.1.1\n");
    QTest::newRow("hardware address added to one line")
        << QByteArray("IP=10.0.0.9\n") << ""
        << "00:11:22:33:44:55" << QByteArray("IP=10.0.0.9\nMAC=00:11:22:33:44:55\n");
    // The empty first line keeps the address's place, so that the hardware address lands on the
    // second line, where load looks for it.
    QTest::newRow("hardware address into an empty file")
        << QByteArray() << ""
        << "00:11:22:33:44:55" << QByteArray("\nMAC=00:11:22:33:44:55\n");
    QTest::newRow("empty address replaced")
        << QByteArray("IP=\nMAC=00:11:22:33:44:55\n") << "10.0.0.2"
        << "" << QByteArray("IP=10.0.0.2\nMAC=00:11:22:33:44:55\n");
}

void TestEth0SettingFile::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, address);
    QFETCH(QString, mac);
    QFETCH(QByteArray, after);

    QVERIFY(TestRoot::writeFile(path(), before));
    Eth0SettingFile setting;
    QVERIFY(setting.load());
    // The setter is skipped for an empty column, so the row shows that an address never set
    // survives the save.
    if (!address.isEmpty())
        setting.setAddress(address);
    if (!mac.isEmpty())
        setting.setMac(mac);
    QVERIFY(setting.save());
    QCOMPARE(TestRoot::readFile(path()), after);
}

// A save that cannot reach the disc whole (here a file-size limit, as a
// full disc) leaves the old addresses, and says it failed.
void TestEth0SettingFile::fullDiscKeepsTheOldFile()
{
    const QByteArray before("IP=10.0.0.9\n");
    QVERIFY(TestRoot::writeFile(path(), before));
    Eth0SettingFile setting;
    QVERIFY(setting.load());
    setting.setMac(QStringLiteral("00:11:22:33:44:55"));

    // A write beyond the file-size limit raises SIGXFSZ, which by default ends the process.
    // Ignored, it lets the write fail with an error that save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit tiny = oldLimit;
    // The old file's 12 bytes just fit, while the new content needs 34: the same 12 and 22 for the
    // MAC line. Only the soft limit is lowered, so it can be raised again afterwards.
    tiny.rlim_cur = before.size();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved = setting.save();
    // The limit holds for the whole process, so it is lifted before any check can return early,
    // and before the signal gets its old handler back.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(TestRoot::readFile(path()), before);
    // The pattern would also catch a partly written file left beside the old one under a longer
    // name.
    QCOMPARE(QDir(QFileInfo(path()).path()).entryList({"eth0-setting*"}, QDir::Files),
             QStringList{"eth0-setting"});
}

QTEST_GUILESS_MAIN(TestEth0SettingFile)
#include "tst_eth0settingfile.moc"
