// The species settings as an operator meets them: the hub and its screens,
// a new species' name checked against the species in force and the deleted
// ones, deletion into the species backup, and the factory restore.
#include "screenfixture.h"

#include "refrange/ui/screenparts.h"
#include "refrange/ui/speciesadddialog.h"
#include "refrange/ui/speciesdeldialog.h"
#include "refrange/ui/speciessetdialog.h"
#include "refrange/unitchoices.h"
#include "widgets/englishquenorpinyin.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/quenorim.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace ScreenFixture;

namespace {

// Keys as the range files hold them, in Chinese under either language. The name on a button can
// differ, so the tests take that from getSpeciesShowName().
const QString kCat = QStringLiteral("猫");
const QString kDog = QStringLiteral("狗");

// A function, not a constant: the tests switch languages, so the label has to be looked up at the
// time of the press.
QString yes()
{
    return uiText("myMessageBox", "是");
}

QString no()
{
    return uiText("myMessageBox", "否");
}

// Finds the field by its object name. findChild() gives null when no line edit bears that name,
// and the callers use the result unchecked.
QLineEdit* nameField(QWidget* screen)
{
    return screen->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
}

// Types a name into the adding screen's field, a key a character, as a
// keyboard delivers Chinese and Latin text alike.
void typeName(QWidget* screen, const QString& name)
{
    // The events carry key code 0 and only a text, which is enough for QLineEdit to insert it.
    // sendEvent() delivers at once, so the field can be compared right after the loop.
    QLineEdit* field = nameField(screen);
    field->clear();
    for (const QChar c : name) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
    // A mismatch is recorded as a failure but returns from this helper only; the calling handler
    // goes on.
    QCOMPARE(field->text(), name);
}

// True when a message box shows `text`.
bool says(QWidget* box, const QString& text)
{
    // Compares whole texts: a list's contains() does not look inside its entries, so a message
    // with more words around `text` does not count.
    return ModalDriver::texts(box).contains(text);
}

QString userFile()
{
    return Installation::file(RangeFiles::kUserFile);
}

QString factoryFile()
{
    return Installation::file(RangeFiles::kFactoryFile);
}

// What the operator saw of each busy overlay when it was first painted,
// and whether the hub's back button was on screen then.
class WaitWatch : public QObject
{
public:
    // Filtering on the application rather than on a widget catches overlays that do not exist yet
    // when the watch is set up. QObject takes the filter off again when the watch is destroyed.
    explicit WaitWatch(QWidget* hub) : m_hub(hub) { qApp->installEventFilter(this); }
    QStringList lines;
    QList<bool> backShown;

protected:
    // Runs before the watched object gets the event, so the hub is examined while the overlay is
    // about to be painted.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* wait = qobject_cast<PleaseWaitWidget*>(watched);
        // A widget is painted many times; remembering those already seen keeps one line for each
        // overlay, which lets restore() compare the list with a single entry.
        if (event->type() == QEvent::Paint && wait && !m_seen.contains(wait)) {
            m_seen << wait;
            lines << wait->shownLine();
            backShown << bool(ModalDriver::findButton(m_hub, uiText("SpeciesSetDialog", "返 回")));
        }
        // Returning true here would swallow the event, and the overlay would not be painted.
        return false;
    }

private:
    QWidget* m_hub;
    QList<QObject*> m_seen;
};

} // namespace

class TestSpeciesScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hubOpensItsScreens();
    void emptyNameIsAskedFor();
    void takenNamesRefused_data();
    void takenNamesRefused();
    void keyboardTypesTheName();
    void chineseComparesAsTyped();
    void deletedSpeciesComesBack_data();
    void deletedSpeciesComesBack();
    void lastSpeciesCannotBeDeleted();
    void deletionRebuildsThePages();
    void restore_data();
    void restore();
    void gallery_data();
    void gallery();

private:
    // Lives from init() to cleanup(), which Qt Test calls around each data row as well as around
    // tests without data.
    std::unique_ptr<Installation> m_install;
};

void TestSpeciesScreens::init()
{
    m_install = std::make_unique<Installation>();
    // Language 1 is the Chinese UI and 2 the English one. Setting it here undoes what the row
    // before may have chosen.
    setLanguage(1);
}

void TestSpeciesScreens::cleanup()
{
    // Released here and not by the next init(): there the assignment would build the new
    // installation before destroying the old one.
    m_install.reset();
}

// Each of the hub's four screen buttons opens its screen, whose back
// button returns to the hub.
void TestSpeciesScreens::hubOpensItsScreens()
{
    SpeciesSetDialog hub;
    // The three lists run in parallel: entry i of each belongs to the same screen. The last screen
    // writes its back label without the blank the others have.
    const QStringList screens{"SpeciesAddDialog", "SpeciesDelDialog", "RRSelectVarietyDialog",
                              "SelectCommonTypeDialog"};
    const QStringList buttons{
        uiText("SpeciesSetDialog", "增加种类"), uiText("SpeciesSetDialog", "删除种类"),
        uiText("SpeciesSetDialog", "参考范围"), uiText("SpeciesSetDialog", "常用种类")};
    const QStringList backs{
        uiText("SpeciesAddDialog", "返 回"), uiText("SpeciesDelDialog", "返 回"),
        uiText("RRSelectVarietyDialog", "返 回"), uiText("SelectCommonTypeDialog", "返回")};
    ModalDriver driver;
    driver.press("SpeciesSetDialog", buttons.first());
    for (int i = 0; i < screens.size(); ++i) {
        // `i` is captured by value because the handlers run inside hub.exec(), after the loop
        // variable is gone; the lists outlive exec() and can be captured by reference.
        driver.expect(screens.at(i), [&, i](QWidget* screen) {
            QVERIFY(ModalDriver::pressButton(screen, backs.at(i)));
            // Leaving one screen leads to the next: after screen 0 the button at index 1 is
            // pressed. For i = 3 the test 4 < 4 fails, so the hub's own back button is pressed and
            // exec() returns.
            pressLater(&hub, i + 1 < buttons.size() ? buttons.at(i + 1)
                                                    : uiText("SpeciesSetDialog", "返 回"));
        });
    }
    hub.exec();
    // A return from exec() does not prove that the expected windows came up. waitDone() does, and
    // what the driver noted becomes the failure message.
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
}

void TestSpeciesScreens::emptyNameIsAskedFor()
{
    SpeciesAddDialog screen;
    QStringList message;
    ModalDriver driver;
    driver
        .expect("SpeciesAddDialog",
                [&](QWidget* shown) {
                    QVERIFY(
                        ModalDriver::pressButton(shown, uiText("SpeciesAddDialog", "下 一 步")));
                })
        .expect("myMessageBox", [&](QWidget* box) {
            // The texts are copied while the box is open, because they are compared only after
            // exec() has returned.
            message = ModalDriver::texts(box);
            QVERIFY(ModalDriver::pressButton(box, yes()));
            pressLater(&screen, uiText("SpeciesAddDialog", "返 回"));
        });
    screen.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(message.contains(uiText("SpeciesAddDialog", "请输入新增种类名称")),
             qPrintable(message.join('|')));
}

void TestSpeciesScreens::takenNamesRefused_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refused");

    // `refused` is the name the message must quote, not the text typed: in English the comparison
    // ignores case, so "Cat", "CAT" and "cat" are all answered with "cat".
    QTest::newRow("English Cat") << 2 << "Cat"
                                 << "cat";
    QTest::newRow("English CAT") << 2 << "CAT"
                                 << "cat";
    QTest::newRow("English cat") << 2 << "cat"
                                 << "cat";
    // The key itself: accepting it would replace the cat's ranges by an empty table.
    QTest::newRow("English key of the cat") << 2 << kCat << kCat;
    QTest::newRow("English Ox") << 2 << "OX"
                                << "ox";
    QTest::newRow("Chinese key of the cat") << 1 << kCat << kCat;
    // No built-in species: the test itself stores "Lizard" before it opens the screen.
    QTest::newRow("Chinese added species") << 1 << "Lizard"
                                           << "Lizard";
}

// A taken name is refused with its message; the field keeps the text and
// nothing is opened or stored.
void TestSpeciesScreens::takenNamesRefused()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, refused);
    setLanguage(language);
    ReferenceRangeInterface::RangeMap empty;
    // The result is ignored because no Lizard exists yet. The lookup then fails but fills the map
    // with the unit map, whose ranges are zero, and that is what the new species is stored with.
    Installation::store()->getReferenceRange("Lizard", "male", "adult", empty);
    QVERIFY(Installation::store()->setReferenceRange("Lizard", "male", "adult", empty));
    // Read after the Lizard was stored, so that a later difference can only come from the screen.
    const QByteArray before = TestRoot::readFile(userFile());

    SpeciesAddDialog screen;
    QStringList message;
    ModalDriver driver;
    driver
        .expect("SpeciesAddDialog",
                [&](QWidget* shown) {
                    typeName(shown, typed);
                    QVERIFY(
                        ModalDriver::pressButton(shown, uiText("SpeciesAddDialog", "下 一 步")));
                })
        .expect("myMessageBox", [&](QWidget* box) {
            message = ModalDriver::texts(box);
            QVERIFY(ModalDriver::pressButton(box, yes()));
            pressLater(&screen, uiText("SpeciesAddDialog", "返 回"));
        });
    screen.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(message.contains(uiText("SpeciesAddDialog", "已有'%1'种类").arg(refused)),
             qPrintable(message.join('|')));
    // The dialog is a local object and exec() only hides it, so its field can still be read here.
    QCOMPARE(nameField(&screen)->text(), typed);
    QCOMPARE(TestRoot::readFile(userFile()), before);
}

// The Latin keyboard of the English UI puts the typed name into the field.
void TestSpeciesScreens::keyboardTypesTheName()
{
    setLanguage(2);
    SpeciesAddDialog screen;
    screen.show();
    // The taps below need a window that is really on screen; show() alone only asks for one.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    tapField(nameField(&screen));
    auto* im = qobject_cast<QuenorIM*>(InputPanelRouter::inputContext(nameField(&screen)));
    // Both casts yield null if the English UI brings up another input method or keyboard. The
    // checks then end the test before the pointers are used.
    QVERIFY(im);
    auto* keyboard = qobject_cast<EnglishQuenorPinyin*>(im->keyboard());
    QVERIFY(keyboard && keyboard->isVisible());
    // Shift comes once, then the keys are looked for as "C", "a" and "t". The test therefore also
    // expects the capitals to last for one letter only.
    ModalDriver::tap(keyboard->key(EnglishQuenorPinyin::KeyShift), QPoint(5, 5));
    QVERIFY(ModalDriver::pressButton(keyboard, QStringLiteral("C")));
    QVERIFY(ModalDriver::pressButton(keyboard, QStringLiteral("a")));
    QVERIFY(ModalDriver::pressButton(keyboard, QStringLiteral("t")));
    // The field is compared only after the confirm key, which ends the input.
    ModalDriver::tap(keyboard->key(EnglishQuenorPinyin::KeyConfirm), QPoint(5, 5));
    QCOMPARE(nameField(&screen)->text(), QStringLiteral("Cat"));
}

// The Chinese UI compares the name as typed: "Cat" is new beside an added
// "cat", and the age-group chooser opens for it; back there, the field is
// emptied for the next name and nothing was stored.
void TestSpeciesScreens::chineseComparesAsTyped()
{
    ReferenceRangeInterface::RangeMap empty;
    // As there is no species "cat" under this Latin key, the map comes back as the unit map; the
    // built-in cat has the Chinese key.
    Installation::store()->getReferenceRange("cat", "male", "adult", empty);
    QVERIFY(Installation::store()->setReferenceRange("cat", "male", "adult", empty));
    const QByteArray before = TestRoot::readFile(userFile());

    SpeciesAddDialog screen;
    ModalDriver driver;
    driver
        .expect("SpeciesAddDialog",
                [&](QWidget* shown) {
                    typeName(shown, "Cat");
                    QVERIFY(
                        ModalDriver::pressButton(shown, uiText("SpeciesAddDialog", "下 一 步")));
                })
        .expect("RRSelectAgeDialog", [&](QWidget* age) {
            // The name must still be in the field while the chooser is open; it may be cleared
            // only on the way back, which is checked after exec().
            QCOMPARE(nameField(&screen)->text(), QStringLiteral("Cat"));
            QVERIFY(ModalDriver::pressButton(age, uiText("RRSelectAgeDialog", "返 回")));
            pressLater(&screen, uiText("SpeciesAddDialog", "返 回"));
        });
    screen.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(nameField(&screen)->text(), QString());
    QCOMPARE(TestRoot::readFile(userFile()), before);
}

void TestSpeciesScreens::deletedSpeciesComesBack_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");

    // `key` is the name the species is stored under. "Cat" typed in English ends up as "cat",
    // while a typed Chinese key stays as it is.
    QTest::newRow("English Cat") << 2 << "Cat"
                                 << "cat";
    QTest::newRow("English key") << 2 << kCat << kCat;
    QTest::newRow("Chinese") << 1 << kCat << kCat;
}

// The cat is deleted under SI units, the unit system then changes to the
// conventional units; a new species of the cat's name opens the editor on
// the deleted cat's ranges in the units now in force, and its save creates
// the species under the name used.
void TestSpeciesScreens::deletedSpeciesComesBack()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    setLanguage(language);
    // Taken after setLanguage(), since both the button and the question show the name in the
    // language in force.
    const QString catName = ReferenceRangeInterface::getSpeciesShowName(kCat);

    SpeciesDelDialog deletion;
    ModalDriver deleting;
    deleting.press("SpeciesDelDialog", catName).expect("myMessageBox", [&](QWidget* box) {
        QVERIFY(says(box, uiText("SpeciesDelDialog", "确定删除'%1'种类").arg(catName)));
        QVERIFY(ModalDriver::pressButton(box, yes()));
        pressLater(&deletion, uiText("SpeciesDelDialog", "返 回"));
    });
    deletion.exec();
    QVERIFY2(deleting.waitDone(), qPrintable(deleting.failures().join('\n')));
    QVERIFY(!Installation::store()->userRanges().contains(kCat));
    // System 0 is the conventional one. Changing it after the deletion leaves the backup in SI
    // units, so the ranges offered later have to be converted.
    UnitChoices::storeUnitSystem(0);

    SpeciesAddDialog screen;
    // The add screen owns the chooser's lifetime, not this test; a QPointer turns null instead of
    // dangling if the chooser is destroyed first.
    QPointer<QWidget> age;
    QStringList shown;
    ModalDriver driver;
    // The busy overlay is not a step of this dialogue, so the driver is told to pass over it.
    driver.ignore(QStringLiteral("PleaseWaitWidget"))
        .expect("SpeciesAddDialog",
                [&](QWidget* add) {
                    typeName(add, typed);
                    QVERIFY(ModalDriver::pressButton(add, uiText("SpeciesAddDialog", "下 一 步")));
                })
        .expect("RRSelectAgeDialog",
                [&](QWidget* ages) {
                    age = ages;
                    QVERIFY(ModalDriver::pressButton(ages, uiText("RRSelectAgeDialog", "成  年")));
                })
        .expect(
            "RRSetDialog",
            [&](QWidget* editor) {
                // Collects the first table row of the page shown: y() is relative to the parent,
                // so the widgets at 0 are the topmost ones. Labels and line edits are both read,
                // as the row mixes fixed text and editable limits.
                for (QWidget* w : editor->findChild<QStackedWidget*>()
                                      ->currentWidget()
                                      ->findChildren<QWidget*>()) {
                    if (w->y() == 0 && (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w)))
                        shown << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                           : qobject_cast<QLineEdit*>(w)->text());
                }
                QVERIFY(ModalDriver::pressButton(editor, uiText("RRSetDialog", "保 存")));
            })
        .expect("myMessageBox", [&](QWidget* box) {
            QVERIFY(ModalDriver::pressButton(box, yes()));
            // The windows are nested, so they close from the inside out: the chooser first, and
            // only in the follow-up the add screen that opened it.
            pressLater(age, uiText("RRSelectAgeDialog", "返 回"),
                       [&] { pressLater(&screen, uiText("SpeciesAddDialog", "返 回")); });
        });
    screen.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // The cat's adult albumin, 22 to 45 g/L when it was deleted.
    std::sort(shown.begin(), shown.end());
    // Albumin goes from g/L to g/dL by a factor of 10: 22 becomes 2.2 and 45 becomes 4.5. Sorting
    // makes the result independent of the order in which the widgets were found; digits come
    // before capitals, and those before small letters.
    QCOMPARE(shown, QStringList({"2.2", "4.5", "ALB", "g/dL"}));
    QCOMPARE(jsonValue(userFile(), {key, "male", "adult", "ALB"}),
             QStringLiteral("['g/dL', 2.2, 4.5]"));
    // Only the adult group was edited and saved, yet creating a species writes that table for the
    // other sexes too.
    QCOMPARE(jsonValue(userFile(), {key, "neuter", "adult", "ALB"}),
             QStringLiteral("['g/dL', 2.2, 4.5]"));
    // The young group was not opened, so it holds zeros in the new unit and not the deleted cat's
    // young ranges.
    QCOMPARE(jsonValue(userFile(), {key, "male", "young", "ALB"}),
             QStringLiteral("['g/dL', 0.0, 0.0]"));
}

// With one species left its button refuses, and confirming closes the screen.
void TestSpeciesScreens::lastSpeciesCannotBeDeleted()
{
    QStringList species = Installation::store()->getSpecies();
    // takeFirst() shortens the local list together with the store, so afterwards `species` names
    // exactly the one that is left.
    while (species.size() > 1)
        QVERIFY(Installation::store()->delSpecies(species.takeFirst()));

    SpeciesDelDialog screen;
    QStringList message;
    ModalDriver driver;
    driver.press("SpeciesDelDialog", ReferenceRangeInterface::getSpeciesShowName(species.first()))
        .expect("myMessageBox", [&](QWidget* box) {
            message = ModalDriver::texts(box);
            QVERIFY(ModalDriver::pressButton(box, yes()));
        });
    screen.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(message.contains(uiText("SpeciesDelDialog", "只有一种种类，不能删除")),
             qPrintable(message.join('|')));
    // No step presses the back button. That exec() returned at all means the screen closed itself
    // after the box.
    QVERIFY(screen.isHidden());
    QCOMPARE(Installation::store()->getSpecies(), species);
}

// A deletion from the second page: declining keeps everything; confirming
// moves the species into the backup and rebuilds the pages from the first
// one, while the pressed button outlives its own click.
void TestSpeciesScreens::deletionRebuildsThePages()
{
    SpeciesDelDialog screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const QString down = uiText("SpeciesDelDialog", "下 一 页");
    const QStringList species = Installation::store()->getSpecies();
    const QString pig = ReferenceRangeInterface::getSpeciesShowName(QStringLiteral("猪"));

    // Declining comes first because it must leave everything as it was; the second round then
    // starts from the same state and confirms.
    for (const QString& answer : {no(), yes()}) {
        screen.repaint();
        QVERIFY(ModalDriver::pressButton(&screen, down));
        // The QPointer shows when the button object is destroyed, which a search by label cannot
        // tell from a hidden or replaced one.
        QPointer<VXLPushButton> pressed = ModalDriver::findButton(&screen, pig);
        QVERIFY(pressed);
        ModalDriver driver;
        // The answer has to be lined up before the click, because that click is what brings up the
        // box.
        driver.press("myMessageBox", answer);
        ModalDriver::pressButton(&screen, pig);
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        if (answer == no()) {
            QCOMPARE(Installation::store()->getSpecies(), species);
            QVERIFY(ModalDriver::findButton(&screen, pig));
            // Returns to the first page, since the next round begins by paging down.
            QVERIFY(ModalDriver::pressButton(&screen, uiText("SpeciesDelDialog", "上 一 页")));
            continue;
        }
        // The deletion runs inside this button's own click. Destroying it there would leave Qt
        // working on a dead object once the handler returns.
        QVERIFY(pressed);
        QVERIFY(!ModalDriver::findButton(&screen, pig));
        // QTRY_VERIFY keeps the event loop running while it waits, which gives a deferred deletion
        // the chance to take place.
        QTRY_VERIFY(!pressed);
    }
    QCOMPARE(Installation::store()->getbackupSpeciesList(), QStringList{"猪"});
    screen.repaint();
    QCOMPARE(buttonsOf(&screen, ScreenParts::kButton).size(), 6);
    // No way back but a way on: the screen shows the first page again, although the deletion was
    // made on the second.
    QVERIFY(!ModalDriver::findButton(&screen, uiText("SpeciesDelDialog", "上 一 页")));
    QVERIFY(ModalDriver::findButton(&screen, down));
}

void TestSpeciesScreens::restore_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("factoryPresent");
    // Holds the source text, translated in the test. Empty means that no second box may follow the
    // question.
    QTest::addColumn<QString>("result");

    QTest::newRow("confirmed") << "是" << true << "恢复成功";
    QTest::newRow("declined") << "否" << true << QString();
    QTest::newRow("no factory file") << "是" << false << "恢复失败";
}

// The restore asks first; while it runs "恢复中" is shown and the back
// button is gone until the result has been acknowledged. Afterwards the
// user file holds the factory ranges and the species backup is gone.
void TestSpeciesScreens::restore()
{
    QFETCH(QString, answer);
    QFETCH(bool, factoryPresent);
    QFETCH(QString, result);
    // Makes the user file differ from the factory file and puts an entry into the backup;
    // otherwise a restore that did nothing could pass.
    QVERIFY(Installation::store()->delSpecies(kDog));
    const QByteArray before = TestRoot::readFile(userFile());
    // Removed after the store has loaded, so the failure arises in the restore and not at the
    // start.
    if (!factoryPresent)
        QVERIFY(QFile::remove(factoryFile()));

    SpeciesSetDialog hub;
    WaitWatch watch(&hub);
    QStringList question;
    QStringList outcome;
    // Starts as true so that the check below fails if the handler of the second box never runs.
    bool backShownWithOutcome = true;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"))
        .press("SpeciesSetDialog", uiText("SpeciesSetDialog", "恢复出厂值"))
        .expect("myMessageBox", [&](QWidget* box) {
            question = ModalDriver::texts(box);
            // `answer` is a source text, so it goes through uiText() as yes() and no() do. The
            // temporary byte array lives until the call is over.
            QVERIFY(
                ModalDriver::pressButton(box, uiText("myMessageBox", answer.toUtf8().constData())));
            // After a refusal no other window follows, so this handler has to close the hub itself
            // or exec() would not return.
            if (result.isEmpty())
                pressLater(&hub, uiText("SpeciesSetDialog", "返 回"));
        });
    // Question and outcome are boxes of the same class, told apart only by the order in which they
    // are expected.
    if (!result.isEmpty()) {
        driver.expect("myMessageBox", [&](QWidget* box) {
            outcome = ModalDriver::texts(box);
            backShownWithOutcome =
                bool(ModalDriver::findButton(&hub, uiText("SpeciesSetDialog", "返 回")));
            QVERIFY(ModalDriver::pressButton(box, yes()));
            pressLater(&hub, uiText("SpeciesSetDialog", "返 回"));
        });
    }
    hub.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(question.contains(uiText("SpeciesSetDialog", "恢复出厂设置将重置所有种类")),
             qPrintable(question.join('|')));
    // A declined restore must not even flash the overlay, and the file must be the same byte for
    // byte.
    if (result.isEmpty()) {
        QVERIFY(watch.lines.isEmpty());
        QCOMPARE(TestRoot::readFile(userFile()), before);
        return;
    }
    // Comparing whole lists also proves that the overlay came up exactly once.
    QCOMPARE(watch.lines, QStringList{uiText("SpeciesSetDialog", "恢复中") + "..."});
    QCOMPARE(watch.backShown, QList<bool>{false});
    QVERIFY(!backShownWithOutcome);
    QVERIFY2(outcome.contains(uiText("SpeciesSetDialog", result.toUtf8().constData())),
             qPrintable(outcome.join('|')));
    if (factoryPresent) {
        // Python parses both files, so the comparison covers their content and not the spacing or
        // key order, and does not rest on the project's own JSON code.
        QCOMPARE(python("import json,sys\n"
                        "print(json.load(open(sys.argv[1]))==json.load(open(sys.argv[2])))",
                        {userFile(), factoryFile()}),
                 QStringLiteral("True"));
        QVERIFY(Installation::store()->userRanges().contains(kDog));
        // Compared as empty rather than as missing, because reloading the ranges opens the backup
        // file again.
        QCOMPARE(TestRoot::readFile(Installation::file(RangeFiles::kBackupFile)), QByteArray());
    } else {
        QCOMPARE(TestRoot::readFile(userFile()), before);
    }
}

void TestSpeciesScreens::gallery_data()
{
    // Supplies the columns `language` and `suffix` that gallery() fetches.
    galleryLanguages();
}

void TestSpeciesScreens::gallery()
{
    QFETCH(int, language);
    QFETCH(QString, suffix);
    setLanguage(language);
    SpeciesSetDialog hub;
    toGallery(&hub, "SpeciesSetDialog_hub", suffix);
    SpeciesAddDialog add;
    nameField(&add)->setText(language == 1 ? QStringLiteral("仓鼠") : QStringLiteral("hamster"));
    toGallery(&add, "SpeciesAddDialog_name", suffix);
    SpeciesDelDialog deletion;
    toGallery(&deletion, "SpeciesDelDialog_page1", suffix);
    // The second page exists on screen only after this press, so the order of the two calls around
    // it matters.
    QVERIFY(ModalDriver::pressButton(&deletion, uiText("SpeciesDelDialog", "下 一 页")));
    toGallery(&deletion, "SpeciesDelDialog_page2", suffix);
}

// Widgets need a QApplication, which this macro creates; the store's tests do without one.
QTEST_MAIN(TestSpeciesScreens)
#include "tst_speciesscreens.moc"
