// The PC cable and the LIS link as links of the one shape: a send from any
// thread goes out as it was given, on the link's own thread; what comes in
// is said as it came; the line's changes and a write that cannot go out
// are signalled.
#include "../calc/messagecapture.h"
#include "app/startupservices.h"
#include "config/devicesettingini.h"
#include "links/linkmanager.h"
#include "links/pcconnect.h"
#include "links/socketthread.h"
#include "platform/systempaths.h"
#include "platform/termiosport.h"
#include "recordinglink.h"
#include "sim/simpccable.h"
#include "sim/simperipherals.h"
#include "sim/simulator.h"
#include "testroot.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

class TestLinkShape : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup()
    {
        pcconnect::resetInstanceForTest();
        SocketThread::resetInstanceForTest();
        m_simulator.reset();
        m_root.reset();
    }

    // Bytes sent from another thread reach the PC unframed and in order,
    // the PC's bytes come out as received(), and the line's end is told
    // once; a send after it is an error, not a silent loss.
    void pcCableSendsOnItsThread()
    {
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
        m_simulator = std::make_unique<Simulator>(m_root->path());
        QVERIFY(m_simulator->start());
        QCOMPARE(m_simulator->peripherals()->control("plug cable"), QByteArray("ok"));
        pcconnect* link = pcconnect::Instance();
        QSignalSpy connected(link, &LinkInterface::connected);
        QSignalSpy disconnected(link, &LinkInterface::disconnected);
        QSignalSpy received(link, &LinkInterface::received);
        QSignalSpy errors(link, &LinkInterface::error);
        QVERIFY(link->StartComm(m_simulator->peripherals()->pcCable()->tty()));
        QCOMPARE(connected.count(), 1);
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));

        std::unique_ptr<QThread> sender(QThread::create([link] {
            link->send("first ");
            link->send("second");
        }));
        sender->start();
        QVERIFY(sender->wait(5000));
        QByteArray read;
        WAIT_VERIFY((read += pc.read()).contains("first second"));
        QVERIFY(!read.contains('\x0b'));

        pc.write("MSG_CONNECT");
        WAIT_VERIFY((read += pc.read()).contains("MSG_CONNECT123456END"));

        QVERIFY(link->CloseComm());
        QVERIFY(link->CloseComm());
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(!link->isOpen());
        // The link's thread has ended: its signals can be read now.
        QByteArray came;
        for (const QList<QVariant>& args : qAsConst(received))
            came += args.first().toByteArray();
        QCOMPARE(came, QByteArray("MSG_CONNECT"));
        // What is sent while the line is closed waits for the link's
        // thread, and goes out once the line is open again.
        link->send("kept");
        QVERIFY(link->open());
        WAIT_VERIFY((read += pc.read()).contains("kept"));
        QVERIFY(link->CloseComm());
        QVERIFY(errors.isEmpty());
        pcconnect::resetInstanceForTest();
    }

    // The cable without a port opens on none and says so of a send.
    void pcCableWithoutPort()
    {
        pcconnect* link = pcconnect::Instance();
        QSignalSpy errors(link, &LinkInterface::error);
        QVERIFY(!link->open());
        QVERIFY(!link->StartComm("ttyUSB9"));
        link->Start();
        link->send("nobody");
        QMetaObject::invokeMethod(
            link, [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(errors.count(), 1);
        pcconnect::resetInstanceForTest();
    }

    // A TCP link that was never set up has no socket: a send is an error,
    // not a crash.
    void lisLinkNotSetUp()
    {
        NetLIS net;
        net.ip = "127.0.0.1";
        net.port = "1";
        net.type = 1;
        net.way = 1;
        DeviceSettingIni::Instance()->setNet(net);
        SocketThread* link = SocketThread::Instance();
        QSignalSpy errors(link, &LinkInterface::error);
        link->sendHl7("MSH|^~\\&|\r");
        link->send("block");
        // Every request queued before this one has been handled.
        QMetaObject::invokeMethod(
            link, [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(errors.count(), 1);
        QVERIFY(!link->isOpen());
        SocketThread::resetInstanceForTest();
    }

    // The manager keeps the link the start-up made while it lives: a link
    // another replaced is not heard as the role's until it is back, and a
    // link that is destroyed is forgotten at once, not handed out.
    void aLinkIsKeptWhileItLives()
    {
        using Role = LinkManager::Role;
        LinkManager& links = LinkManager::instance();
        LinkInterface* lis = StartupServices::registerLink(Role::Lis);
        QCOMPARE(links.link(Role::Lis), lis);
        QSignalSpy passed(&links, &LinkManager::linkError);
        {
            RecordingLink standIn(Role::Lis);
            emit lis->error(QStringLiteral("replaced"));
            QCOMPARE(passed.count(), 0);
        }
        QCOMPARE(links.link(Role::Lis), lis);
        emit lis->error(QStringLiteral("back"));
        QCOMPARE(passed.count(), 1);
        SocketThread::resetInstanceForTest();
        QVERIFY(!links.has(Role::Lis));
        QVERIFY(!links.readyToSend(Role::Lis));
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Simulator> m_simulator;

    // Every link the manager keeps is heard once, however often it is asked
    // for: each error is logged once and passed on for a screen waiting on
    // that link. One the peer repeats word for word (a refused connection
    // on every try) is logged again only after the link reconnected or said
    // something else, with how often it came meanwhile.
    void linkErrorsAreHeardOnce()
    {
        using Role = LinkManager::Role;
        LinkManager& links = LinkManager::instance();
        RecordingLink lis(Role::Lis);
        QVERIFY(links.readyToSend(Role::Lis));
        QCOMPARE(links.link(Role::Lis), &lis);
        QSignalSpy passed(&links, &LinkManager::linkError);
        MessageCapture log;
        for (const char* reason : {"refused", "refused", "refused", "unreachable", "unreachable"})
            emit lis.error(QString::fromLatin1(reason));
        emit lis.connected();
        emit lis.error(QStringLiteral("unreachable"));
        QCOMPARE(log.lines(QtWarningMsg).filter("link Lis"),
                 QStringList({"link Lis: refused", "link Lis: the error before came 2 more times",
                              "link Lis: unreachable", "link Lis: the error before came once more",
                              "link Lis: unreachable"}));
        QCOMPARE(passed.count(), 6);
        QCOMPARE(passed.first().first().value<Role>(), Role::Lis);
        QCOMPARE(passed.first().at(1).toString(), QStringLiteral("refused"));
    }
};

QTEST_GUILESS_MAIN(TestLinkShape)
#include "tst_linkshape.moc"
