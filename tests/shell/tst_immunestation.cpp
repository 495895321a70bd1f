// The immunoassay module as the home screen sees it: which recorded test is
// the module's own, and which of its answers reach the screen.
#include "testroot.h"

#include "config/resultsetini.h"
#include "instrument/immunecomdata.h"
#include "shell/immunestation.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestImmuneStation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void heldTestIsTheModulesOwn_data();
    void heldTestIsTheModulesOwn();
    void stateAnswersReachTheScreenOnceAsked();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestImmuneStation::init()
{
    m_root = std::make_unique<TestRoot>();
}

// A test recorded by another module, or no test at all, is not taken up.
void TestImmuneStation::heldTestIsTheModulesOwn_data()
{
    QTest::addColumn<QString>("recordedBy");
    QTest::addColumn<qint32>("started");
    QTest::addColumn<bool>("held");
    QTest::newRow("this module's test") << "IMM1" << 1700000000 << true;
    QTest::newRow("another module's test") << "IMM2" << 1700000000 << false;
    QTest::newRow("no test recorded") << "IMM1" << 0 << false;
}

void TestImmuneStation::heldTestIsTheModulesOwn()
{
    QFETCH(QString, recordedBy);
    QFETCH(qint32, started);
    QFETCH(bool, held);
    ImmuneComdata::Instance()->machineId = QStringLiteral("IMM1");
    ResultInfo recorded;
    recorded.machineid = recordedBy;
    recorded.chkdate = started;
    QCOMPARE(ImmuneStation::holdsTest(recorded), held);
}

// The run screens ask the module for its state as well: only answers after
// the home screen's own question are relayed, each once however often it
// asked.
void TestImmuneStation::stateAnswersReachTheScreenOnceAsked()
{
    ImmuneStation station;
    QSignalSpy states(&station, &ImmuneStation::stateAnswered);
    QSignalSpy reports(&station, &ImmuneStation::reported);
    ImmuneComdata* immune = ImmuneComdata::Instance();
    emit immune->getstate(4);
    QCOMPARE(states.size(), 0);
    station.askState();
    station.askState();
    emit immune->getstate(5);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), 5);
    emit immune->geterrcode(QStringLiteral("0000"));
    QCOMPARE(reports.size(), 1);
}

QTEST_GUILESS_MAIN(TestImmuneStation)
#include "tst_immunestation.moc"
