// The screens the home screen opens before their own subsystems are built:
// titled screens that only lead back.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "factory/ui/netsetdialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "shell/globalvariable.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using MakeScreen = std::function<QDialog*()>;
// Qt Test stores each data cell by its metatype, so addColumn() and QFETCH() need this declaration
// for the std::function type.
Q_DECLARE_METATYPE(MakeScreen)

class TestStandIns : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titledScreensLeadBack_data();
    void titledScreensLeadBack();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestStandIns::init()
{
    m_root = std::make_unique<TestRoot>();
    SqliteInterface::resetInstanceForTest();
    UiTest::setLanguage(1);
    // The login screen's name keyboard reads the pinyin dictionary.
    QVERIFY(QDir().mkpath(m_root->app("pinyin")));
    // QFile::copy() neither creates directories nor replaces an existing file, so mkpath() comes
    // first and the root must not hold the dictionary yet.
    QVERIFY(QFile::copy(UiTest::builtFile("pinyin/ziku"), m_root->app("pinyin/ziku")));
}

void TestStandIns::cleanup()
{
    // m_root is left in place, so the store instance is reset while the test's root still exists.
    SqliteInterface::resetInstanceForTest();
}

void TestStandIns::titledScreensLeadBack_data()
{
    using Make = MakeScreen;
    // Qt Test calls this function before init(), so a row holds a function that makes the screen.
    // A dialog built here would come before the root and language that init() sets up.
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("title");
    QTest::newRow("engineering") << Make([] { return new DebugDialog; }) << "调试";
    QTest::newRow("aging") << Make([] { return new AgingDialog; }) << "老化";
    QTest::newRow("staged aging") << Make([] { return new DebugAgingDialog; }) << "生产老化";
    QTest::newRow("drawer aging") << Make([] { return new ChamberInOutAgingDialog; })
                                  << "仓门进出老化";
    QTest::newRow("factory") << Make([] { return new netsetDialog; }) << "工厂设置";
}

void TestStandIns::titledScreensLeadBack()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, title);
    // The pointer owns the screen even when a check returns early. Going back must hide the dialog
    // without deleting it, as isVisible() is read afterwards.
    std::unique_ptr<QDialog> screen(make());
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("label_title"))->text(), title);
    screen->show();
    QVERIFY(ModalDriver::pressButton(screen.get(), QStringLiteral("返回")));
    QVERIFY(!screen->isVisible());
}

QTEST_MAIN(TestStandIns)
#include "tst_standins.moc"
