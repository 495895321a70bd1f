// The four disc-code screens as the operator meets them, each fed by its
// own simulated code source: an accepted disc fills the caller's lot, panel
// and corrections; each refusal shows its box and then either waits for
// another code or goes back, as that screen's boxes say.
#include "flowbench.h"
#include "modaldriver.h"
#include "waituntil.h"

#include "../instrument/fpgafixture.h"
#include "common/json.h"
#include "links/bluetoothcodeframe.h"
#include "testflow/scanbeep.h"
#include "testflow/ui/bluescanbarcodedialog.h"
#include "testflow/ui/cascanbarcodedialog.h"
#include "testflow/ui/enginecodedialog.h"
#include "testflow/ui/scanbarcodedialog.h"

#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What a refusal leads to in refusals(). Rescan: the screen stays open and the good disc sent next
// ends it with Accepted. Back: the answer itself ends it with Rejected. Rows carry the value as an
// int because their column is declared as int.
enum class Outcome
{
    Rescan,
    Back
};

// One code source and its screen.
struct Source
{
    // One of the strings in kSources. prepare(), screen() and className() treat a kind they don't
    // test for as bluetooth, so a new source needs a branch in each of them and in send().
    QString kind;
    // Borrowed from the test's m_bench. A Source must not be used after that bench is replaced,
    // which is why the looping tests build a new Source on every pass.
    FlowBench* bench = nullptr;

    // Has to succeed before screen() is called. The engine and the camera are plugged into the
    // simulator first and opened second; && keeps that order and skips the opening when plugging
    // fails. Bluetooth has no port to open here, so its connected state is simply set.
    bool prepare()
    {
        if (kind == "scanner") {
            BarCodeCtl* reader = BarCodeCtl::Instance();
            return reader->CommCanOpend() && reader->StartThread();
        }
        if (kind == "engine")
            return bench->sim("plug engine1") == "ok" && ScanEngineCtl::Instance()->CommCanOpend();
        if (kind == "camera")
            return bench->sim("plug camera") == "ok" && QRCtrl::InitQRCtrl() >= 1;
        BluetoothConnect::Instance()->connectState = 1;
        return true;
    }
    // The engine and the camera answer their next trigger: their reading is
    // queued before the screen arms (or re-arms) them.
    bool triggered() const { return kind == "engine" || kind == "camera"; }
    // Takes the disc's plain text and brings it in the way the source would. Bluetooth gets the
    // coded text inside a framed JSON request, handed straight to readBT(). The other three get a
    // simulated reading delivered to the peripheral named by kind.
    void send(const QByteArray& plain)
    {
        if (kind == "bluetooth") {
            QVariantMap request{{"RequestName", "QR"},
                                {"cCode", QString::fromLatin1(SimCodes::newDiscCode(plain))}};
            BluetoothConnect::Instance()->readBT(
                BluetoothCodeFrame::frame(Json::serialize(request)));
            return;
        }
        const QByteArray via = kind == "scanner" ? "scanner" : kind.toLatin1();
        bench->simulator.peripherals()->deliver(via, SimPeripherals::reading("disc", plain));
    }
    // Calls `heard` on `context`'s thread each time the source signals a
    // code: behind the screen's own handling of that signal, had it kept
    // listening.
    QMetaObject::Connection onCode(QObject* context, const std::function<void()>& heard) const
    {
        // Meant for the scanner and Bluetooth alone: with another kind the connection would go to
        // the Bluetooth signal. Qt serves connections in the order they were made, so a listener
        // added while the screen is up hears the code after the screen's own slot.
        if (kind == "scanner")
            return QObject::connect(BarCodeCtl::Instance(), &BarCodeCtl::getcode, context, heard);
        return QObject::connect(BluetoothConnect::Instance(), &BluetoothConnect::getcode, context,
                                heard);
    }
    // The four screens share one argument list. The variables come in by reference, so once exec()
    // returns the test reads the results from its own members.
    QDialog* screen(int& ignored, int& lot, ProjectInfo& project, QVector<CorrectInfo>& list,
                    TestSession& session)
    {
        if (kind == "scanner")
            return new ScanBarcodeDialog(ignored, lot, project, list, session);
        if (kind == "engine")
            return new EnginecodeDialog(ignored, lot, project, list, session);
        if (kind == "camera")
            return new CaScanBarcodeDialog(ignored, lot, project, list, session);
        return new BlueScanBarcodeDialog(ignored, lot, project, list, session);
    }
    // Must match the Qt class name of what screen() makes for the same kind: the driver waits for
    // a dialog by this name and openScreen() passes it to inherits().
    QString className() const
    {
        if (kind == "scanner")
            return "ScanBarcodeDialog";
        if (kind == "engine")
            return "EnginecodeDialog";
        if (kind == "camera")
            return "CaScanBarcodeDialog";
        return "BlueScanBarcodeDialog";
    }
};

// Builds expected texts by the same lookup as the dialogs' context, so they follow the interface
// language. Without a matching translation Qt returns the Chinese source text itself.
QString text(const char* source)
{
    return QCoreApplication::translate("DiscCodeDialog", source);
}

// Looks for each wanted text as a part of the joined texts, so a label may hold more around it. An
// empty list passes, which the "declined" rows use to check no wording at all.
bool showsAll(QWidget* dialog, const QStringList& wanted)
{
    const QString all = ModalDriver::texts(dialog).join('\n');
    for (const QString& w : wanted) {
        if (!all.contains(w))
            return false;
    }
    return true;
}

const QStringList kSources = {"scanner", "engine", "camera", "bluetooth"};

// The engine and the camera read a queued code as soon as the screen arms
// them, so their first box may come before the driver saw the screen.
void expectScreen(ModalDriver& driver, const Source& source, ModalDriver::Action action)
{
    // For these two sources the action is dropped, not postponed. A test that needs codes sent
    // from it must queue them itself before the screen is made, as damagedCodesShowNothing() does.
    if (source.triggered())
        driver.ignore(source.className());
    else
        driver.expect(source.className(), std::move(action));
}

// Finds the screen from inside a box's action, when both are open, so the gallery gets a picture
// of the screen under its box. Returns null when no such dialog is open.
QWidget* openScreen(const Source& source)
{
    for (QWidget* w : ModalDriver::openDialogs()) {
        if (w->inherits(source.className().toLatin1().constData()))
            return w;
    }
    return nullptr;
}

} // namespace

// Each test prepares a source, tells the driver which dialogs to expect and then blocks in exec();
// the driver's actions run inside that call. A failed QVERIFY in an action leaves just the lambda,
// so the screen goes on, and driver.failures() is checked after exec() for dialogs that did not
// come as expected.
class TestDiscCodeScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acceptedDiscFillsTheCaller_data();
    void acceptedDiscFillsTheCaller();
    void refusals_data();
    void refusals();
    void secondCodeDuringABoxStartsNoSecondCheck();
    void damagedCodesShowNothing_data();
    void damagedCodesShowNothing();
    void beeperFollowsTheVolume();

private:
    // Runs the screen of `source` and feeds it `first`; `during` acts on
    // the box(es) that follow.
    int run(Source& source, const QByteArray& first, ModalDriver& driver);

    // Owns the simulated device. init() builds one for each data row, and the two tests that loop
    // over several runs replace it between passes.
    std::unique_ptr<FlowBench> m_bench;
    // Goes to each screen as its first argument; no test reads it back.
    int m_ignored = 0;
    int m_lot = 0;
    ProjectInfo m_project;
    QVector<CorrectInfo> m_corrections;
    TestSession m_session;
};

// Runs before each data row. The caller's variables are cleared here so that a value left by the
// previous row can't pass for one the screen filled in.
void TestDiscCodeScreens::init()
{
    m_bench = std::make_unique<FlowBench>();
    QVERIFY(m_bench->started);
    // Repeated after every new bench in the looping tests. The "newer version" row depends on it:
    // its disc carries version 4 against the 3 set here.
    DeviceSettingIni::Instance()->setVersion(3);
    m_ignored = 0;
    m_lot = 0;
    m_project = ProjectInfo();
    // Entries the caller passed in are not kept: the list holds the disc's.
    m_corrections = {CorrectInfo{QStringLiteral("stale"), 0, 0, 0, 0, 0, 9.0, 9.0}};
}

void TestDiscCodeScreens::cleanup()
{
    m_bench.reset();
}

// The order depends on the source. A triggered one needs its reading queued before the constructor
// can arm it. The scanner and Bluetooth push their code, so it has to come when the screen is
// already listening.
int TestDiscCodeScreens::run(Source& source, const QByteArray& first, ModalDriver& /*driver*/)
{
    if (source.triggered())
        source.send(first);
    QDialog* screen = source.screen(m_ignored, m_lot, m_project, m_corrections, m_session);
    // Fires inside exec(), 50 ms after the screen was made. The screen is the timer's context, so
    // nothing is sent if it is gone by then. `first` is copied into the lambda; `source` is held
    // by reference and outlives the exec() call.
    if (!source.triggered())
        QTimer::singleShot(50, screen, [&source, first] { source.send(first); });
    return screen->exec();
}

void TestDiscCodeScreens::acceptedDiscFillsTheCaller_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kSources)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestDiscCodeScreens::acceptedDiscFillsTheCaller()
{
    QFETCH(QString, kind);
    Source source{kind, m_bench.get()};
    QVERIFY(source.prepare());
    TestDisc disc;
    ModalDriver driver;
    expectScreen(driver, source, [](QWidget*) {});
    driver.expect("myMessageBox", [&source](QWidget* box) {
        UiTest::saveToGallery(openScreen(source), "testflow", source.className());
        // The question mark tells the confirming question from a refusal, which may use the same
        // box class.
        QVERIFY(ModalDriver::texts(box).join(' ').contains("?"));
        UiTest::saveToGallery(box, "testflow", "DiscCodeDialog_confirm");
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QCOMPARE(run(source, disc.plain(), driver), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));

    // Read after exec(), when the accepted disc is the current code; its factors are what the
    // caller's list is compared with.
    const DravikCode code = DravikCode::current();
    QCOMPARE(m_lot, disc.lot());
    QCOMPARE(m_project.panelid, disc.panel);
    QCOMPARE(m_project.name, SimPanels::scriptName(disc.panel, 0));
    QCOMPARE(m_project.codeversion, disc.version);
    QVERIFY(!m_project.tests.isEmpty());
    // The list is as long as the shorter of the two: 5 factors for a panel of 3 tests would give 3
    // entries, and 3 factors for 5 tests would give 3 as well.
    QCOMPARE(m_corrections.size(), qMin(code.correctinfos.size(), m_project.tests.size()));
    for (int i = 0; i < m_corrections.size(); ++i) {
        // An empty name also shows that the "stale" entry from init() has been replaced and not
        // kept in front.
        QVERIFY(m_corrections.at(i).name.isEmpty());
        QCOMPARE(m_corrections.at(i).k, code.correctinfos.at(i).k);
        QCOMPARE(m_corrections.at(i).b, code.correctinfos.at(i).b);
    }
    // The session holds the lot as decimal text, while m_lot holds it as a number.
    const PanelLotIndex& id = m_session.disc;
    QCOMPARE(id.panelid, disc.panel);
    QCOMPARE(id.panellot, QString::number(disc.lot()));
    QCOMPARE(id.panelindex, disc.serial);
}

// Gives 19 rows: four for each of the four sources, the second answer to an expired disc for
// Bluetooth, and the second answer to a wrong code for the camera and Bluetooth.
void TestDiscCodeScreens::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("outcome");

    const QDate today = QDate::currentDate();
    TestDisc expired;
    // Counted back from today, so the disc stays expired whenever the test runs.
    expired.made = today.addDays(-600);
    TestDisc newer;
    newer.version = 4;
    TestDisc noScript;
    noScript.panel = 200;
    const QStringList expiredTexts = {text("故障码：0212"), text("盘片已过期,请更换盘片")};
    const QString upgrade =
        text("当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。");
    const QString wrong = text("二维码信息有误,请重新扫描");

    for (const QString& kind : kSources) {
        const bool bluetooth = kind == "bluetooth";
        // On these two screens the answer "否" to a wrong code goes back, which gets a row of its
        // own below. The scanner and the engine are tested with "是" alone.
        const bool asksOnWrongCode = kind == "camera" || bluetooth;
        const QByteArray k = kind.toLatin1();
        QTest::newRow(k + ": expired") << kind << expired.plain() << "myMessageBoxtwo"
                                       << expiredTexts << "是" << int(Outcome::Rescan);
        if (bluetooth)
            QTest::newRow(k + ": expired, no") << kind << expired.plain() << "myMessageBoxtwo"
                                               << expiredTexts << "否" << int(Outcome::Back);
        // Even "是" ends the screen here: another scan can't help when the software is too old for
        // the disc.
        QTest::newRow(k + ": newer version") << kind << newer.plain() << "myMessageBoxtwo"
                                             << QStringList{upgrade} << "是" << int(Outcome::Back);
        QTest::newRow(k + ": no script") << kind << noScript.plain() << "myMessageBox"
                                         << QStringList{wrong} << "是" << int(Outcome::Rescan);
        if (asksOnWrongCode)
            QTest::newRow(k + ": no script, no")
                << kind << noScript.plain() << "myMessageBox" << QStringList{wrong} << "否"
                << int(Outcome::Back);
        // A good disc whose confirming question is answered with "否". The disc is not refused by
        // the check, but the result is the same Rejected.
        QTest::newRow(k + ": declined") << kind << TestDisc().plain() << "myMessageBox"
                                        << QStringList{} << "否" << int(Outcome::Back);
    }
}

void TestDiscCodeScreens::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, code);
    QFETCH(QString, box);
    QFETCH(QStringList, texts);
    QFETCH(QString, answer);
    QFETCH(int, outcome);
    Source source{kind, m_bench.get()};
    QVERIFY(source.prepare());
    const TestDisc good;
    ModalDriver driver(8000);
    expectScreen(driver, source, [](QWidget*) {});
    driver.expect(box, [&](QWidget* dialog) {
        QVERIFY2(showsAll(dialog, texts), qPrintable(ModalDriver::texts(dialog).join('|')));
        // Makes a file name from box and row: "myMessageBoxtwo" and "engine: newer version" become
        // "myMessageBoxtwo_engine_newer_version", since each run of other characters turns into
        // one underscore.
        QString name = QString("%1_%2").arg(box, QTest::currentDataTag());
        name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        UiTest::saveToGallery(dialog, "testflow", name);
        // Queued before the button is pressed, because closing the box lets the screen arm the
        // reader again and the reading must already be there to answer that trigger.
        if (outcome == int(Outcome::Rescan) && source.triggered())
            source.send(good.plain());
        QVERIFY(ModalDriver::pressButton(dialog, answer));
        // A pushed code has to wait until the box is gone: one that arrives while it is open
        // starts no check, as secondCodeDuringABoxStartsNoSecondCheck() shows. The references stay
        // valid because both objects live until exec() has returned.
        if (outcome == int(Outcome::Rescan) && !source.triggered())
            QTimer::singleShot(100, [&source, &good] { source.send(good.plain()); });
    });
    // A rescan waits for the next code, which is then checked as any other.
    if (outcome == int(Outcome::Rescan))
        driver.press("myMessageBox", QStringLiteral("是"));
    const int result = run(source, code, driver);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // After a rescan the good disc decides the result, so Accepted here proves that the screen
    // went on listening after the refusal.
    QCOMPARE(result,
             outcome == int(Outcome::Rescan) ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (outcome == int(Outcome::Rescan))
        QCOMPARE(m_lot, good.lot());
}

void TestDiscCodeScreens::secondCodeDuringABoxStartsNoSecondCheck()
{
    // The engine and the camera are left out because they answer one reading per trigger and don't
    // push a code while a box is open.
    for (const QString& kind : {QStringLiteral("scanner"), QStringLiteral("bluetooth")}) {
        Source source{kind, m_bench.get()};
        QVERIFY(source.prepare());
        TestDisc first;
        TestDisc second;
        // A different panel lets the fields checked at the end tell which of the two discs was
        // taken.
        second.panel = 93;
        second.diluent = 0;
        ModalDriver driver;
        int boxes = 0;
        driver.expect(source.className(), [](QWidget*) {})
            .expect("myMessageBox", [&](QWidget* dialog) {
                ++boxes;
                int heard = 0;
                // Declared after `heard`, so it is destroyed first and its connection ends before
                // the counter does.
                QObject listener;
                source.onCode(&listener, [&heard] { ++heard; });
                source.send(second.plain());
                // Proves that the second code did arrive. Without this wait, a missing second box
                // could just mean that the code was still on its way.
                WAIT_COMPARE(heard, 1);
                // The screen and its one question; a second check would have added a third dialog.
                QCOMPARE(ModalDriver::openDialogs().size(), 2);
                ModalDriver::pressButton(dialog, QStringLiteral("是"));
            });
        QCOMPARE(run(source, first.plain(), driver), int(QDialog::Accepted));
        QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
        QCOMPARE(boxes, 1);
        // The disc checked is the first: its fields, not the later code's.
        QCOMPARE(m_project.panelid, first.panel);
        QCOMPARE(m_session.disc.panelid, first.panel);
        // The shared state is reset before the new bench is built. The old bench goes when the
        // assignment replaces it, and `source` with its pointer ends at the close of this pass.
        FlowBench::resetAll();
        m_bench = std::make_unique<FlowBench>();
        DeviceSettingIni::Instance()->setVersion(3);
    }
}

void TestDiscCodeScreens::damagedCodesShowNothing_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kSources)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestDiscCodeScreens::damagedCodesShowNothing()
{
    QFETCH(QString, kind);
    Source source{kind, m_bench.get()};
    QVERIFY(source.prepare());
    // Two kinds of damage: a complete disc text coded with another key, and a text cut to its
    // first 12 characters but coded as usual.
    const QByteArray wrongKey = SimCodes::newDiscCode(TestDisc().plain(), "0123456789abcdef0123");
    const QByteArray shortCode = SimCodes::newDiscCode(TestDisc().plain().left(12));
    // Sends a code exactly as given, where Source::send() would make a sound one from plain text.
    // The line ending is added for the peripherals; Bluetooth has its own frame instead.
    auto deliverRaw = [&](const QByteArray& framed) {
        if (kind == "bluetooth") {
            QVariantMap request{{"RequestName", "QR"}, {"cCode", QString::fromLatin1(framed)}};
            BluetoothConnect::Instance()->readBT(
                BluetoothCodeFrame::frame(Json::serialize(request)));
        } else {
            m_bench->simulator.peripherals()->deliver(kind.toLatin1(), framed + "\r\n");
        }
    };
    // The engine and the camera answer one reading per trigger: only a
    // misread that re-arms them brings the next one, and the readings may
    // come in one read. Each is judged alone, so the one good code queued
    // after the damaged ones is always taken.
    if (source.triggered()) {
        deliverRaw(wrongKey);
        deliverRaw(shortCode);
        source.send(TestDisc().plain());
    }
    QDialog* screen = source.screen(m_ignored, m_lot, m_project, m_corrections, m_session);
    ModalDriver driver(10000);
    // The screen judges the readings in the order they come: a box for a
    // damaged one would come before the good code's question.
    expectScreen(driver, source, [&](QWidget*) {
        // Runs for the scanner and Bluetooth, which get the same three codes in the same order as
        // the queue above.
        deliverRaw(wrongKey);
        deliverRaw(shortCode);
        source.send(TestDisc().plain());
    });
    QString firstBox;
    driver.expect("myMessageBox", [&firstBox](QWidget* box) {
        firstBox = ModalDriver::texts(box).join(' ');
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QCOMPARE(screen->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // One box is expected in all. If a damaged code had raised it, the text kept here would lack
    // the question mark of the good code's question.
    QVERIFY2(firstBox.contains("?"), qPrintable(firstBox));
}

void TestDiscCodeScreens::beeperFollowsTheVolume()
{
    // The two words differ in the last byte alone: 1 switches the beeper on, 0 switches it off.
    const quint32 on = spiWord(0x00, 0x0F, 0x00, 0x01);
    const quint32 off = spiWord(0x00, 0x0F, 0x00, 0x00);
    for (int volume : {1, 0}) {
        Source source{QStringLiteral("engine"), m_bench.get()};
        QVERIFY(source.prepare());
        DeviceSettingIni::Instance()->setVolume(volume);
        // Cleared after prepare(), so the words counted below come from the scan and not from
        // setting up the engine.
        m_bench->simulator.fpga()->clearLog();
        ModalDriver driver;
        expectScreen(driver, source, [](QWidget*) {});
        // The box is left unanswered until the beep is over, so the off word can't be credited to
        // the closing of the box.
        driver.expect("myMessageBox", [&](QWidget* dialog) {
            // The beeper goes off while the box is still open; silent, its
            // time passes without a word.
            if (volume == 1)
                WAIT_VERIFY(m_bench->simulator.fpga()->writtenWords().contains(off));
            else
                QVERIFY(TestWait::pastTimers(dialog, ScanBeep::kBeepMs));
            QVERIFY(ModalDriver::pressButton(dialog, QStringLiteral("是")));
        });
        QCOMPARE(run(source, TestDisc().plain(), driver), int(QDialog::Accepted));
        const QList<quint32> words = m_bench->simulator.fpga()->writtenWords();
        if (volume == 1) {
            // One beep for one code: exactly one word each way, and on before off.
            QCOMPARE(words.count(on), 1);
            QCOMPARE(words.count(off), 1);
            QVERIFY(words.indexOf(on) < words.indexOf(off));
        } else {
            QVERIFY(!words.contains(on));
            QVERIFY(!words.contains(off));
        }
        FlowBench::resetAll();
        m_bench = std::make_unique<FlowBench>();
        DeviceSettingIni::Instance()->setVersion(3);
    }
}

QTEST_MAIN(TestDiscCodeScreens)
#include "tst_disccodescreens.moc"
