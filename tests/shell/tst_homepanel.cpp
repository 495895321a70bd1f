// The home screen's disc check for the test roads: the rotor is started
// and the photometer asked for a disc; without one the rotor stops again.
#include "../instrument/fpgafixture.h"
#include "uitest.h"

#include "shell/homeservices.h"
#include "shell/ui/mainwindow.h"
#include "store/sqliteinterface.h"

#include <QtTest>

class TestHomePanel : public QObject
{
    Q_OBJECT

private slots:
    void discCheck_data();
    void discCheck();
};

void TestHomePanel::discCheck_data()
{
    QTest::addColumn<bool>("inserted");
    QTest::newRow("disc in the rotor") << true;
    QTest::newRow("empty rotor") << false;
}

void TestHomePanel::discCheck()
{
    QFETCH(bool, inserted);
    FpgaBench bench;
    QVERIFY(bench.started);
    SqliteInterface::resetInstanceForTest();
    HomeServices::resetForTest();
    UiTest::setLanguage(1);
    bench.disc.setInserted(inserted);
    {
        MainWindow home;
        QCOMPARE(home.CheckPanel(), inserted);
        QTRY_COMPARE(bench.main.board.rotorRunning(), inserted);
        QMetaObject::invokeMethod(&home, "Stopspeedrecord");
    }
    SqliteInterface::resetInstanceForTest();
}

QTEST_MAIN(TestHomePanel)
#include "tst_homepanel.moc"
