// The paged chooser as the operator meets it: four items a page, the page
// buttons only when there is more than one page, the value of the pressed
// item, and no value when the operator goes back.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "screens/selectdialog.h"
#include "widgets/vxlpushbutton.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Looks the text up in the dialog's own translation context, so a button is found by the caption
// it carries in the language set at that moment. translate() returns the source text itself when
// it finds no translation.
QString caption(const char* source)
{
    return QCoreApplication::translate("SelectDialog", source);
}

// Value and caption of an item differ ("value3" against "item3"), so a test that gets the caption
// back where the value belongs fails.
QVector<Struct_SelectButtonInfo> makeItems(int count)
{
    QVector<Struct_SelectButtonInfo> items;
    for (int i = 0; i < count; ++i)
        items.append({QVariant(QStringLiteral("value%1").arg(i)), QStringLiteral("item%1").arg(i)});
    return items;
}

// What the operator sees of one page: the item captions in grid order and
// the page buttons.
struct PageView
{
    QStringList items;
    bool upShown = false;
    bool upEnabled = false;
    bool downShown = false;
    bool downEnabled = false;
};

// Reads one page off the live widgets. Item buttons are told from the page buttons by their
// picture, and hidden ones are left out, so a last page with one item yields one caption.
PageView look(QWidget* dialog)
{
    // repaint() paints at once instead of queueing an update, so whatever the dialog does while
    // painting has happened before its buttons are read.
    dialog->repaint();
    QList<VXLPushButton*> buttons;
    for (VXLPushButton* b : dialog->findChildren<VXLPushButton*>()) {
        if (b->getPicName() == QLatin1String(":/images_43/button") && b->isVisibleTo(dialog))
            buttons << b;
    }
    // findChildren() does not order by screen position, so the buttons are sorted by y and then x:
    // one at x 200, y 10 comes before one at x 10, y 80.
    std::sort(buttons.begin(), buttons.end(), [](VXLPushButton* a, VXLPushButton* b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    PageView view;
    for (VXLPushButton* b : buttons)
        view.items << b->text();
    auto* up = ModalDriver::findButton(dialog, caption("上 一 页"));
    auto* down = ModalDriver::findButton(dialog, caption("下 一 页"));
    // The enabled flags test the pointer first, so a page button that was not found reads as
    // neither shown nor enabled instead of being dereferenced.
    view.upShown = up;
    view.upEnabled = up && up->isEnabled();
    view.downShown = down;
    view.downEnabled = down && down->isEnabled();
    return view;
}

// The range is half open: itemNames(4, 8) gives item4 to item7, and itemNames(8, 9) only item8.
QStringList itemNames(int first, int end)
{
    QStringList names;
    for (int i = first; i < end; ++i)
        names << QStringLiteral("item%1").arg(i);
    return names;
}

} // namespace

// exec() blocks until the chooser closes, so the tests that use it hand their presses to a
// ModalDriver beforehand and check the outcome afterwards. The foreign sender and gallery tests
// call show() instead and press the buttons directly.
class TestSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void paging_data();
    void paging();
    void pressedItemIsTheChoice_data();
    void pressedItemIsTheChoice();
    void backLeavesNoChoice_data();
    void backLeavesNoChoice();
    void foreignSenderIsLoggedAndIgnored();
    void gallery_data();
    void gallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

// QtTest calls this before each test function and again before each data row, so every row gets a
// TestRoot of its own.
void TestSelectDialog::init()
{
    // The new TestRoot is built before the assignment destroys the previous one, so for a moment
    // both exist.
    m_root = std::make_unique<TestRoot>();
    // The English row of gallery() sets language 2, so the language has to be put back for
    // whatever runs next.
    UiTest::setLanguage(1);
}

void TestSelectDialog::paging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QStringList>>("pages");

    // The expected list holds one empty page, not zero pages: the dialog is still looked at once,
    // although getTotalPage() is 0 for it.
    QTest::newRow("no items") << 0 << QList<QStringList>{{}};
    QTest::newRow("one item") << 1 << QList<QStringList>{itemNames(0, 1)};
    QTest::newRow("four items, one page") << 4 << QList<QStringList>{itemNames(0, 4)};
    QTest::newRow("five items, two pages")
        << 5 << QList<QStringList>{itemNames(0, 4), itemNames(4, 5)};
    QTest::newRow("eight items, two full pages")
        << 8 << QList<QStringList>{itemNames(0, 4), itemNames(4, 8)};
    // Nine is the smallest count with a page that is neither first nor last, where both page
    // buttons have to be enabled at once.
    QTest::newRow("nine items, three pages")
        << 9 << QList<QStringList>{itemNames(0, 4), itemNames(4, 8), itemNames(8, 9)};
}

// Pages forward to the last page, then back to the first, looking at each
// page on the way.
void TestSelectDialog::paging()
{
    QFETCH(int, count);
    QFETCH(QList<QStringList>, pages);

    SelectDialog dialog(makeItems(count));
    QCOMPARE(dialog.getTotalPage(), count == 0 ? 0 : int(pages.size()));
    QList<PageView> forward;
    QList<PageView> backward;
    ModalDriver driver;
    // The handler runs while exec() below is blocking, so it has to be registered first. Its last
    // press, on the back button, is what lets exec() return.
    driver.expect(QStringLiteral("SelectDialog"), [&](QWidget* shown) {
        forward << look(shown);
        // The loop relies on pressButton() returning false when the button is disabled or not
        // shown. With nine items forward collects three views and backward two, as the last page
        // is not looked at again on the turn.
        while (ModalDriver::pressButton(shown, caption("下 一 页")))
            forward << look(shown);
        while (ModalDriver::pressButton(shown, caption("上 一 页")))
            backward << look(shown);
        ModalDriver::pressButton(shown, caption("返 回"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));

    QCOMPARE(forward.size(), pages.size());
    const bool paged = pages.size() > 1;
    for (int page = 0; page < pages.size(); ++page) {
        const PageView& view = forward.at(page);
        QCOMPARE(view.items, pages.at(page));
        QCOMPARE(view.upShown, paged);
        QCOMPARE(view.downShown, paged);
        if (paged) {
            // With three pages, page 0 has only the down button enabled, page 1 has both and page
            // 2 only the up button.
            QCOMPARE(view.upEnabled, page > 0);
            QCOMPARE(view.downEnabled, page < pages.size() - 1);
        }
    }
    // Back down to the first page, which shows its items again.
    QCOMPARE(backward.size(), pages.size() - 1);
    // The way back starts one before the last page: with three pages, i = 0 is page 1 and i = 1 is
    // page 0.
    for (int i = 0; i < backward.size(); ++i)
        QCOMPARE(backward.at(i).items, pages.at(pages.size() - 2 - i));
    QVERIFY(!dialog.getChoiceName().isValid());
}

// The item number counts through the whole list, not within the page: item 5 after one page
// forward is 4 + 1, the second button of the second page.
void TestSelectDialog::pressedItemIsTheChoice_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("nextPages");
    QTest::addColumn<int>("item");

    QTest::newRow("first item") << 3 << 0 << 0;
    QTest::newRow("fourth item of the first page") << 6 << 0 << 3;
    QTest::newRow("second item of the second page") << 6 << 1 << 5;
    QTest::newRow("only item of the third page") << 9 << 2 << 8;
}

void TestSelectDialog::pressedItemIsTheChoice()
{
    QFETCH(int, count);
    QFETCH(int, nextPages);
    QFETCH(int, item);

    SelectDialog dialog(makeItems(count));
    ModalDriver driver;
    driver.expect(QStringLiteral("SelectDialog"), [&](QWidget* shown) {
        for (int i = 0; i < nextPages; ++i)
            ModalDriver::pressButton(shown, caption("下 一 页"));
        // A failing QVERIFY returns from the lambda only, but QtTest still records the failure
        // against the running test.
        QVERIFY(ModalDriver::pressButton(shown, QStringLiteral("item%1").arg(item)));
    });
    // The chooser closes itself after a choice: exec() reports Rejected all the same.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // The dialog object outlives exec(), so the choice can still be read after the screen has
    // closed.
    QCOMPARE(dialog.getChoiceName(), QVariant(QStringLiteral("value%1").arg(item)));
    QVERIFY(dialog.isHidden());
}

// The last row presses back on the third of three pages, so paging alone must not leave a value
// behind either.
void TestSelectDialog::backLeavesNoChoice_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("nextPages");

    QTest::newRow("no items") << 0 << 0;
    QTest::newRow("first page") << 5 << 0;
    QTest::newRow("after paging forward") << 9 << 2;
}

void TestSelectDialog::backLeavesNoChoice()
{
    QFETCH(int, count);
    QFETCH(int, nextPages);

    SelectDialog dialog(makeItems(count));
    ModalDriver driver;
    driver.expect(QStringLiteral("SelectDialog"), [&](QWidget* shown) {
        for (int i = 0; i < nextPages; ++i)
            QVERIFY(ModalDriver::pressButton(shown, caption("下 一 页")));
        ModalDriver::pressButton(shown, caption("返 回"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY(!dialog.getChoiceName().isValid());
}

// Only the chooser's own item buttons choose: any other sender wired to the
// choice slot is logged and changes nothing.
void TestSelectDialog::foreignSenderIsLoggedAndIgnored()
{
    SelectDialog dialog(makeItems(2));
    QPushButton foreign;
    // The string form of connect() resolves the slot name at run time and returns false if there
    // is no such slot, so a renamed slot fails here.
    QVERIFY(connect(&foreign, SIGNAL(clicked()), &dialog, SLOT(slots_checkButton())));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The message has to be announced before the click. QtTest compares the text exactly and fails
    // the test if it never comes.
    QTest::ignoreMessage(QtDebugMsg, "!pButton = true");
    foreign.click();
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.getChoiceName().isValid());
    // The dialog's own button must still choose after the ignored click.
    QVERIFY(ModalDriver::pressButton(&dialog, QStringLiteral("item1")));
    QCOMPARE(dialog.getChoiceName(), QVariant(QStringLiteral("value1")));
}

void TestSelectDialog::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("state");

    QTest::newRow("Chinese") << 1 << "zh";
    QTest::newRow("English") << 2 << "en";
}

void TestSelectDialog::gallery()
{
    QFETCH(int, language);
    QFETCH(QString, state);
    UiTest::setLanguage(language);

    // Seven items fill the first page and leave three for the second; the first three alone later
    // give the one-page form without page buttons.
    const QStringList species{"犬", "猫", "马", "牛", "兔", "鼠", "猪"};
    QVector<Struct_SelectButtonInfo> items;
    // items.size() is read before the append, so the English captions count from "Species 1". The
    // value stays the Chinese name in both languages.
    for (const QString& name : species)
        items.append(
            {name, language == 1 ? name : QStringLiteral("Species %1").arg(items.size() + 1)});

    SelectDialog paged(items);
    paged.show();
    QVERIFY(QTest::qWaitForWindowExposed(&paged));
    // Two item buttons side by side still fit the screen, and the background shows.
    QCOMPARE(paged.size(), QSize(480, 272));
    const QImage screen = paged.grab().toImage();
    // The same coordinate is compared in both pictures, which holds only if the background is
    // drawn unscaled from the top left corner and no button covers this point.
    QCOMPARE(screen.pixel(240, 100),
             QImage(QStringLiteral(":/images_43/background.png")).pixel(240, 100));
    UiTest::saveToGallery(&paged, "testflow", QStringLiteral("SelectDialog_page1_%1").arg(state));
    QVERIFY(ModalDriver::pressButton(&paged, caption("下 一 页")));
    UiTest::saveToGallery(&paged, "testflow", QStringLiteral("SelectDialog_page2_%1").arg(state));

    SelectDialog single(items.mid(0, 3));
    single.show();
    QVERIFY(QTest::qWaitForWindowExposed(&single));
    UiTest::saveToGallery(&single, "testflow",
                          QStringLiteral("SelectDialog_onepage_%1").arg(state));
}

QTEST_MAIN(TestSelectDialog)
#include "tst_selectdialog.moc"
