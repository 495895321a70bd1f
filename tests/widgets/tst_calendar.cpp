// The date picker as a user meets it: it speaks the interface language,
// its top bar turns months and years and shows the year of the page, and
// its buttons never take the focus from the field being filled in.
#include "testroot.h"
#include "uitest.h"

#include "config/interfacelanguage.h"
#include "widgets/basestyledialog.h"
#include "widgets/qcustomcalendarwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QString yearLabel(const QCalendarWidget& c)
{
    // The label is found by its object name, so renaming it in the widget breaks these tests. The
    // same holds for the buttons.
    return c.findChild<QLabel*>(QStringLiteral("CalendarDataLabel"))->text();
}

void press(const QCalendarWidget& c, const char* button)
{
    // The click is sent straight to the button, so this also works on a calendar that was never
    // shown, as in yearLabelFollowsPage().
    QTest::mouseClick(c.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// The header row of the month grid, Monday first as the calendar shows it.
QStringList dayNames(const QCalendarWidget& c)
{
    // This is the name Qt itself gives the grid inside QCalendarWidget. Row 0 of its model holds
    // the day names as long as the header is shown, and a week number column would shift them by
    // one.
    const auto* view = c.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QStringList names;
    for (int column = 0; column < 7; ++column)
        names << view->model()->index(0, column).data().toString();
    return names;
}

} // namespace

// Drives the date picker through its child widgets, found by object name, and through the public
// calls of QCalendarWidget. Each test builds its own calendar after the interface language is set,
// because the picker's locale is expected to be right as soon as it is constructed. init() starts
// every test in language 1 with a new root, and tests that need another language set it
// themselves.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void localeByLanguage_data();
    void localeByLanguage();
    void germanDayNames();
    void topBarLayout();
    void yearLabelFollowsPage();
    void buttonsNeverTakeFocus();
    void weekendsAreRed();
    void gallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestCalendar::init()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestCalendar::localeByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QLocale::Language>("expected");
    // Codes 1 to 13 each have a locale of their own. The rows for 0 and 14 sit just outside that
    // range on either side.
    QTest::newRow("CH") << 1 << QLocale::Chinese;
    QTest::newRow("EN") << 2 << QLocale::English;
    QTest::newRow("FR") << 3 << QLocale::French;
    QTest::newRow("IT") << 4 << QLocale::Italian;
    QTest::newRow("SP") << 5 << QLocale::Spanish;
    QTest::newRow("RU") << 6 << QLocale::Russian;
    QTest::newRow("DE") << 7 << QLocale::German;
    QTest::newRow("PO") << 8 << QLocale::Polish;
    QTest::newRow("TU") << 9 << QLocale::Turkish;
    QTest::newRow("POR") << 10 << QLocale::Portuguese;
    QTest::newRow("VI") << 11 << QLocale::Vietnamese;
    QTest::newRow("CZ") << 12 << QLocale::Czech;
    QTest::newRow("KO") << 13 << QLocale::Korean;
    // Outside the known codes the parent's locale stays.
    QTest::newRow("none chosen") << 0 << QLocale::Swedish;
    QTest::newRow("14") << 14 << QLocale::Swedish;
}

void TestCalendar::localeByLanguage()
{
    QFETCH(int, language);
    QFETCH(QLocale::Language, expected);
    QWidget parent;
    // No language code maps to Swedish, so a Swedish calendar can only have taken its locale from
    // the parent.
    parent.setLocale(QLocale(QLocale::Swedish));
    InterfaceLanguage::set(language);
    QCustomCalendarWidget calendar(&parent);
    QCOMPARE(calendar.locale().language(), expected);
}

void TestCalendar::germanDayNames()
{
    UiTest::setLanguage(7);
    QCustomCalendarWidget calendar(nullptr);
    // Monday is set as the first day, so names.first() is Monday whatever the locale would choose.
    calendar.setFirstDayOfWeek(Qt::Monday);
    const QStringList names = dayNames(calendar);
    const QLocale german(QLocale::German);
    QCOMPARE(names.first(), german.dayName(Qt::Monday, QLocale::ShortFormat));
    QCOMPARE(names.last(), german.dayName(Qt::Sunday, QLocale::ShortFormat));
    // The checks above take their expected names from QLocale. This one compares with a fixed
    // text, and looks only at the start so that "Mo" and "Mo." both pass.
    QVERIFY2(names.first().startsWith(QStringLiteral("Mo")), qPrintable(names.join(' ')));
}

void TestCalendar::topBarLayout()
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* calendar = new QCustomCalendarWidget(&host);
    layout->addWidget(calendar);
    host.resize(480, 272);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The layout has more room to give in a 480 by 272 window, so this size shows that the
    // calendar does not stretch.
    QCOMPARE(calendar->size(), QSize(382, 192));

    auto* top = calendar->findChild<QWidget*>(QStringLiteral("CalendarTopWidget"));
    QVERIFY(top);
    QVERIFY(top->isVisible());
    // This is Qt's own month button, which must have been moved out of Qt's navigation bar into
    // the custom one.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QCOMPARE(month->parentWidget(), top);
    QVERIFY(month->isVisible());
    // Left to right: month back, month, month on, year back, year, year on.
    const QList<QWidget*> order = {
        calendar->findChild<QPushButton*>(QStringLiteral("CalendarLeftMonthBtn")),
        month,
        calendar->findChild<QPushButton*>(QStringLiteral("CalendarRightMonthBtn")),
        calendar->findChild<QPushButton*>(QStringLiteral("CalendarLeftYearBtn")),
        calendar->findChild<QLabel*>(QStringLiteral("CalendarDataLabel")),
        calendar->findChild<QPushButton*>(QStringLiteral("CalendarRightYearBtn")),
    };
    for (int i = 0; i + 1 < order.size(); ++i) {
        // geometry() is relative to the parent, so positions can be compared only between widgets
        // in the same bar.
        QVERIFY(order[i]->parentWidget() == top);
        // right() is the last pixel inside the widget, so neighbours that just touch pass and an
        // overlap of one pixel fails.
        QVERIFY2(order[i]->geometry().right() < order[i + 1]->geometry().left(),
                 qPrintable(order[i + 1]->objectName()));
    }
    // These are the positions of the four arrow buttons. Places 1 and 4 are the month and the
    // year, which may have other sizes.
    for (int i : {0, 2, 3, 5})
        QCOMPARE(order[i]->size(), QSize(30, 30));
    // The bar sits above the month grid.
    const auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(top->geometry().bottom() < view->geometry().top());
}

void TestCalendar::yearLabelFollowsPage()
{
    QCustomCalendarWidget fresh(nullptr);
    // With no date picked, the label must already show the current year, before any page is
    // turned.
    QCOMPARE(yearLabel(fresh), QString::number(QDate::currentDate().year()));

    QCustomCalendarWidget calendar(nullptr);
    // December is picked so that one step forward crosses into a new year: 12/2023 becomes 1/2024,
    // and the label has to change with it.
    const QDate picked(2023, 12, 15);
    calendar.setSelectedDate(picked);
    QCOMPARE(yearLabel(calendar), QStringLiteral("2023"));

    press(calendar, "CalendarRightMonthBtn");
    QCOMPARE(calendar.monthShown(), 1);
    QCOMPARE(calendar.yearShown(), 2024);
    QCOMPARE(yearLabel(calendar), QStringLiteral("2024"));

    press(calendar, "CalendarLeftMonthBtn");
    QCOMPARE(calendar.monthShown(), 12);
    QCOMPARE(yearLabel(calendar), QStringLiteral("2023"));

    // The page is now set by code, not by a button, and the step back from 1/2024 must still end
    // at 12/2023.
    calendar.setCurrentPage(2024, 1);
    press(calendar, "CalendarLeftMonthBtn");
    QCOMPARE(calendar.monthShown(), 12);
    QCOMPARE(yearLabel(calendar), QStringLiteral("2023"));

    // The year buttons keep the month: 12/2023 goes to 12/2024, and two steps back then reach
    // 2022.
    press(calendar, "CalendarRightYearBtn");
    QCOMPARE(yearLabel(calendar), QStringLiteral("2024"));
    QCOMPARE(calendar.monthShown(), 12);
    press(calendar, "CalendarLeftYearBtn");
    press(calendar, "CalendarLeftYearBtn");
    QCOMPARE(yearLabel(calendar), QStringLiteral("2022"));

    // Turning pages never changes the picked date.
    QCOMPARE(calendar.selectedDate(), picked);
}

void TestCalendar::buttonsNeverTakeFocus()
{
    QWidget host;
    auto* field = new QLineEdit(&host);
    auto* calendar = new QCustomCalendarWidget(&host);
    // The calendar is moved below the entry field so that it does not cover it.
    calendar->move(0, 40);
    host.resize(480, 272);
    host.show();
    // A widget has the application's focus only in an active window, so being exposed would not be
    // enough here.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    for (const char* name : {"CalendarLeftYearBtn", "CalendarLeftMonthBtn", "CalendarRightYearBtn",
                             "CalendarRightMonthBtn"}) {
        auto* button = calendar->findChild<QPushButton*>(QLatin1String(name));
        // Both the setting and its effect are checked: the policy first, then that a real click
        // leaves the focus in the field.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
    }
}

void TestCalendar::weekendsAreRed()
{
    QCustomCalendarWidget calendar(nullptr);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        QCOMPARE(calendar.weekdayTextFormat(day).foreground().color(), QColor(Qt::red));
    // Monday is the counter-check: a calendar that painted every day red would pass the loop
    // above.
    QVERIFY(calendar.weekdayTextFormat(Qt::Monday).foreground().color() != QColor(Qt::red));
}

void TestCalendar::gallery()
{
    for (int language : {1, 2}) {
        // The language comes first, because the dialog and the calendar are built new for each
        // picture.
        UiTest::setLanguage(language);
        BaseStyleDialog host;
        auto* calendar = new QCustomCalendarWidget(&host);
        calendar->setGridVisible(false);
        // A fixed date keeps the picture the same whatever day the test runs.
        calendar->setSelectedDate(QDate(2024, 3, 14));
        // 49 centres the 382 wide calendar on a 480 wide screen: (480 - 382) / 2.
        calendar->move(49, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        UiTest::saveToGallery(&host, QStringLiteral("widgets"),
                              QStringLiteral("QCustomCalendarWidget_%1")
                                  .arg(QLatin1String(language == 1 ? "ch" : "en")));
    }
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
