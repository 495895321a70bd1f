// The paged choosers' shared arithmetic and their two ways of showing the
// page buttons, checked over the page positions that differ: a single page,
// the first, a middle and the last page, and an empty list.
#include "widgets/pagebuttons.h"
#include "widgets/pagecursor.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// Checks PageCursor's page arithmetic with plain numbers, then the PageButtons helpers that turn a
// cursor or a QStackedWidget into button states. The cursor tests first give it a page size and a
// count, then move it and read back the page and its slice, where first is included and end is
// not. The button tests need a shown parent widget, because they read the result through
// isVisible. Data functions supply the rows for the tests of the same name, and each row starts
// with a fresh cursor.
class TestPager : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndSlices_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastFirst");
        QTest::addColumn<int>("lastEnd");
        QTest::newRow("empty") << 0 << 0 << 0 << 0;
        QTest::newRow("one") << 1 << 1 << 0 << 1;
        QTest::newRow("a full page") << 4 << 1 << 0 << 4;
        QTest::newRow("one over") << 5 << 2 << 4 << 5;
        QTest::newRow("two full pages") << 8 << 2 << 4 << 8;
        // With four items to a page, ten items fill pages 0 and 1 and leave two for page 2, which
        // runs from 2 * 4 = 8 up to the count of 10, not to 12.
        QTest::newRow("short third page") << 10 << 3 << 8 << 10;
    }
    void pagesAndSlices()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        QFETCH(int, lastFirst);
        QFETCH(int, lastEnd);
        PageCursor cursor(4);
        cursor.setCount(count);
        QCOMPARE(cursor.pages(), pages);
        // The body is empty because step itself moves the cursor. The loop ends when step returns
        // false at the last page, or at once for an empty list.
        while (cursor.step(1)) {
        }
        // An empty list has 0 pages but still reports page 0, so the expected value is held at 0
        // instead of becoming -1.
        QCOMPARE(cursor.page(), qMax(pages - 1, 0));
        QCOMPARE(cursor.first(), lastFirst);
        QCOMPARE(cursor.end(), lastEnd);
        QVERIFY(!cursor.hasNext());
        QCOMPARE(cursor.hasPrevious(), pages > 1);
    }

    void stepsStopAtTheEnds()
    {
        PageCursor cursor(6);
        cursor.setCount(13);
        QVERIFY(!cursor.step(-1));
        QCOMPARE(cursor.page(), 0);
        QVERIFY(cursor.step(1));
        QVERIFY(cursor.step(1));
        QVERIFY(!cursor.step(1));
        QCOMPARE(cursor.page(), 2);
        // Thirteen items in sixes give pages 0 to 2. Row 0 of page 2 is item 2 * 6 + 0 = 12, the
        // only one there.
        QCOMPARE(cursor.itemAt(0), 12);
        // A page outside the range is refused, not clamped: setPage returns false and the page
        // stays at 2.
        QVERIFY(!cursor.setPage(3));
        QVERIFY(!cursor.setPage(-1));
        QCOMPARE(cursor.page(), 2);
    }

    // A shrinking list keeps its page until the chooser asks for the page to
    // come back into range, as the user list does after a deletion.
    void shrinkingListKeepsThePageUntilAskedBack()
    {
        PageCursor cursor(4);
        cursor.setCount(9);
        QVERIFY(cursor.setPage(2));
        // Page 2 started at item 8, the last of nine. With eight items left that page has nothing
        // to show, yet setCount leaves the page number alone, so a caller can meet an empty slice
        // until it calls keepPageInRange.
        cursor.setCount(8);
        QCOMPARE(cursor.page(), 2);
        QVERIFY(cursor.end() <= cursor.first());
        cursor.keepPageInRange();
        QCOMPARE(cursor.page(), 1);
        cursor.setCount(0);
        cursor.keepPageInRange();
        QCOMPARE(cursor.page(), 0);
    }

    void pageButtons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("previousShown");
        QTest::addColumn<bool>("nextShown");
        // One column serves both buttons, since disableAtEnds shows or hides them as a pair and
        // only their enabled states differ.
        QTest::addColumn<bool>("bothShown");
        QTest::addColumn<bool>("previousEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("empty") << 0 << 0 << false << false << false << false << false;
        QTest::newRow("single page") << 3 << 0 << false << false << false << false << false;
        QTest::newRow("first of three") << 9 << 0 << false << true << true << false << true;
        QTest::newRow("middle of three") << 9 << 1 << true << true << true << true << true;
        QTest::newRow("last of three") << 9 << 2 << true << false << true << true << false;
    }
    void pageButtons()
    {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(bool, previousShown);
        QFETCH(bool, nextShown);
        QFETCH(bool, bothShown);
        QFETCH(bool, previousEnabled);
        QFETCH(bool, nextEnabled);
        PageCursor cursor(4);
        cursor.setCount(count);
        cursor.setPage(page);
        QWidget screen;
        auto* previous = new QPushButton(&screen);
        auto* next = new QPushButton(&screen);
        // A child counts as visible only while its parent is shown, so without this the rows that
        // expect a visible button would fail.
        screen.show();

        PageButtons::hideAtEnds(previous, next, cursor);
        QCOMPARE(previous->isVisible(), previousShown);
        QCOMPARE(next->isVisible(), nextShown);

        // Runs on the buttons as hideAtEnds left them, so it must also bring back a hidden one: on
        // the first of three pages, previous goes from hidden to shown but disabled.
        PageButtons::disableAtEnds(previous, next, cursor);
        QCOMPARE(previous->isVisible(), bothShown);
        QCOMPARE(next->isVisible(), bothShown);
        QCOMPARE(previous->isEnabled(), previousEnabled);
        QCOMPARE(next->isEnabled(), nextEnabled);
    }

    void stackedPagesStepWithinTheStack()
    {
        QWidget screen;
        auto* stack = new QStackedWidget(&screen);
        // The stack takes ownership of its pages, and the first one added becomes current, so
        // stepping starts at index 0.
        for (int i = 0; i < 3; ++i)
            stack->addWidget(new QWidget);
        auto* previous = new QPushButton(&screen);
        auto* next = new QPushButton(&screen);
        screen.show();
        QVERIFY(!PageButtons::step(stack, -1));
        QVERIFY(PageButtons::step(stack, 1));
        QVERIFY(PageButtons::step(stack, 1));
        QVERIFY(!PageButtons::step(stack, 1));
        QCOMPARE(stack->currentIndex(), 2);
        PageButtons::hideAtEnds(previous, next, stack);
        QVERIFY(previous->isVisible());
        QVERIFY(!next->isVisible());
    }
};

QTEST_MAIN(TestPager)
#include "tst_pager.moc"
