// The home screen's update controller: which announcements reach the
// operator, the end of an installation, and the module's link let go once
// an installation has ended.
#include "testroot.h"
#include "waituntil.h"

#include "common/eventloopexit.h"
#include "update/autoupdateinstance.h"
#include "update/updateinterface.h"
#include "update/updatekeys.h"
#include "update/updateprompts.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QList<updateType>)

class TestPrompts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void announcements_data();
    void announcements();
    void finishUsesUpThePackage_data();
    void finishUsesUpThePackage();
    void endedModuleInstallIgnoresALaterCablePull();

private:
    std::unique_ptr<TestRoot> m_root;
    QList<int> m_exits;
};

void TestPrompts::init()
{
    m_root = std::make_unique<TestRoot>();
    m_exits.clear();
    EventLoopExit::setEnder([this](int code) { m_exits << code; });
}

// The announcements the updater makes while the screen listens, with the
// listening renewed before each of `relisten`'s indices; no module is
// connected.
void TestPrompts::announcements_data()
{
    QTest::addColumn<QList<updateType>>("announced");
    QTest::addColumn<QList<int>>("relisten");
    QTest::addColumn<QList<updateType>>("relayed");
    QTest::newRow("each listening relays one")
        << QList<updateType>{UPDATE_H606, UPDATE_FPGA, UPDATE_FPGA} << QList<int>{2}
        << QList<updateType>{UPDATE_H606, UPDATE_FPGA};
    QTest::newRow("module firmware without the module uses the listening up")
        << QList<updateType>{UPDATE_STM32, UPDATE_H606} << QList<int>{} << QList<updateType>{};
}

void TestPrompts::announcements()
{
    QFETCH(QList<updateType>, announced);
    QFETCH(QList<int>, relisten);
    QFETCH(QList<updateType>, relayed);
    UpdatePrompts prompts;
    QSignalSpy spy(&prompts, &UpdatePrompts::newVersion);
    prompts.listen();
    for (int i = 0; i < announced.size(); ++i) {
        if (relisten.contains(i))
            prompts.listen();
        emit autoUpdateInstance::Instance()->Signals_findNewVersion(announced.at(i));
    }
    QList<updateType> seen;
    for (const QList<QVariant>& call : std::as_const(spy))
        seen << call.at(0).value<updateType>();
    QCOMPARE(seen, relayed);

    // A road in progress mutes the prompts.
    prompts.listen();
    prompts.mute();
    emit autoUpdateInstance::Instance()->Signals_findNewVersion(UPDATE_H606);
    QCOMPARE(spy.size(), relayed.size());
}

void TestPrompts::finishUsesUpThePackage_data()
{
    QTest::addColumn<updateType>("kind");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QList<int>>("exits");
    QTest::newRow("installed: the device restarts into it")
        << UPDATE_FPGA << true << QList<int>{EventLoopExit::Reboot};
    QTest::newRow("failed: no restart") << UPDATE_H606 << false << QList<int>{};
    QTest::newRow("module firmware failed") << UPDATE_STM32 << false << QList<int>{};
}

void TestPrompts::finishUsesUpThePackage()
{
    QFETCH(updateType, kind);
    QFETCH(bool, succeeded);
    QFETCH(QList<int>, exits);
    UpdateKeys::setVersion(kind, QStringLiteral("0303"));
    UpdateKeys::setSize(kind, 77);
    UpdatePrompts prompts;
    prompts.finish(kind, succeeded);
    QCOMPARE(UpdateKeys::version(kind), QString());
    QCOMPARE(UpdateKeys::size(kind), 0);
    QCOMPARE(m_exits, exits);
}

// A module install that ends (here refused: no package) has shown its end;
// a cable pulled afterwards must not bring a second end box.
void TestPrompts::endedModuleInstallIgnoresALaterCablePull()
{
    UpdatePrompts prompts;
    QSignalSpy failed(&prompts, &UpdatePrompts::installFailed);
    QSignalSpy cable(&prompts, &UpdatePrompts::immuneCableLost);
    QSignalSpy fault(&prompts, &UpdatePrompts::immuneLinkFaulted);
    prompts.install(UPDATE_STM32);
    WAIT_VERIFY(failed.size() == 1);
    QCOMPARE(failed.at(0).at(0).value<updateType>(), UPDATE_STM32);
    emit updateInterface::Instance()->Signals_STM32comclose();
    emit updateInterface::Instance()->Signals_STM32comerr();
    QCOMPARE(cable.size(), 0);
    QCOMPARE(fault.size(), 0);
}

QTEST_GUILESS_MAIN(TestPrompts)
#include "tst_prompts.moc"
