// The common species as an operator manages them: added through the paged
// chooser, removed after a confirmation, four a page, read back from
// Table_CommonTypeName with Python's sqlite3; and every species picker
// listing them first.
#include "screenfixture.h"

#include "refrange/ui/rrselectvarietydialog.h"
#include "refrange/ui/screenparts.h"
#include "refrange/ui/selectcommontypedialog.h"
#include "refrange/ui/speciesdeldialog.h"

#include <QTimer>
#include <QtTest>

using namespace ScreenFixture;

namespace {

const QString kCat = QStringLiteral("猫");
const QString kDog = QStringLiteral("狗");

QString show(const QString& key)
{
    return ReferenceRangeInterface::getSpeciesShowName(key);
}

void addRows(const QStringList& keys)
{
    for (const QString& key : keys) {
        Struct_CommonTypeName row;
        row.typeName = key;
        QVERIFY(SqliteInterface::Instance()->AddCommonTypeName(row));
    }
}

// Python's repr of the species keys in the table, in insertion order.
QString rows(const QStringList& keys)
{
    QStringList quoted;
    for (const QString& key : keys)
        quoted << "'" + key + "'";
    return "[" + quoted.join(", ") + "]";
}

// What the operator sees: the species captions in grid order and the page buttons.
struct View
{
    QStringList species;
    bool pagesShown = false;
    bool previousEnabled = false;
    bool nextEnabled = false;
};

View look(QWidget* screen)
{
    screen->repaint();
    View view;
    view.species = captions(buttonsOf(screen, ScreenParts::kButton));
    auto* previous = ModalDriver::findButton(screen, uiText("SelectCommonTypeDialog", "上一页"));
    auto* next = ModalDriver::findButton(screen, uiText("SelectCommonTypeDialog", "下一页"));
    view.pagesShown = previous && next;
    view.previousEnabled = previous && previous->isEnabled();
    view.nextEnabled = next && next->isEnabled();
    return view;
}

QStringList shown(const QStringList& keys)
{
    QStringList names;
    for (const QString& key : keys)
        names << show(key);
    return names;
}

} // namespace

class TestCommonSpecies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addAndRemove();
    void paging_data();
    void paging();
    void addingBeyondAFullPage();
    void removingTheLastOfAPage();
    void keyHeldByTwoRows();
    void rowOfADeletedSpeciesStays();
    void nothingLeftToAdd();
    void pickersListCommonSpeciesFirst_data();
    void pickersListCommonSpeciesFirst();
    void gallery_data();
    void gallery();

private:
    std::unique_ptr<Installation> m_install;
};

void TestCommonSpecies::init()
{
    m_install = std::make_unique<Installation>();
    setLanguage(1);
}

void TestCommonSpecies::cleanup()
{
    m_install.reset();
}

// The chooser offers every species in list order; the chosen one becomes a
// row and a button. Its button removes it after "是", not after "否".
void TestCommonSpecies::addAndRemove()
{
    SelectCommonTypeDialog screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    View empty = look(&screen);
    QVERIFY(empty.species.isEmpty());
    QVERIFY(!empty.pagesShown);
    QVERIFY(ModalDriver::findButton(&screen, uiText("SelectCommonTypeDialog", "返回")));

    // The chooser's first page holds the first four of the species list.
    const QStringList species = Installation::store()->getSpecies();
    const QString chosen = species.at(2);
    QStringList offered;
    ModalDriver adding;
    adding.expect("SelectDialog", [&](QWidget* chooser) {
        offered = captions(buttonsOf(chooser, ScreenParts::kButton));
        QVERIFY(ModalDriver::pressButton(chooser, show(chosen)));
    });
    QVERIFY(ModalDriver::pressButton(&screen, uiText("SelectCommonTypeDialog", "新增")));
    QVERIFY2(adding.waitDone(), qPrintable(adding.failures().join('\n')));
    QCOMPARE(offered, shown(species.mid(0, 4)));
    QCOMPARE(commonRows(), rows({chosen}));
    QCOMPARE(look(&screen).species, QStringList{show(chosen)});

    for (const char* answer : {"否", "是"}) {
        QStringList question;
        ModalDriver removing;
        removing.expect("myMessageBox", [&](QWidget* box) {
            question = ModalDriver::texts(box);
            QVERIFY(ModalDriver::pressButton(box, uiText("myMessageBox", answer)));
        });
        QVERIFY(ModalDriver::pressButton(&screen, show(chosen)));
        QVERIFY2(removing.waitDone(), qPrintable(removing.failures().join('\n')));
        QVERIFY2(question.contains(uiText("SelectCommonTypeDialog", "确认删除常用种类") +
                                   uiText("SelectCommonTypeDialog", "：") + show(chosen)),
                 qPrintable(question.join('|')));
    }
    QCOMPARE(commonRows(), rows({}));
    QVERIFY(look(&screen).species.isEmpty());
}

void TestCommonSpecies::paging_data()
{
    QTest::addColumn<QStringList>("common");

    QTest::newRow("four, one page") << QStringList{"猫", "狗", "马", "牛"};
    QTest::newRow("five, two pages") << QStringList{"猫", "狗", "马", "牛", "猪"};
    QTest::newRow("nine, three pages")
        << QStringList{"猫", "狗", "马", "牛", "猪", "兔子", "大鼠", "小鼠", "大象"};
}

// Four a page in table order; a short last page starts at the grid's
// first cell; the page buttons show only with more than one page and are
// disabled at the ends.
void TestCommonSpecies::paging()
{
    QFETCH(QStringList, common);
    addRows(common);
    SelectCommonTypeDialog screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const QPoint firstCell = buttonsOf(&screen, ScreenParts::kButton).first()->pos();
    const int pages = (int(common.size()) + 3) / 4;
    for (int page = 0; page < pages; ++page) {
        const View view = look(&screen);
        QCOMPARE(view.species, shown(common.mid(page * 4, 4)));
        QCOMPARE(view.pagesShown, pages > 1);
        QCOMPARE(buttonsOf(&screen, ScreenParts::kButton).first()->pos(), firstCell);
        if (pages > 1) {
            QCOMPARE(view.previousEnabled, page > 0);
            QCOMPARE(view.nextEnabled, page < pages - 1);
            QCOMPARE(ModalDriver::pressButton(&screen, uiText("SelectCommonTypeDialog", "下一页")),
                     page < pages - 1);
        }
    }
    QCOMPARE(screen.getTotalPage(), pages);
}

// A species added while the first page is full goes to the next page; the
// page in view stays.
void TestCommonSpecies::addingBeyondAFullPage()
{
    const QStringList common{"猫", "狗", "马", "牛"};
    addRows(common);
    SelectCommonTypeDialog screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(!look(&screen).pagesShown);
    ModalDriver driver;
    driver.press("SelectDialog", show("猪"));
    QVERIFY(ModalDriver::pressButton(&screen, uiText("SelectCommonTypeDialog", "新增")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    const View view = look(&screen);
    QCOMPARE(view.species, shown(common));
    QVERIFY(view.pagesShown && view.nextEnabled && !view.previousEnabled);
    QVERIFY(ModalDriver::pressButton(&screen, uiText("SelectCommonTypeDialog", "下一页")));
    QCOMPARE(look(&screen).species, QStringList{show("猪")});
    QCOMPARE(commonRows(), rows(common + QStringList{"猪"}));
}

// Removing the only species of the last page shows the page before; the
// page buttons go with the second page.
void TestCommonSpecies::removingTheLastOfAPage()
{
    const QStringList common{"猫", "狗", "马", "牛", "猪"};
    addRows(common);
    SelectCommonTypeDialog screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(ModalDriver::pressButton(&screen, uiText("SelectCommonTypeDialog", "下一页")));
    QCOMPARE(look(&screen).species, QStringList{show("猪")});
    ModalDriver driver;
    driver.press("myMessageBox", uiText("myMessageBox", "是"));
    QVERIFY(ModalDriver::pressButton(&screen, show("猪")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    const View view = look(&screen);
    QCOMPARE(view.species, shown(common.mid(0, 4)));
    QVERIFY(!view.pagesShown);
    QCOMPARE(commonRows(), rows(common.mid(0, 4)));
}

// A key in two rows shows on two buttons; removing either removes both rows.
void TestCommonSpecies::keyHeldByTwoRows()
{
    addRows({kCat, kDog, kCat});
    SelectCommonTypeDialog screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(look(&screen).species, shown({kCat, kDog, kCat}));
    ModalDriver driver;
    driver.press("myMessageBox", uiText("myMessageBox", "是"));
    QVERIFY(ModalDriver::pressButton(&screen, show(kCat)));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(look(&screen).species, QStringList{show(kDog)});
    QCOMPARE(commonRows(), rows({kDog}));
}

// A deleted species leaves the screen but keeps its row: created again
// under its key, it is common again at once.
void TestCommonSpecies::rowOfADeletedSpeciesStays()
{
    addRows({kCat, kDog});
    ReferenceRangeInterface::RangeMap table;
    Installation::store()->getReferenceRange(kCat, "male", "adult", table);
    QVERIFY(Installation::store()->delSpecies(kCat));
    {
        SelectCommonTypeDialog screen;
        QCOMPARE(look(&screen).species, QStringList{show(kDog)});
    }
    QCOMPARE(commonRows(), rows({kCat, kDog}));
    QVERIFY(Installation::store()->setReferenceRange(kCat, "male", "adult", table));
    SelectCommonTypeDialog screen;
    QCOMPARE(look(&screen).species, shown({kCat, kDog}));
    QCOMPARE(Installation::store()->getSpecies().mid(11), QStringList({kDog, kCat}));
}

// With every species common the chooser offers nothing, and leaving it adds nothing.
void TestCommonSpecies::nothingLeftToAdd()
{
    addRows(Installation::store()->getSpecies());
    const QString before = commonRows();
    SelectCommonTypeDialog screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QStringList offered{"not looked at"};
    ModalDriver driver;
    driver.expect("SelectDialog", [&](QWidget* chooser) {
        offered = captions(buttonsOf(chooser, ScreenParts::kButton));
        QVERIFY(ModalDriver::pressButton(chooser, uiText("SelectDialog", "返 回")));
    });
    QVERIFY(ModalDriver::pressButton(&screen, uiText("SelectCommonTypeDialog", "新增")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY(offered.isEmpty());
    QCOMPARE(commonRows(), before);
    QCOMPARE(screen.getTotalPage(), 4);
}

void TestCommonSpecies::pickersListCommonSpeciesFirst_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("range editing") << "RRSelectVarietyDialog";
    QTest::newRow("deletion") << "SpeciesDelDialog";
}

// The common species come first in their table order, then dog, cat,
// rabbit and the rest of the built-in order.
void TestCommonSpecies::pickersListCommonSpeciesFirst()
{
    QFETCH(QString, screen);
    addRows({"猪", "兔子"});
    std::unique_ptr<QDialog> picker;
    if (screen == QLatin1String("SpeciesDelDialog"))
        picker = std::make_unique<SpeciesDelDialog>();
    else
        picker = std::make_unique<RRSelectVarietyDialog>();
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    QCOMPARE(captions(buttonsOf(picker.get(), ScreenParts::kButton)),
             shown({"猪", "兔子", kDog, kCat, "大鼠", "小鼠"}));
}

void TestCommonSpecies::gallery_data()
{
    galleryLanguages();
}

void TestCommonSpecies::gallery()
{
    QFETCH(int, language);
    QFETCH(QString, suffix);
    setLanguage(language);
    {
        // With no common species a notice fills the band the grid leaves empty.
        SelectCommonTypeDialog empty;
        toGallery(&empty, "SelectCommonTypeDialog_empty", suffix);
        const QImage shot = empty.grab().toImage();
        int ink = 0;
        for (int y = 140; y < 165; ++y)
            for (int x = 0; x < 480; ++x)
                ink += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(ink > 50, qPrintable(QString::number(ink)));
    }
    addRows({kCat, kDog, "兔子", "大鼠", "猪"});
    SelectCommonTypeDialog screen;
    toGallery(&screen, "SelectCommonTypeDialog_page1", suffix);
    QVERIFY(ModalDriver::pressButton(&screen, uiText("SelectCommonTypeDialog", "下一页")));
    toGallery(&screen, "SelectCommonTypeDialog_page2", suffix);
}

QTEST_MAIN(TestCommonSpecies)
#include "tst_commonspecies.moc"
