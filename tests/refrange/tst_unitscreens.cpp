// The unit screens as an operator meets them: an option press only marks
// the choice; closing stores it and converts the factory ranges, then the
// user ranges. Settings are read back with configparser, the range files
// with Python's json.
#include "screenfixture.h"

#include "refrange/ui/allunitsetdialog.h"
#include "refrange/ui/bunsetdialog.h"
#include "refrange/ui/screenparts.h"
#include "refrange/ui/singleunitsetdialog.h"
#include "refrange/ui/specialunitsetdialog.h"
#include "refrange/ui/unitsetdialog.h"

#include <QtTest>

#include <memory>

using namespace ScreenFixture;

namespace {

const QString kDog = QStringLiteral("狗");
// The caption of one button, line break included. It has to match the button on the single-item
// screen, as the hub test finds it by this text.
const QString kEnzymes = QStringLiteral("ALP ALT AMY AST\nCK GGT LPS LDH");

QString userFile()
{
    return Installation::file(RangeFiles::kUserFile);
}

QString factoryFile()
{
    return Installation::file(RangeFiles::kFactoryFile);
}

// The screen's class name is passed along because the caption is looked up per screen: the same
// source text can have its own translation in another one.
QString back(const char* screen)
{
    return uiText(screen, "返 回");
}

// The captions of the options shown chosen.
QStringList chosen(QWidget* screen)
{
    return captions(buttonsOf(screen, ScreenParts::kOptionChosen));
}

// The captions of the options shown, chosen or not, in screen order.
QStringList options(QWidget* screen)
{
    // A chosen option has another style than the rest, so the two kinds are gathered separately.
    // Without the sort the chosen one would come last wherever it stands.
    QList<VXLPushButton*> shown = buttonsOf(screen, ScreenParts::kOption);
    shown += buttonsOf(screen, ScreenParts::kOptionChosen);
    std::sort(shown.begin(), shown.end(), [](VXLPushButton* a, VXLPushButton* b) {
        // Top to bottom, then left to right: a button at y 10 comes before one at y 50, and on the
        // same y the smaller x comes first.
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    return captions(shown);
}

// Shows a screen, presses its options in turn and closes it with its back button.
void pressAndClose(QDialog* screen, const QStringList& presses, const QString& backCaption)
{
    // Shown with show() and not exec(), so control comes back and the presses can follow one
    // another in plain order.
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    for (const QString& caption : presses)
        QVERIFY2(ModalDriver::pressButton(screen, caption), qPrintable(caption));
    QVERIFY(ModalDriver::pressButton(screen, backCaption));
    QVERIFY(screen->isHidden());
}

// The dog's adult entry of an analyte in a range file, male or female.
QString dogEntry(const QString& file, const QString& analyte,
                 const QString& sex = QStringLiteral("male"))
{
    // The entry comes back as Python prints the list, so the expected texts tell whole numbers
    // from floats: 25 and 25.0 are different results, which shows whether a value went through a
    // conversion.
    return jsonValue(file, {kDog, sex, "adult", analyte});
}

} // namespace

class TestUnitScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hubLeadsToEveryUnitScreen();
    void unitSystem_data();
    void unitSystem();
    void unitSystemOtherValueIsSI();
    void enzymes_data();
    void enzymes();
    void uricAcid_data();
    void uricAcid();
    void ureaNameStoredOnEveryClose_data();
    void ureaNameStoredOnEveryClose();
    void escapeClosesAsBackDoes_data();
    void escapeClosesAsBackDoes();
    void gallery_data();
    void gallery();

private:
    // Held by pointer so that init() can build a new one and cleanup() can drop it between rows.
    std::unique_ptr<Installation> m_install;
};

// Qt Test calls this before each test function and again before each data row, so a row starts
// from fresh files and settings and doesn't depend on the rows before it.
void TestUnitScreens::init()
{
    m_install = std::make_unique<Installation>();
    // The tests look for captions in this language; the gallery sets its own afterwards.
    setLanguage(2);
}

// Runs after a failed row as well, so the installation of that row doesn't outlive it.
void TestUnitScreens::cleanup()
{
    m_install.reset();
}

// The hub of a non-Chinese UI: all analytes lead to the unit system, the
// special analytes to the enzymes and uric acid.
void TestUnitScreens::hubLeadsToEveryUnitScreen()
{
    const QList<qint64> settingsBefore = modified({settingsFile()});
    const QByteArray factoryBefore = TestRoot::readFile(factoryFile());
    const QByteArray userBefore = TestRoot::readFile(userFile());
    UnitSetDialog hub;
    QStringList enzymeOptions;
    QStringList uricAcidOptions;
    // The whole walk is queued before hub.exec(), because exec() blocks until the hub closes. The
    // steps then run from its event loop, in the order given here.
    ModalDriver driver;
    driver.press("UnitSetDialog", uiText("UnitSetDialog", "所有项目"))
        .expect(
            "AllUnitSetDialog",
            [&](QWidget* screen) {
                QCOMPARE(options(screen), QStringList({uiText("AllUnitSetDialog", "英式单位"),
                                                       uiText("AllUnitSetDialog", "国际单位")}));
                QVERIFY(ModalDriver::pressButton(screen, back("AllUnitSetDialog")));
                // The next press is put off by 50 ms so that it comes from the event loop after
                // this callback has returned, not from inside it while the closed screen is still
                // being handled.
                QTimer::singleShot(50, &hub, [&] {
                    QVERIFY(ModalDriver::pressButton(&hub, uiText("UnitSetDialog", "特殊项目")));
                });
            })
        .press("SingleUnitSetDialog", kEnzymes)
        .expect("SpecialUnitSetDialog",
                [&](QWidget* screen) {
                    enzymeOptions = options(screen);
                    QVERIFY(ModalDriver::pressButton(screen, back("SpecialUnitSetDialog")));
                    // The option screen's parent is the single-item screen, which stays open for
                    // the uric-acid press. The pointer is captured by value since this local is
                    // gone when the timer fires; the hub can be captured by reference, as it lives
                    // until exec() returns.
                    QWidget* single = screen->parentWidget();
                    QTimer::singleShot(50, single, [single] {
                        QVERIFY(ModalDriver::pressButton(single, QStringLiteral("UA")));
                    });
                })
        .expect("SpecialUnitSetDialog", [&](QWidget* screen) {
            uricAcidOptions = options(screen);
            QVERIFY(ModalDriver::pressButton(screen, back("SpecialUnitSetDialog")));
            QWidget* single = screen->parentWidget();
            // The way back out: the option screen is closed above, then the single-item screen,
            // and 50 ms later the hub. That last press is what lets hub.exec() return.
            QTimer::singleShot(50, single, [&, single] {
                QVERIFY(ModalDriver::pressButton(single, back("SingleUnitSetDialog")));
                QTimer::singleShot(50, &hub, [&] {
                    QVERIFY(ModalDriver::pressButton(&hub, back("UnitSetDialog")));
                });
            });
        });
    hub.exec();
    // Checks made inside the callbacks run outside the test's own flow, so the driver is asked
    // here whether its steps were done and what failed.
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // Compared after the walk, from lists filled in the callbacks; a screen that never came up
    // would leave its list empty and fail here.
    QCOMPARE(enzymeOptions, QStringList({"U/L", "μkat/L"}));
    QCOMPARE(uricAcidOptions, QStringList({"μmol/L", "mg/dL", "mmol/L"}));
    // Closing the option screens unchanged stored no setting. The uric-acid
    // screen opened while uric acid follows the unit system converts from
    // the unit in force to itself: the files are written again unchanged.
    QCOMPARE(modified({settingsFile()}), settingsBefore);
    QCOMPARE(TestRoot::readFile(factoryFile()), factoryBefore);
    QCOMPARE(TestRoot::readFile(userFile()), userBefore);
}

void TestUnitScreens::unitSystem_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("albumin");
    QTest::addColumn<QString>("factoryAlbumin");

    // The user range is saved by the test as whole numbers, the factory range holds floats.
    // Unconverted rows must keep both spellings as they are.
    const QString si = "['g/L', 25, 48]";
    const QString factorySi = "['g/L', 22.0, 44.0]";
    // From g/L to g/dL is a division by ten: 25 and 48 become 2.5 and 4.8, the factory's 22.0 and
    // 44.0 become 2.2 and 4.4.
    QTest::newRow("conventional") << QStringList{"英式单位"} << "0"
                                  << "['g/dL', 2.5, 4.8]"
                                  << "['g/dL', 2.2, 4.4]";
    QTest::newRow("closed unchanged") << QStringList{} << "1" << si << factorySi;
    QTest::newRow("SI again") << QStringList{"国际单位"} << "1" << si << factorySi;
    // Two presses that cancel out. Since a press only marks, the choice at closing equals the one
    // at opening and no file may be touched; converting on each press would rewrite them twice.
    QTest::newRow("there and back")
        << QStringList{"英式单位", "国际单位"} << "1" << si << factorySi;
}

// Under SI the screen marks "国际单位"; choosing the conventional units
// stores unit/unittype 0, converts the factory file, then the user file.
// Closing without a change writes nothing.
void TestUnitScreens::unitSystem()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, stored);
    QFETCH(QString, albumin);
    QFETCH(QString, factoryAlbumin);
    ReferenceRangeInterface::RangeMap table;
    Installation::store()->getReferenceRange(kDog, "male", "adult", table);
    // A range unlike the factory's, so that a mix-up of the two files shows in the numbers: the
    // male entry is read from the user file, the female one from the factory file.
    table.insert("ALB", QVariantList{"g/L", 25, 48});
    QVERIFY(Installation::store()->setReferenceRange(kDog, "male", "adult", table));
    // Taken after the save above, so that its write isn't counted as the screen's. The order
    // matters below: factory file, user file, settings.
    const QList<qint64> before = modified({factoryFile(), userFile(), settingsFile()});

    AllUnitSetDialog screen;
    QCOMPARE(chosen(&screen), QStringList{uiText("AllUnitSetDialog", "国际单位")});
    QStringList shownPresses;
    // The rows hold the source captions; the buttons show them translated, so each is looked up
    // before it can be pressed.
    for (const QString& press : presses)
        shownPresses << uiText("AllUnitSetDialog", press.toUtf8().constData());
    pressAndClose(&screen, shownPresses, back("AllUnitSetDialog"));

    QCOMPARE(setting("unit", "unittype"), stored);
    QCOMPARE(dogEntry(userFile(), "ALB"), albumin);
    QCOMPARE(dogEntry(factoryFile(), "ALB", "female"), factoryAlbumin);
    const QList<qint64> after = modified({factoryFile(), userFile(), settingsFile()});
    if (stored == QLatin1String("1")) {
        // With SI kept, all three modification times must stand still, the settings file's too.
        QCOMPARE(after, before);
    } else {
        QVERIFY(after.at(0) > before.at(0));
        // Equal times are allowed, since two writes close together can get the same time stamp.
        QVERIFY2(after.at(0) <= after.at(1), "the factory file is converted first");
        // The file was checked above; these ask the running program's own objects, which must
        // follow the change without a restart.
        QCOMPARE(DeviceSettingIni::Instance()->getUnittype(), 0);
        QCOMPARE(Installation::store()->getUnit("ALB"), QStringLiteral("g/dL"));
    }
}

// A stored unit system other than 0 and 1 (a hand-edited settings file) is
// SI for the screen as for the ranges: SI shows chosen, and choosing it
// converts nothing (the SI factors applied to SI ranges would multiply
// albumin by ten).
void TestUnitScreens::unitSystemOtherValueIsSI()
{
    // Stored directly, as no option of the screen gives this value.
    QVERIFY(DeviceSettingIni::Instance()->setUnittype(2));
    const QString before = dogEntry(userFile(), "ALB");
    const QList<qint64> modifiedBefore = modified({factoryFile(), userFile()});

    AllUnitSetDialog screen;
    const QString si = uiText("AllUnitSetDialog", "国际单位");
    QCOMPARE(chosen(&screen), QStringList{si});
    // Presses the option that is already marked. Comparing the raw value 2 with the 1 that stands
    // for SI would take this for a change and convert.
    pressAndClose(&screen, {si}, back("AllUnitSetDialog"));

    QCOMPARE(dogEntry(userFile(), "ALB"), before);
    QCOMPARE(modified({factoryFile(), userFile()}), modifiedBefore);
}

void TestUnitScreens::enzymes_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("alt");

    // One μkat/L is 60 U/L: 10 / 60 = 0.1667 gives 0.17 and 140 / 60 = 2.333 gives 2.33, rounded
    // to two decimals.
    QTest::newRow("to ukat/L") << QStringList{"μkat/L"} << "1"
                               << "['μkat/L', 0.17, 2.33]";
    // The pressed options end where they began, so the entry keeps its whole numbers 10 and 140.
    QTest::newRow("and back before closing") << QStringList{"μkat/L", "U/L"} << "0"
                                             << "['U/L', 10, 140]";
}

void TestUnitScreens::enzymes()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, stored);
    QFETCH(QString, alt);

    const QList<qint64> before = modified({settingsFile(), factoryFile(), userFile()});
    SpecialUnitSetDialog screen(SpecialUnitSetDialog::Enzymes);
    QCOMPARE(chosen(&screen), QStringList{"U/L"});
    pressAndClose(&screen, presses, back("SpecialUnitSetDialog"));
    QCOMPARE(setting("unit", "enzymes"), stored);
    // For the row that ends in U/L the values alone wouldn't show a needless rewrite; the
    // modification times do.
    if (stored == QLatin1String("0"))
        QCOMPARE(modified({settingsFile(), factoryFile(), userFile()}), before);
    QCOMPARE(dogEntry(userFile(), "ALT"), alt);
    // The dog's ALT is the same in both files of a fresh installation, so one expected text serves
    // for both.
    QCOMPARE(dogEntry(factoryFile(), "ALT"), alt);
}

void TestUnitScreens::uricAcid_data()
{
    QTest::addColumn<int>("uricAcid");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("rewritten");

    // The dog's uric acid is 0 to 60 umol/L in the default SI files.
    QTest::newRow("none chosen, mg/dL") << 0 << QStringList{} << "mg/dL"
                                        << "2"
                                        << "['mg/dL', 0.0, 1.01]" << true;
    // The setting goes from 0 to 1, yet the unit system already gave umol/L. The choice is stored
    // but the ranges stay, still as the whole numbers 0 and 60.
    QTest::newRow("none chosen, umol/L: already in force") << 0 << QStringList{} << "μmol/L"
                                                           << "1"
                                                           << "['umol/L', 0, 60]" << false;
    // 0.06 mmol/L times 1000 is 60 again, now as a float: the text 60.0 shows that a conversion
    // took place.
    QTest::newRow("mmol/L, to umol/L") << 3 << QStringList{"mmol/L"} << "μmol/L"
                                       << "1"
                                       << "['umol/L', 0.0, 60.0]" << true;
    QTest::newRow("mmol/L kept") << 3 << QStringList{"mmol/L"} << "mmol/L"
                                 << "3"
                                 << "['mmol/L', 0.0, 0.06]" << false;
}

// The uric-acid unit in force at opening decides the conversion: unit/ua,
// or the unit system's own unit while none is chosen.
void TestUnitScreens::uricAcid()
{
    QFETCH(int, uricAcid);
    QFETCH(QStringList, marked);
    QFETCH(QString, press);
    QFETCH(QString, stored);
    QFETCH(QString, entry);
    QFETCH(bool, rewritten);
    // Setting and both range files are brought to mmol/L together, so the screen opens on ranges
    // that agree with the unit in force. With the setting alone, it would convert from a unit the
    // files don't hold.
    if (uricAcid == 3) {
        QVERIFY(DeviceSettingIni::Instance()->setUA(3));
        QVERIFY(Installation::store()->updatefactoryLimit(2, 1));
        QVERIFY(Installation::store()->updateLimit(2, 1));
    }
    // Taken after the set-up, whose own conversions would otherwise count as the screen's.
    const QList<qint64> before = modified({factoryFile(), userFile()});

    SpecialUnitSetDialog screen(SpecialUnitSetDialog::UricAcid);
    QCOMPARE(chosen(&screen), marked);
    pressAndClose(&screen, {press}, back("SpecialUnitSetDialog"));
    QCOMPARE(setting("unit", "ua"), stored);
    QCOMPARE(dogEntry(userFile(), "UA"), entry);
    QCOMPARE(dogEntry(factoryFile(), "UA"), entry);
    const QList<qint64> after = modified({factoryFile(), userFile()});
    // Each file is held to the expectation by itself, so a conversion that reaches just one of the
    // two fails.
    QCOMPARE(after.at(0) != before.at(0), rewritten);
    QCOMPARE(after.at(1) != before.at(1), rewritten);
}

void TestUnitScreens::ureaNameStoredOnEveryClose_data()
{
    QTest::addColumn<int>("storedBefore");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("stored");

    // An empty press stands for closing without touching an option.
    QTest::newRow("unchanged") << 0 << QString() << "BUN"
                               << "0";
    QTest::newRow("UREA") << 0 << "UREA"
                          << "BUN"
                          << "1";
    QTest::newRow("back to BUN") << 1 << "BUN"
                                 << "UREA"
                                 << "0";
    QTest::newRow("UREA kept") << 1 << QString() << "UREA"
                               << "1";
}

void TestUnitScreens::ureaNameStoredOnEveryClose()
{
    QFETCH(int, storedBefore);
    QFETCH(QString, press);
    QFETCH(QString, marked);
    QFETCH(QString, stored);
    // The stored name has to be in place before the screen is built, as it decides which option
    // shows chosen.
    QVERIFY(DeviceSettingIni::Instance()->setBUN(storedBefore));
    const QList<qint64> before = modified({settingsFile()});

    BunSetDialog screen;
    QCOMPARE(chosen(&screen), QStringList{marked});
    // An empty press becomes an empty list; passed on as it is, it would send the helper looking
    // for a button without a caption.
    pressAndClose(&screen, press.isEmpty() ? QStringList() : QStringList{press},
                  back("BunSetDialog"));
    QCOMPARE(setting("report", "BUN"), stored);
    // Where the name stays the same the value can't prove a write, so the modification time has
    // to. The unit-system and enzyme screens are held to the opposite: unchanged, they leave the
    // settings file alone.
    QVERIFY(modified({settingsFile()}) != before);
}

void TestUnitScreens::escapeClosesAsBackDoes_data()
{
    QTest::addColumn<QString>("screenKind");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    // The first column serves twice: it picks the class to build and names the screen under which
    // the caption is looked up.
    QTest::newRow("unit system") << "AllUnitSetDialog"
                                 << "英式单位"
                                 << "unit"
                                 << "unittype"
                                 << "0";
    QTest::newRow("enzymes") << "SpecialUnitSetDialog"
                             << "μkat/L"
                             << "unit"
                             << "enzymes"
                             << "1";
    QTest::newRow("urea name") << "BunSetDialog"
                               << "UREA"
                               << "report"
                               << "BUN"
                               << "1";
}

// Leaving a unit screen with Escape stores and converts as its back button
// does; the choice is not lost.
void TestUnitScreens::escapeClosesAsBackDoes()
{
    QFETCH(QString, screenKind);
    QFETCH(QString, press);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, stored);

    // The base class is enough to show, press and close, so one body serves the three screens. A
    // kind that is neither of the first two gives the urea-name screen.
    std::unique_ptr<QDialog> screen;
    if (screenKind == QLatin1String("AllUnitSetDialog"))
        screen = std::make_unique<AllUnitSetDialog>();
    else if (screenKind == QLatin1String("SpecialUnitSetDialog"))
        screen = std::make_unique<SpecialUnitSetDialog>(SpecialUnitSetDialog::Enzymes);
    else
        screen = std::make_unique<BunSetDialog>();
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    const QString shown = uiText(qPrintable(screenKind), press.toUtf8().constData());
    QVERIFY2(ModalDriver::pressButton(screen.get(), shown), qPrintable(shown));
    // The key goes to the dialog after an option was marked but before anything was stored, so the
    // value read below can come only from closing by Escape.
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    QVERIFY(screen->isHidden());
    QCOMPARE(setting(group, key), stored);
}

void TestUnitScreens::gallery_data()
{
    galleryLanguages();
}

void TestUnitScreens::gallery()
{
    QFETCH(int, language);
    QFETCH(QString, suffix);
    // Set before the screens are built, so that they take their captions in this row's language
    // and not in the one init() set.
    setLanguage(language);
    UnitSetDialog hub;
    toGallery(&hub, "UnitSetDialog_hub", suffix);
    AllUnitSetDialog system;
    toGallery(&system, "AllUnitSetDialog_si", suffix);
    SingleUnitSetDialog single;
    toGallery(&single, "SingleUnitSetDialog_items", suffix);
    SpecialUnitSetDialog enzymes(SpecialUnitSetDialog::Enzymes);
    toGallery(&enzymes, "SpecialUnitSetDialog_enzymes", suffix);
    // Without a stored choice the uric-acid screen marks no option, as the first row of
    // uricAcid_data expects; 3 makes the picture show mmol/L chosen. It must precede the screen's
    // construction.
    QVERIFY(DeviceSettingIni::Instance()->setUA(3));
    SpecialUnitSetDialog uricAcid(SpecialUnitSetDialog::UricAcid);
    toGallery(&uricAcid, "SpecialUnitSetDialog_uricacid", suffix);
    BunSetDialog urea;
    toGallery(&urea, "BunSetDialog_bun", suffix);
}

// The screens are widgets and need the full application object that this macro sets up.
QTEST_MAIN(TestUnitScreens)
#include "tst_unitscreens.moc"
