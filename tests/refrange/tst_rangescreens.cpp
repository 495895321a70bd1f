// The range editing as an operator meets it: the species chooser and the
// deletion screen's grid of species, the age-group chooser, and the editor's
// ten pages of analytes, what it shows and what a save stores.
#include "screenfixture.h"

#include "common/numberformat.h"
#include "refrange/ui/rrselectagedialog.h"
#include "refrange/ui/rrselectvarietydialog.h"
#include "refrange/ui/rrsetdialog.h"
#include "refrange/ui/screenparts.h"
#include "refrange/ui/speciesdeldialog.h"
#include "widgets/numberinputpanel.h"

#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QValidator>
#include <QtTest>

using namespace ScreenFixture;

namespace {

// These strings are the keys under which the store and the user file hold a species, so they stay
// Chinese in either language. The text on a button comes from getSpeciesShowName instead.
const QString kDog = QStringLiteral("狗");
const QString kCat = QStringLiteral("猫");
const QString kHorse = QStringLiteral("马");

// The caption is looked up at each call rather than kept in a constant, because the tests switch
// the language while they run.
QString yes()
{
    return uiText("myMessageBox", "是");
}

// Gives null for a screen without a stacked widget. pageNames and pageFields use the result
// directly, so they need a screen that has one.
QWidget* currentPage(QWidget* screen)
{
    auto* stack = screen->findChild<QStackedWidget*>();
    return stack ? stack->currentWidget() : nullptr;
}

// The analyte names of the editor's page in view, top to bottom.
QStringList pageNames(QWidget* editor)
{
    QList<QLabel*> labels;
    for (QLabel* label : currentPage(editor)->findChildren<QLabel*>()) {
        // A row's labels share one parent, and the analyte name is told from the others only by
        // its x position. A layout change that moves the names must go through this constant, or
        // the list comes back empty.
        if (label->x() == RRSetDialog::NAMELABEL_GEOMETRY_X)
            labels << label;
    }
    // findChildren follows the order of the child objects, not the order on screen, so the labels
    // are sorted by height to read top to bottom.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList names;
    for (QLabel* label : labels)
        names << label->text();
    return names;
}

// The limit fields of the page in view: low and high of each row in turn.
// The editor makes a page's rows when it is first turned to: a check of
// every field turns every page first.
void turnEveryPage(QWidget* editor)
{
    // A failed QVERIFY in a helper marks the test as failed but returns only from the helper. The
    // calling test goes on with its next line.
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // pressButton reports false once there is no button for the next page, which is the case on
    // the last one, and that ends the loop.
    while (ModalDriver::pressButton(editor, uiText("RRSetDialog", "下 一 页")))
        editor->repaint();
}

QList<QLineEdit*> pageFields(QWidget* editor)
{
    QList<QLineEdit*> fields = currentPage(editor)->findChildren<QLineEdit*>();
    // Sorting by y and then x gives the row r its low limit at index 2r and its high limit at
    // 2r+1. On the dog's first page ALT is the third row, so its limits are fields 4 and 5, and
    // AMY's are 6 and 7. The tests pick fields by these numbers.
    std::sort(fields.begin(), fields.end(), [](QLineEdit* a, QLineEdit* b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    return fields;
}

QStringList texts(const QList<QLineEdit*>& fields)
{
    QStringList out;
    for (QLineEdit* field : fields)
        out << field->text();
    return out;
}

// Types a limit on the number panel: digits, "." on the dot key, "<" on
// the delete key, then confirms.
void typeLimit(QLineEdit* field, const QString& keys)
{
    tapField(field);
    // The cast is unchecked: the application's input context has to be a NumberInputPanelContext
    // whenever this helper runs.
    auto* context = static_cast<NumberInputPanelContext*>(InputPanelRouter::applicationContext());
    NumberInputPanel* panel = context->panel();
    QVERIFY(panel->isVisible());
    // Digits are found by the caption on the key, while the dot, delete and confirm keys are found
    // by object name. "12.34" thus becomes five taps, the third of them on pushButton_dot. A
    // character without a key of that caption fails the test and names the character.
    for (const QChar c : keys) {
        if (c == QLatin1Char('.'))
            ModalDriver::tap(panel->findChild<VXLPushButton*>(QStringLiteral("pushButton_dot")),
                             QPoint(10, 10));
        else if (c == QLatin1Char('<'))
            ModalDriver::tap(panel->findChild<VXLPushButton*>(QStringLiteral("pushButton_back")),
                             QPoint(10, 10));
        else
            QVERIFY2(ModalDriver::pressButton(panel, QString(c)), qPrintable(QString(c)));
    }
    ModalDriver::tap(panel->findChild<VXLPushButton*>(QStringLiteral("pushButton_ok")),
                     QPoint(10, 10));
    QVERIFY(!panel->isVisible());
}

QString userFile()
{
    return Installation::file(RangeFiles::kUserFile);
}

// Deletes species from the end of the picker until `count` remain.
void keepSpecies(int count)
{
    // The picker shows the species list backwards, its first button being the list's last entry,
    // so taking from the front of the list removes from the picker's end. With eleven species and
    // a count of 6, the first five entries go. A count at or above the number present deletes
    // nothing.
    QStringList species = Installation::store()->getSpecies();
    while (species.size() > count) {
        QVERIFY(Installation::store()->delSpecies(species.takeFirst()));
    }
}

} // namespace

// Qt Test calls init and cleanup around each data row, so a row may delete species, spoil files or
// switch language without touching the next. The _data slots run before init, when m_install is
// still empty, and so must not use the installation.
class TestRangeScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void speciesGrids_data();
    void speciesGrids();
    void editorPages();
    void editDogAdultThroughTheChain_data();
    void editDogAdultThroughTheChain();
    void savedLimits_data();
    void savedLimits();
    void fieldsTakeTwoDecimals_data();
    void fieldsTakeTwoDecimals();
    void amylaseLockedForCatAndDog_data();
    void amylaseLockedForCatAndDog();
    void failedSaveKeepsTheRanges();
    void saveKeepsEveryPage();
    void damagedTablesShowEmptyFields();
    void gallery_data();
    void gallery();

private:
    // Owns the installation of the row being run; null between cleanup and the next init.
    std::unique_ptr<Installation> m_install;
};

void TestRangeScreens::init()
{
    m_install = std::make_unique<Installation>();
    // Language 1 is Chinese. Setting it here undoes a switch to English made by an earlier row.
    setLanguage(1);
}

void TestRangeScreens::cleanup()
{
    // Releasing it here makes sure the old installation is gone before the next is built. Left to
    // the assignment in init, the new one would be constructed while the old one still existed.
    m_install.reset();
}

void TestRangeScreens::speciesGrids_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("lastPage");

    // The full grid: two columns at x 7 and 243, three rows 47 apart, filled left to right and
    // then downwards. For six species this first page is also the last.
    const QList<QPoint> full{{7, 0}, {243, 0}, {7, 47}, {243, 47}, {7, 94}, {243, 94}};
    for (const char* screen : {"RRSelectVarietyDialog", "SpeciesDelDialog"}) {
        const QByteArray name(screen);
        QTest::newRow(name + ": six, one page") << QString(screen) << 6 << full;
        // Seven species leave one for the second page. It sits at x 125, midway between the
        // columns (7 + 243 = 250, halved), and at y 23, half a row height rounded down.
        QTest::newRow(name + ": seven, one centred")
            << QString(screen) << 7 << QList<QPoint>{{125, 23}};
        QTest::newRow(name + ": eight, two moved down")
            << QString(screen) << 8 << QList<QPoint>{{7, 23}, {243, 23}};
        // Five entries reach into the third row, so the page keeps the normal places and only the
        // sixth stays empty.
        QTest::newRow(name + ": eleven, five in place")
            << QString(screen) << 11
            << QList<QPoint>{{7, 0}, {243, 0}, {7, 47}, {243, 47}, {7, 94}};
    }
    // With no species there is no button at all, and the list of expected positions is empty.
    QTest::newRow("RRSelectVarietyDialog: none") << "RRSelectVarietyDialog" << 0 << QList<QPoint>{};
}

// The operator pages through the grid: the first button shows the last
// entry of the species list, a short last page sits lower, and the page
// buttons follow the page.
void TestRangeScreens::speciesGrids()
{
    QFETCH(QString, screen);
    QFETCH(int, count);
    QFETCH(QList<QPoint>, lastPage);
    // The species are deleted before the dialog is made, and the list is read again afterwards, so
    // that species.last() below is the entry expected on the first button.
    keepSpecies(count);
    const QStringList species = Installation::store()->getSpecies();

    std::unique_ptr<QDialog> dialog;
    if (screen == QLatin1String("SpeciesDelDialog"))
        dialog = std::make_unique<SpeciesDelDialog>();
    else
        dialog = std::make_unique<RRSelectVarietyDialog>();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->repaint();
    // The class name serves as the translation context, so each dialog is searched for its own
    // captions.
    const QString up = uiText(qPrintable(screen), "上 一 页");
    const QString down = uiText(qPrintable(screen), "下 一 页");
    QVERIFY(!ModalDriver::findButton(dialog.get(), up));
    QCOMPARE(bool(ModalDriver::findButton(dialog.get(), down)), count > 6);

    const QList<VXLPushButton*> first = buttonsOf(dialog.get(), ScreenParts::kButton);
    QCOMPARE(first.size(), qMin(count, 6));
    // The guard is needed for the row without species: first() and last() must not be called on an
    // empty list.
    if (count > 0)
        QCOMPARE(first.first()->text(),
                 ReferenceRangeInterface::getSpeciesShowName(species.last()));
    // One turn is enough to reach the last page, as the largest count in the table is 11 and two
    // pages hold 12.
    if (count > 6) {
        QVERIFY(ModalDriver::pressButton(dialog.get(), down));
        dialog->repaint();
        QVERIFY(ModalDriver::findButton(dialog.get(), up));
        QVERIFY(!ModalDriver::findButton(dialog.get(), down));
    }
    // Comparing whole lists checks number and order as well as place: a button left over from the
    // first page would make the list too long.
    QList<QPoint> positions;
    for (VXLPushButton* button : buttonsOf(dialog.get(), ScreenParts::kButton))
        positions << button->pos();
    QCOMPARE(positions, lastPage);
}

void TestRangeScreens::editorPages()
{
    RRSetDialog editor(kDog, QString(), QStringLiteral("adult"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.repaint();
    const QString up = uiText("RRSetDialog", "上 一 页");
    const QString down = uiText("RRSetDialog", "下 一 页");
    QCOMPARE(pageNames(&editor), QStringList({"ALB", "ALP", "ALT", "AMY"}));
    QVERIFY(!ModalDriver::findButton(&editor, up));
    // Dog adult albumin 22 to 44 g/L, in six significant digits at most.
    QCOMPARE(texts(pageFields(&editor)).mid(0, 2), QStringList({"22", "44"}));
    // Heights are relative to the page. Each value comes twice because a row's low and high fields
    // share it, and the four rows are 47 apart.
    QList<int> rows;
    for (QLineEdit* field : pageFields(&editor))
        rows << field->y();
    QCOMPARE(rows, QList<int>({0, 0, 47, 47, 94, 94, 141, 141}));

    // The list starts with the page already in view and grows by one for each successful press, so
    // ten pages mean nine presses.
    QList<QStringList> pages{pageNames(&editor)};
    while (ModalDriver::pressButton(&editor, down)) {
        editor.repaint();
        pages << pageNames(&editor);
    }
    QCOMPARE(pages.size(), 10);
    QCOMPARE(pages.at(1), QStringList({"APTT", "AST", "BUN", "CHOL"}));
    // The names are in character code order, capitals before small letters: CRE comes before Ca,
    // and cCRP, fSAA, pH and tCO2 land on the last page.
    QCOMPARE(pages.at(2), QStringList({"CK", "CRE", "Ca", "Cl-"}));
    QCOMPARE(pages.last(), QStringList({"cCRP", "fSAA", "pH", "tCO2"}));
    QVERIFY(ModalDriver::findButton(&editor, up));
    QVERIFY(!ModalDriver::findButton(&editor, down));
}

void TestRangeScreens::editDogAdultThroughTheChain_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 1;
    QTest::newRow("English") << 2;
}

// Species, age group, editor: the dog's adult ALT set to 10.00 and 140.00
// and saved. A save under "male" replaces the male adult table; the other
// sexes and the young table keep their ranges.
void TestRangeScreens::editDogAdultThroughTheChain()
{
    QFETCH(int, language);
    setLanguage(language);
    const QString file = userFile();
    const QString before = jsonValue(file, {kDog, "female", "adult", "ALT"});
    // The untouched tables hold whole numbers, while a save writes doubles. The limits typed below
    // equal the old ones in value, so the difference between "10, 140" and "10.0, 140.0" is what
    // shows which tables were written.
    QCOMPARE(before, QStringLiteral("['U/L', 10, 140]"));

    RRSelectVarietyDialog chooser;
    // The chooser opens this screen and governs how long it lives. A QPointer turns null if the
    // widget is destroyed, where a plain pointer would dangle.
    QPointer<QWidget> age;
    QString boxText;
    ModalDriver driver;
    // The steps are laid down before exec(), which does not return until the chooser closes, and
    // they run while the dialogs are open. The lambdas capture locals by reference, so those
    // locals have to outlive the exec() call.
    driver.ignore(QStringLiteral("PleaseWaitWidget"))
        .press("RRSelectVarietyDialog", ReferenceRangeInterface::getSpeciesShowName(kDog))
        .expect("RRSelectAgeDialog",
                [&](QWidget* screen) {
                    age = screen;
                    QVERIFY(
                        ModalDriver::pressButton(screen, uiText("RRSelectAgeDialog", "成  年")));
                })
        .expect("RRSetDialog",
                [&](QWidget* editor) {
                    const QList<QLineEdit*> fields = pageFields(editor);
                    typeLimit(fields.at(4), "10.00");
                    typeLimit(fields.at(5), "140.00");
                    QVERIFY(ModalDriver::pressButton(editor, uiText("RRSetDialog", "保 存")));
                })
        .expect("myMessageBox", [&](QWidget* box) {
            boxText = ModalDriver::texts(box).join('|');
            QVERIFY(ModalDriver::pressButton(box, yes()));
            // The screens are left from the inside out: the age chooser first, then the species
            // chooser from the follow-up step. Without the last press chooser.exec() would not
            // return.
            pressLater(age, uiText("RRSelectAgeDialog", "返 回"),
                       [&] { pressLater(&chooser, uiText("RRSelectVarietyDialog", "返 回")); });
        });
    chooser.exec();
    // exec() returning does not prove that the expected screens came up. waitDone() does, and the
    // driver's failures become the message.
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(boxText.contains(uiText("RRSetDialog", "保存成功")), qPrintable(boxText));

    QCOMPARE(jsonValue(file, {kDog, "male", "adult", "ALT"}),
             QStringLiteral("['U/L', 10.0, 140.0]"));
    QCOMPARE(jsonValue(file, {kDog, "female", "adult", "ALT"}), before);
    QCOMPARE(jsonValue(file, {kDog, "neuter", "adult", "ALT"}), before);
    QCOMPARE(jsonValue(file, {kDog, "male", "young", "ALT"}), before);
    // Every limit of the saved table is stored as a double.
    QCOMPARE(jsonValue(file, {kDog, "male", "adult", "AMY"}),
             QStringLiteral("['U/L', 400.0, 3500.0]"));
    // The ranges held in memory must match what is read back from the file, so that a save updates
    // both.
    QCOMPARE(Installation::store()->userRanges(), RangeFiles::readTree(file));
}

void TestRangeScreens::savedLimits_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    QTest::newRow("two decimals") << "12.34"
                                  << "12.34"
                                  << "['g/L', 12.34, 44.0]";
    // The validator rates "3." as merely intermediate, yet the save takes it and stores 3.0. The
    // 44.0 in each row is the untouched high limit, written as a double.
    QTest::newRow("unfinished 3.") << "3."
                                   << "3."
                                   << "['g/L', 3.0, 44.0]";
    QTest::newRow("unfinished 3.5") << "3.5"
                                    << "3.5"
                                    << "['g/L', 3.5, 44.0]";
    QTest::newRow("whole number") << "3"
                                  << "3"
                                  << "['g/L', 3.0, 44.0]";
    // The field shows 22 at first, and a single delete key is expected to clear it all, just as a
    // first digit replaces the old text. An empty field is stored as 0.0.
    QTest::newRow("emptied") << "<"
                             << ""
                             << "['g/L', 0.0, 44.0]";
}

// What the operator leaves in the low albumin field is what the save stores.
void TestRangeScreens::savedLimits()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    RRSetDialog editor(kDog, QString(), QStringLiteral("adult"));
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"))
        .expect("RRSetDialog",
                [&](QWidget* screen) {
                    // The first field is the low limit of ALB, the top row of the first page.
                    QLineEdit* low = pageFields(screen).first();
                    typeLimit(low, keys);
                    QCOMPARE(low->text(), shown);
                    QVERIFY(ModalDriver::pressButton(screen, uiText("RRSetDialog", "保 存")));
                })
        .press("myMessageBox", yes());
    editor.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(jsonValue(userFile(), {kDog, "male", "adult", "ALB"}), saved);
}

void TestRangeScreens::fieldsTakeTwoDecimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    // Only exactly two decimals are acceptable. Shorter forms have to be intermediate rather than
    // invalid, or typing 3.50 would be stopped on its way through "3", "3." and "3.5".
    QTest::newRow("two decimals") << "3.50" << int(QValidator::Acceptable);
    QTest::newRow("no decimals yet") << "3" << int(QValidator::Intermediate);
    QTest::newRow("point") << "3." << int(QValidator::Intermediate);
    QTest::newRow("one decimal") << "3.5" << int(QValidator::Intermediate);
    QTest::newRow("three decimals") << "3.505" << int(QValidator::Invalid);
    QTest::newRow("minus") << "-3.50" << int(QValidator::Invalid);
    QTest::newRow("second point") << "3.5.0" << int(QValidator::Invalid);
    QTest::newRow("letter") << "3a" << int(QValidator::Invalid);
}

void TestRangeScreens::fieldsTakeTwoDecimals()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    RRSetDialog editor(kHorse, QString(), QStringLiteral("young"));
    turnEveryPage(&editor);
    // A page has four rows of two fields, so more than eight fields shows that pages beyond the
    // first were built and are covered by the loop.
    QVERIFY(editor.findChildren<QLineEdit*>().size() > 8);
    for (QLineEdit* field : editor.findChildren<QLineEdit*>()) {
        // validate() takes the text and the cursor position by reference and may change them, so
        // each field gets fresh copies.
        QString input = text;
        int pos = 0;
        QCOMPARE(int(field->validator()->validate(input, pos)), state);
    }
}

void TestRangeScreens::amylaseLockedForCatAndDog_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<bool>("locked");
    QTest::newRow("cat") << kCat << true;
    QTest::newRow("dog") << kDog << true;
    QTest::newRow("horse") << kHorse << false;
}

// Locked fields are saved with the values they show; a stored 0.005 is
// shown as it is and saved unchanged.
void TestRangeScreens::amylaseLockedForCatAndDog()
{
    QFETCH(QString, species);
    QFETCH(bool, locked);
    ReferenceRangeInterface::RangeMap table;
    Installation::store()->getReferenceRange(species, "male", "adult", table);
    // Three decimals are more than the validator lets an operator type, so this value can reach
    // the field only from the store. It shows that neither display nor save rounds it to two
    // places.
    table.insert("ALB", QVariantList{"g/L", 0.005, 40});
    QVERIFY(Installation::store()->setReferenceRange(species, "male", "adult", table));
    // Read after the table is stored, so it is the form in the file just before the editor's save.
    const QString amylase = jsonValue(userFile(), {species, "male", "adult", "AMY"});

    RRSetDialog editor(species, QString(), QStringLiteral("adult"));
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"))
        .expect("RRSetDialog",
                [&](QWidget* screen) {
                    const QList<QLineEdit*> fields = pageFields(screen);
                    QCOMPARE(fields.at(0)->text(), QStringLiteral("0.005"));
                    // Fields 6 and 7 are the low and high limits of AMY, the fourth row.
                    QCOMPARE(fields.at(6)->isEnabled(), !locked);
                    QCOMPARE(fields.at(7)->isEnabled(), !locked);
                    QVERIFY(ModalDriver::pressButton(screen, uiText("RRSetDialog", "保 存")));
                })
        .press("myMessageBox", yes());
    editor.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(jsonValue(userFile(), {species, "male", "adult", "ALB"}),
             QStringLiteral("['g/L', 0.005, 40.0]"));
    // The stored limits come back as doubles of the same values.
    const QString saved = jsonValue(userFile(), {species, "male", "adult", "AMY"});
    // The two texts may differ, as 400 does from 400.0, so Python parses both and compares the
    // values, for which 400 == 400.0 holds.
    QCOMPARE(
        python(
            "import ast,sys\nprint(ast.literal_eval(sys.argv[1])==ast.literal_eval(sys.argv[2]))",
            {saved, amylase}),
        QStringLiteral("True"));
}

// A user file that cannot be replaced: "保存失败", and the ranges in force
// stay as they were; confirming closes the editor.
void TestRangeScreens::failedSaveKeepsTheRanges()
{
    const ReferenceRangeInterface::RangeMap before = Installation::store()->userRanges();
    // A directory takes the place of the user file, so no file can be written under that name. The
    // file has to go first, since mkdir fails on a name already in use.
    QVERIFY(QFile::remove(userFile()));
    QVERIFY(QDir().mkdir(userFile()));

    RRSetDialog editor(kDog, QString(), QStringLiteral("adult"));
    QString boxText;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"))
        .expect("RRSetDialog",
                [&](QWidget* screen) {
                    // The typed value differs from the stored low ALT limit of 10, so a failed
                    // save that still changed the ranges in memory would show up in the comparison
                    // below.
                    typeLimit(pageFields(screen).at(4), "1.00");
                    QVERIFY(ModalDriver::pressButton(screen, uiText("RRSetDialog", "保 存")));
                })
        .expect("myMessageBox", [&](QWidget* box) {
            boxText = ModalDriver::texts(box).join('|');
            QVERIFY(ModalDriver::pressButton(box, yes()));
        });
    editor.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(boxText.contains(uiText("RRSetDialog", "保存失败")), qPrintable(boxText));
    QVERIFY(editor.isHidden());
    QCOMPARE(Installation::store()->userRanges(), before);
    // Nothing may have been left inside the directory that stands in for the file.
    QVERIFY(QDir(userFile()).isEmpty());
}

// A limit typed on a page turned to is saved with the rest, and the rows of
// the pages never turned to are saved as they would have shown (each row
// shows the unit map's unit).
void TestRangeScreens::saveKeepsEveryPage()
{
    ReferenceRangeInterface::RangeMap before;
    Installation::store()->getReferenceRange(kDog, "male", "adult", before);
    RRSetDialog editor(kDog, QString(), QStringLiteral("adult"));
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"))
        .expect("RRSetDialog",
                [&](QWidget* screen) {
                    // Only the second page is turned to. The remaining eight are not built, so
                    // their limits must reach the save from the table and not from fields.
                    QVERIFY(ModalDriver::pressButton(screen, uiText("RRSetDialog", "下 一 页")));
                    QCOMPARE(pageNames(screen), QStringList({"APTT", "AST", "BUN", "CHOL"}));
                    // Field 2 is the low limit of the second row, AST on this page.
                    typeLimit(pageFields(screen).at(2), "12.50");
                    QVERIFY(ModalDriver::pressButton(screen, uiText("RRSetDialog", "保 存")));
                })
        .press("myMessageBox", yes());
    editor.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));

    ReferenceRangeInterface::RangeMap after;
    Installation::store()->getReferenceRange(kDog, "male", "adult", after);
    // The save may neither drop an analyte nor add one.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QVariantList was = it.value().toList();
        const QVariantList now = after.value(it.key()).toList();
        QCOMPARE(now.size(), 3);
        // The unit is checked against the store's unit map and not against the old entry, as the
        // two may differ before the save.
        QCOMPARE(now.at(0).toString(), Installation::store()->getUnit(it.key()));
        QCOMPARE(now.at(1).toDouble(), it.key() == "AST" ? 12.5 : was.at(1).toDouble());
        QCOMPARE(now.at(2).toDouble(), was.at(2).toDouble());
    }
}

// Entries the editor cannot read show empty fields: an analyte without an
// entry, a list of fewer than three items, something else than a list, and
// every field of a deleted species' table without albumin.
void TestRangeScreens::damagedTablesShowEmptyFields()
{
    ReferenceRangeInterface::RangeMap table;
    Installation::store()->getReferenceRange(kHorse, "male", "adult", table);
    // One kind of damage for each of the three rows below ALB: no entry for ALP, two items instead
    // of three for ALT, and a plain string for AMY. ALB stays whole to show that the sound row is
    // still filled.
    table.remove("ALP");
    table.insert("ALT", QVariantList{"U/L", 5});
    table.insert("AMY", QStringLiteral("U/L"));
    QVERIFY(Installation::store()->setReferenceRange(kHorse, "male", "adult", table));
    {
        const QVariantList albumin = table.value("ALB").toList();
        RRSetDialog editor(kHorse, QString(), QStringLiteral("adult"));
        QCOMPARE(
            texts(pageFields(&editor)),
            QStringList({NumberFormat::general(albumin.at(1).toDouble()),
                         NumberFormat::general(albumin.at(2).toDouble()), "", "", "", "", "", ""}));
    }

    // The other analytes' entries stay in the table. The missing ALB alone is expected to leave
    // the fields of all pages empty.
    table.remove("ALB");
    // The same table goes under both ages and all three sexes, so the result does not depend on
    // which of them the editor reads.
    const QVariantMap ages{{"adult", table}, {"young", table}};
    const QVariantMap backup{
        {"鬣蜥", QVariantMap{{"male", ages}, {"female", ages}, {"neuter", ages}}}};
    QVERIFY(TestRoot::writeFile(Installation::file(RangeFiles::kBackupFile),
                                RangeFiles::serialize(backup)));
    // The species is passed twice here, where the other tests leave the second argument empty, and
    // its table is in the backup file.
    RRSetDialog editor(QStringLiteral("鬣蜥"), QStringLiteral("鬣蜥"), QStringLiteral("adult"));
    turnEveryPage(&editor);
    for (QLineEdit* field : editor.findChildren<QLineEdit*>())
        QVERIFY(field->text().isEmpty());
}

void TestRangeScreens::gallery_data()
{
    // Supplies the columns "language" and "suffix" that gallery() fetches.
    galleryLanguages();
}

void TestRangeScreens::gallery()
{
    QFETCH(int, language);
    QFETCH(QString, suffix);
    setLanguage(language);

    RRSelectVarietyDialog chooser;
    toGallery(&chooser, "RRSelectVarietyDialog_page1", suffix);
    QVERIFY(ModalDriver::pressButton(&chooser, uiText("RRSelectVarietyDialog", "下 一 页")));
    toGallery(&chooser, "RRSelectVarietyDialog_page2", suffix);
    RRSelectAgeDialog age(kDog, QString());
    toGallery(&age, "RRSelectAgeDialog_choice", suffix);
    RRSetDialog editor(kDog, QString(), QStringLiteral("adult"));
    toGallery(&editor, "RRSetDialog_page1", suffix);
    // Turns to the last page. The name "page10" below relies on the ten pages that editorPages
    // checks, so a change in the number of analytes affects both.
    while (ModalDriver::pressButton(&editor, uiText("RRSetDialog", "下 一 页")))
        editor.repaint();
    toGallery(&editor, "RRSetDialog_page10", suffix);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(TestRangeScreens)
#include "tst_rangescreens.moc"
