// The LAN hub settings screen as an operator uses it: the stored choice on
// opening, saving automatic and manual mode, and a hub connecting while the
// screen is open.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "links/ui/inhubsettingdialog.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Signal = QList<QVariant>;

// Each data row runs between its own init() and cleanup(). A test first writes a choice with
// store(), then calls makeDialog(), so that the dialog opens on that choice. The results are read
// back from the widgets, the store and the spy.
class TestInHubSettingDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithStoredChoice_data();
    void opensWithStoredChoice();
    void save_data();
    void save();
    void savingSameChoiceAgainTellsNobody();
    void hubConnectionShowsAndStoresItsAddress();
    void gallery_data();
    void gallery();

private:
    // The dialog, cut off from the LAN manager so a save never opens a
    // socket on the host; the spy sees what the manager would get.
    InHubSettingDialog* makeDialog();
    // The lookup goes by Qt object name, so these strings must match the names in the dialog, and
    // makeDialog() must have run first.
    QLineEdit* field(const char* name) { return m_dialog->findChild<QLineEdit*>(name); }
    QRadioButton* radio(const char* name) { return m_dialog->findChild<QRadioButton*>(name); }
    void store(int type, const QString& ip, int port);
    void saveAndConfirm();

    // Members are destroyed in reverse order, which gives the same sequence as cleanup(): spy,
    // dialog, root.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<InHubSettingDialog> m_dialog;
    std::unique_ptr<QSignalSpy> m_spy;
};

void TestInHubSettingDialog::init()
{
    m_root = std::make_unique<TestRoot>();
    // Language 1 is Chinese, as the gallery rows show. saveAndConfirm() finds its buttons by their
    // Chinese captions and depends on this.
    UiTest::setLanguage(1);
}

void TestInHubSettingDialog::cleanup()
{
    // The spy goes before the dialog it watches, and the dialog goes while the root it was created
    // under still exists.
    m_spy.reset();
    m_dialog.reset();
    m_root.reset();
}

InHubSettingDialog* TestInHubSettingDialog::makeDialog()
{
    m_dialog = std::make_unique<InHubSettingDialog>();
    // The null slot removes every connection from this one signal to the manager. Other
    // connections stay, including the one that brings a hub's address to the dialog.
    QObject::disconnect(m_dialog.get(), &InHubSettingDialog::Signal_ConnectTypeChanged,
                        VX_LanManageModule::Instance(), nullptr);
    m_spy = std::make_unique<QSignalSpy>(m_dialog.get(),
                                         &InHubSettingDialog::Signal_ConnectTypeChanged);
    return m_dialog.get();
}

void TestInHubSettingDialog::store(int type, const QString& ip, int port)
{
    NetInHubInfo info;
    info.ConnectType = type;
    info.IP = ip;
    info.Port = port;
    // A failing QVERIFY returns from this helper only. The test is marked as failed, but its
    // caller runs on.
    QVERIFY(DeviceSettingIni::Instance()->setInHubInfo(info));
}

// Presses save and answers the confirmation, as the operator does.
void TestInHubSettingDialog::saveAndConfirm()
{
    QStringList seen;
    ModalDriver driver;
    // The answer is registered before save is pressed, so it is ready when the box opens. The
    // texts are collected before the button press can close the box.
    driver.expect("myMessageBox", [&](QWidget* box) {
        seen = ModalDriver::texts(box);
        ModalDriver::pressButton(box, "是");
    });
    QVERIFY(ModalDriver::pressButton(m_dialog.get(), "保 存"));
    // The handler fills "seen", so the text check has to come after this wait.
    QVERIFY(driver.waitDone());
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    QVERIFY2(seen.contains("保存成功"), qPrintable(seen.join("|")));
    QVERIFY2(m_dialog->isVisible(), "the screen stays open after saving");
}

void TestInHubSettingDialog::opensWithStoredChoice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("manual");
    // Only type 2 opens as manual. Types 0, 1 and the unknown 7 all fall back to automatic.
    QTest::newRow("never configured") << 0 << false;
    QTest::newRow("automatic") << 1 << false;
    QTest::newRow("manual") << 2 << true;
    QTest::newRow("unknown type") << 7 << false;
}

void TestInHubSettingDialog::opensWithStoredChoice()
{
    QFETCH(int, type);
    QFETCH(bool, manual);
    // The address is the same in every row: automatic mode disables the fields but still shows
    // what is stored.
    store(type, "10.0.0.8", 5000);
    makeDialog();
    QCOMPARE(radio("radioButton_Manual")->isChecked(), manual);
    QCOMPARE(radio("radioButton_Auto")->isChecked(), !manual);
    QCOMPARE(field("lineEdit_TargetIP")->isEnabled(), manual);
    QCOMPARE(field("lineEdit_TargetPort")->isEnabled(), manual);
    QCOMPARE(field("lineEdit_TargetIP")->text(), QString("10.0.0.8"));
    QCOMPARE(field("lineEdit_TargetPort")->text(), QString("5000"));
}

void TestInHubSettingDialog::save_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QString>("storedIp");
    QTest::addColumn<int>("storedPort");
    QTest::newRow("manual address") << true << "192.168.1.20"
                                    << "6000" << 2 << "192.168.1.20" << 6000;
    // An empty port is stored as 0, while automatic mode stores -1 and an empty address.
    QTest::newRow("manual, port left empty") << true << "192.168.1.20"
                                             << "" << 2 << "192.168.1.20" << 0;
    // An incomplete address is saved exactly as typed; saving does not demand four parts.
    QTest::newRow("manual, address half typed") << true << "192.168"
                                                << "6000" << 2 << "192.168" << 6000;
    QTest::newRow("automatic forgets the address") << false << "192.168.1.20"
                                                   << "6000" << 1 << "" << -1;
}

// The operator picks the mode with a tap, types into the fields and saves;
// the store and the LAN manager get the same choice.
void TestInHubSettingDialog::save()
{
    QFETCH(bool, manual);
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(int, storedType);
    QFETCH(QString, storedIp);
    QFETCH(int, storedPort);
    // The opposite mode is stored first, so every row is a real change: the manual rows go from 1
    // to 2, the automatic row from 2 to 1. Without a change no signal would be sent.
    store(manual ? 1 : 2, "10.0.0.8", 5000);
    makeDialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QRadioButton* choice = radio(manual ? "radioButton_Manual" : "radioButton_Auto");
    // The tap lands near the left edge because Qt ignores a press beyond a radio button's
    // indicator and text, where the centre of a wide button may lie.
    ModalDriver::tap(choice, QPoint(10, choice->height() / 2));
    QVERIFY(choice->isChecked());
    QCOMPARE(field("lineEdit_TargetIP")->isEnabled(), manual);
    // In automatic mode the fields are disabled and take no keys, so that row's ip and port are
    // never typed.
    if (manual) {
        field("lineEdit_TargetIP")->clear();
        field("lineEdit_TargetPort")->clear();
        QTest::keyClicks(field("lineEdit_TargetIP"), ip);
        QTest::keyClicks(field("lineEdit_TargetPort"), port);
    }
    saveAndConfirm();

    const NetInHubInfo stored = DeviceSettingIni::Instance()->getInHubInfo();
    QCOMPARE(stored.ConnectType, storedType);
    QCOMPARE(stored.IP, storedIp);
    QCOMPARE(stored.Port, storedPort);
    QCOMPARE(m_spy->size(), 1);
    // The signal carries type, address and port in this order, for example 1, "" and -1 for
    // automatic.
    QCOMPARE(m_spy->first(), Signal({storedType, storedIp, storedPort}));
}

void TestInHubSettingDialog::savingSameChoiceAgainTellsNobody()
{
    store(2, "192.168.1.20", 6000);
    makeDialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // The operator still gets the success message when nothing has changed; only the signal is
    // left out.
    saveAndConfirm();
    QCOMPARE(m_spy->size(), 0);

    // An address the validator refuses never reaches the field.
    QTest::keyClicks(field("lineEdit_TargetIP"), ".");
    // The address already has its four parts, so a further dot cannot be valid and the text stays
    // as it was.
    QCOMPARE(field("lineEdit_TargetIP")->text(), QString("192.168.1.20"));
    QTest::keyClicks(field("lineEdit_TargetPort"), "x");
    QCOMPARE(field("lineEdit_TargetPort")->text(), QString("6000"));
}

void TestInHubSettingDialog::hubConnectionShowsAndStoresItsAddress()
{
    store(1, QString(), -1);
    makeDialog();
    QCOMPARE(field("lineEdit_TargetIP")->text(), QString());
    // The stored -1 is shown as it is, not as an empty field.
    QCOMPARE(field("lineEdit_TargetPort")->text(), QString("-1"));
    // Emitting the client's signal by hand plays a hub connecting, without a socket. The checks
    // follow without a wait, so they rely on the dialog having handled it when emit returns.
    emit VX_LanManageModule::Instance()->getTcpClient()->Signal_SendIpAndPort("172.16.0.9", 49200);
    QCOMPARE(field("lineEdit_TargetIP")->text(), QString("172.16.0.9"));
    QCOMPARE(field("lineEdit_TargetPort")->text(), QString("49200"));
    const NetInHubInfo stored = DeviceSettingIni::Instance()->getInHubInfo();
    // The connection replaces the address and port but leaves the mode automatic.
    QCOMPARE(stored.ConnectType, 1);
    QCOMPARE(stored.IP, QString("172.16.0.9"));
    QCOMPARE(stored.Port, 49200);
    // The operator chose nothing here, so the manager must not be told of a changed choice.
    QCOMPARE(m_spy->size(), 0);
}

void TestInHubSettingDialog::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("Chinese, manual")
        << 1 << 2 << "InHubSettingDialog_manual" << QStringList{"返 回", "保 存", "IP", "端口号"};
    QTest::newRow("Chinese, automatic")
        << 1 << 1 << "InHubSettingDialog_auto" << QStringList{"返 回", "保 存"};
    // With an empty caption list the loop checks nothing, so this row only requires that the
    // picture is saved.
    QTest::newRow("English, manual") << 2 << 2 << "InHubSettingDialog_manual_en" << QStringList{};
}

void TestInHubSettingDialog::gallery()
{
    QFETCH(int, language);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QStringList, captions);
    // This overrides the language from init() and must come before makeDialog(), so that the
    // dialog is built with the row's language.
    UiTest::setLanguage(language);
    store(type, "192.168.100.200", 49200);
    makeDialog();
    const QStringList texts = ModalDriver::texts(m_dialog.get());
    for (const QString& caption : captions)
        QVERIFY2(texts.contains(caption), qPrintable(texts.join("|")));
    QVERIFY(!UiTest::saveToGallery(m_dialog.get(), "links", name).isEmpty());
}

QTEST_MAIN(TestInHubSettingDialog)
#include "tst_inhubsettingdialog.moc"
