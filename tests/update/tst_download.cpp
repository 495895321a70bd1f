// Package downloads against a local nginx: from an empty file, resumed,
// already complete, a missing package, and the announced names. The
// server's other faults are in tst_downloadfaults.cpp.
#include "httppeers.h"
#include "testroot.h"
#include "waituntil.h"

#include "config/serverhosts.h"
#include "platform/clock.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The pattern shifts by one every 256 bytes, so it does not simply repeat: byte 0 is 0, while byte
// 256 is (1792 + 1) & 0xFF = 1. A block written at the wrong offset therefore shows up when the
// contents are compared.
QByteArray packageBytes(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    return bytes;
}

// The tests repeat this length as a literal 5000 when they store or check a package size, so both
// have to change together.
const QByteArray kPackage = packageBytes(5000);

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fromEmptyFile();
    void resumedFromPartialFile();
    void completeFileNeedsNoRequest();
    void missingPackageEndsSilently();
    void announcedName();
    void illegalAnnouncedNames_data();
    void illegalAnnouncedNames();

private:
    bool waitForEnd();

    QTemporaryDir m_serverDir;
    // Built from m_serverDir's path, so it must be declared after it. Destruction runs the other
    // way round, which stops nginx before its folder is deleted.
    Nginx m_server{m_serverDir.path()};
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<QSignalSpy> m_finished;
    std::unique_ptr<QSignalSpy> m_failed;
};

// Runs once: all tests share this nginx and the files put on it. If the start fails, the message
// shows nginx's own output and QtTest runs none of the tests.
void TestDownload::initTestCase()
{
    QVERIFY2(m_server.start(), m_server.output().constData());
    // The FPGA package is deliberately not put on the server, since missingPackageEndsSilently()
    // needs its path to be unknown there.
    QVERIFY(m_server.setFile(QStringLiteral("/updatesoft/Corvianta_606.7z"), kPackage));
}

// Runs before each test and each data row. The download host has to be set before Instance() is
// called, and the spies are made anew because they are bound to that updater and must count from
// zero.
void TestDownload::init()
{
    m_root = std::make_unique<TestRoot>();
    m_server.clearLog();
    // The controller fixes its URLs when it is made; each root makes a new one.
    ServerHosts::setDownloadServer(m_server.host());
    updateInterface* updater = updateInterface::Instance();
    updater->currentType = UPDATE_NONE;
    m_finished =
        std::make_unique<QSignalSpy>(updater, &updateInterface::Signals_fileDownloadFinished);
    m_failed = std::make_unique<QSignalSpy>(updater, &updateInterface::Signals_updateFailed);
}

// Runs the event loop until the updater is idle again, for at most ten seconds. It returns true at
// once if no download is running and does not tell success from failure, so callers first check
// that the download was accepted and afterwards look at the spies, the keys or the log.
bool TestDownload::waitForEnd()
{
    return QTest::qWaitFor([] { return updateInterface::Instance()->currentType == UPDATE_NONE; },
                           10000);
}

// With no local file the updater still sends a Range header, starting at zero. The type is checked
// before the event loop runs, to show that the download is in progress when the call returns.
void TestDownload::fromEmptyFile()
{
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0105")));
    QCOMPARE(updateInterface::Instance()->currentType, UPDATE_H606);
    QVERIFY(waitForEnd());
    WAIT_COMPARE(m_server.log(), QStringList{"/updatesoft/Corvianta_606.7z bytes=0-"});
    QCOMPARE(TestRoot::readFile(m_root->app("Corvianta_606.7z")), kPackage);
    QCOMPARE(UpdateKeys::size(UPDATE_H606), 5000);
    QCOMPARE(UpdateKeys::version(UPDATE_H606), QStringLiteral("0105"));
    QCOMPARE(m_finished->count(), 1);
    QCOMPARE(m_finished->at(0).at(0).value<updateType>(), UPDATE_H606);
    QCOMPARE(m_failed->count(), 0);
}

// The local file holds 1000 of the 5000 bytes, so the request has to start at byte 1000 and only
// the last 4000 are fetched.
void TestDownload::resumedFromPartialFile()
{
    QVERIFY(TestRoot::writeFile(m_root->app("Corvianta_606.7z"), kPackage.left(1000)));
    UpdateKeys::setSize(UPDATE_H606, 5000);
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0105")));
    QVERIFY(waitForEnd());
    WAIT_COMPARE(m_server.log(), QStringList{"/updatesoft/Corvianta_606.7z bytes=1000-"});
    // cmp exits with 0 only for identical files; a cmp that cannot be started gives a negative
    // result and fails the test too.
    QCOMPARE(QProcess::execute("cmp", {m_root->app("Corvianta_606.7z"),
                                       m_server.file("/updatesoft/Corvianta_606.7z")}),
             0);
    // The stored size stays that of the whole package, not the 4000 bytes of the resumed part.
    QCOMPARE(UpdateKeys::size(UPDATE_H606), 5000);
    QCOMPARE(m_finished->count(), 1);
}

// A local file as long as the stored size counts as complete. The finished signal and the new
// version are checked without running the event loop, so both must come from within the call
// itself.
void TestDownload::completeFileNeedsNoRequest()
{
    QVERIFY(TestRoot::writeFile(m_root->app("Corvianta_606.7z"), kPackage));
    UpdateKeys::setSize(UPDATE_H606, 5000);
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0106")));
    QCOMPARE(m_finished->count(), 1);
    QCOMPARE(UpdateKeys::version(UPDATE_H606), QStringLiteral("0106"));
    QVERIFY(m_server.log().isEmpty());
    // Without a stored size the server is always asked: that one request,
    // logged after anything the first call could have sent, is the only one.
    UpdateKeys::setSize(UPDATE_H606, 0);
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_H606, QStringLiteral("0106")));
    QVERIFY(waitForEnd());
    QCOMPARE(m_server.log().size(), 1);
}

// A 404 ends the download without either signal and leaves no size or version behind.
void TestDownload::missingPackageEndsSilently()
{
    QVERIFY(updateInterface::Instance()->downloadServerFile(UPDATE_FPGA, QStringLiteral("0303")));
    QCOMPARE(updateInterface::Instance()->currentType, UPDATE_FPGA);
    QVERIFY(waitForEnd());
    WAIT_COMPARE(m_server.log(), QStringList{"/updatesoft/Corvianta_FPGA.7z bytes=0-"});
    QCOMPARE(m_failed->count(), 0);
    QCOMPARE(m_finished->count(), 0);
    QCOMPARE(UpdateKeys::size(UPDATE_FPGA), 0);
    QCOMPARE(UpdateKeys::version(UPDATE_FPGA), QString());
    // nginx sends an error page with its 404; this makes sure that the page was not saved as the
    // package.
    QCOMPARE(TestRoot::readFile(m_root->app("Corvianta_FPGA.7z")), QByteArray());
}

// The name has five fields separated by underscores: the fourth, 01.06, becomes the stored version
// and the fifth, 0123ABCD, the expected digest. The folder before it is used in the request, under
// /updates/ rather than /updatesoft/, but not in the local file name.
void TestDownload::announcedName()
{
    const QString name = QStringLiteral("VEXTAL_CMCU_ZH_01.06_0123ABCD.7z");
    QVERIFY(m_server.setFile(QStringLiteral("/updates/2024/") + name, kPackage));
    updateInterface* updater = updateInterface::Instance();
    QVERIFY(updater->downloadServerFile(QStringLiteral("2024/") + name));
    QCOMPARE(updater->currentType, UPDATE_H606);
    QCOMPARE(updater->expectedMd5, QStringLiteral("0123ABCD"));
    QCOMPARE(updater->packageFileName, name);
    QVERIFY(waitForEnd());
    WAIT_COMPARE(m_server.log(), QStringList{"/updates/2024/" + name + " bytes=0-"});
    QCOMPARE(TestRoot::readFile(m_root->app(name)), kPackage);
    QCOMPARE(UpdateKeys::version(UPDATE_H606), QStringLiteral("01.06"));

    // A complete software package already announced is not announced again.
    const QString soft = QStringLiteral("VEXTAL_CV4_ZH_4.1.38.1_AB.7z");
    QVERIFY(TestRoot::writeFile(m_root->app(soft), kPackage));
    UpdateKeys::setSize(UPDATE_SOFT, 5000);
    UpdateKeys::setVersion(UPDATE_SOFT, QStringLiteral("4.1.38.0"));
    // Drops what the download above emitted, so that the counts below start from zero.
    m_finished->clear();
    QVERIFY(updater->downloadServerFile(soft));
    QCOMPARE(m_finished->count(), 0);
    UpdateKeys::setVersion(UPDATE_SOFT, QString());
    QVERIFY(updater->downloadServerFile(soft));
    QCOMPARE(m_finished->count(), 1);
    QCOMPARE(UpdateKeys::version(UPDATE_SOFT), QStringLiteral("4.1.38.1"));
}

// A legal name has exactly five fields. The last row does have five, but its digest is empty.
void TestDownload::illegalAnnouncedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("four fields") << "VEXTAL_CMCU_ZH_0106.7z";
    QTest::newRow("six fields") << "VEXTAL_CMCU_ZH_0106_AB_CD.7z";
    QTest::newRow("empty digest") << "VEXTAL_CMCU_ZH_0106_.7z";
}

// The folder prefix has the same form as in announcedName(), so the refusal comes from the name
// alone. A refused name must leave the updater idle and create no file.
void TestDownload::illegalAnnouncedNames()
{
    QFETCH(QString, name);
    updateInterface* updater = updateInterface::Instance();
    QVERIFY(!updater->downloadServerFile(QStringLiteral("dir/") + name));
    QCOMPARE(updater->currentType, UPDATE_NONE);
    QVERIFY(!QFile::exists(m_root->app(name)));
    // A download started afterwards is logged after anything the refused
    // name could have sent: its request is the only one.
    QVERIFY(updater->downloadServerFile(UPDATE_H606, QStringLiteral("0105")));
    QVERIFY(waitForEnd());
    QCOMPARE(m_server.log(), QStringList{"/updatesoft/Corvianta_606.7z bytes=0-"});
}

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
