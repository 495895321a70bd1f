// The screens the home screen and start-up open before their own subsystems
// are built: the login with the store's password check, the first-run
// language chooser, and the titled screens that only lead back.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "factory/ui/netsetdialog.h"
#include "records/ui/resultdialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "settings/ui/selectlanguagedialog.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/globalvariable.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using MakeScreen = std::function<QDialog*()>;
Q_DECLARE_METATYPE(MakeScreen)

class TestStandIns : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void languageChooser_data();
    void languageChooser();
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
    QVERIFY(QFile::copy(UiTest::builtFile("pinyin/ziku"), m_root->app("pinyin/ziku")));
}

void TestStandIns::cleanup()
{
    SqliteInterface::resetInstanceForTest();
}

void TestStandIns::languageChooser_data()
{
    QTest::addColumn<int>("nextPages");
    QTest::addColumn<QString>("choice"); // empty: leave with the back button
    QTest::addColumn<int>("stored");
    QTest::newRow("English") << 0 << "English" << 2;
    QTest::newRow("Korean on the last page") << 3 << "한국어" << 13;
    QTest::newRow("back stores nothing") << 1 << "" << 0;
}

void TestStandIns::languageChooser()
{
    QFETCH(int, nextPages);
    QFETCH(QString, choice);
    QFETCH(int, stored);
    QStringList names;
    for (const Struct_SelectButtonInfo& item : SelectLanguageDialog::languages())
        names << item.text;
    QCOMPARE(names.size(), 13);
    QCOMPARE(names.first(), QStringLiteral("中文"));
    QCOMPARE(SelectLanguageDialog::languages().at(12).selectData.toInt(), 13);

    SelectLanguageDialog chooser;
    ModalDriver driver;
    driver.expect(QStringLiteral("SelectLanguageDialog"), [&](QWidget* shown) {
        for (int i = 0; i < nextPages; ++i)
            ModalDriver::pressButton(shown, QStringLiteral("下 一 页"));
        ModalDriver::pressButton(shown, choice.isEmpty() ? QStringLiteral("返 回") : choice);
    });
    chooser.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(DeviceSettingIni::Instance()->getLanguage(), stored);
    if (nextPages == 3)
        UiTest::saveToGallery(&chooser, QStringLiteral("settings"),
                              QStringLiteral("SelectLanguageDialog_last"));
}

void TestStandIns::titledScreensLeadBack_data()
{
    using Make = MakeScreen;
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("title");
    QTest::newRow("records") << Make([] { return new ResultDialog; }) << "记录查询";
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
    std::unique_ptr<QDialog> screen(make());
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("label_title"))->text(), title);
    screen->show();
    QVERIFY(ModalDriver::pressButton(screen.get(), QStringLiteral("返回")));
    QVERIFY(!screen->isVisible());
}

QTEST_MAIN(TestStandIns)
#include "tst_standins.moc"
