// The ordinary message box and the styled dialog base as the operator meets
// them: the buttons of each box type and what exec() returns, the paging of
// the software-update notice, and the fonts by language.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/basestyledialog.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include "widgets/fonts.h"
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>

#include <QtTest>

namespace {

// Caption and rectangle of each button on show.
using ButtonPlaces = QMap<QString, QRect>;

// Maps the caption of each shown button to its rectangle. Geometry is relative to the button's own
// parent widget, not to the box. The caption is the key, so two shown buttons with one caption
// would leave a single entry.
ButtonPlaces visibleButtons(QWidget* box)
{
    ButtonPlaces places;
    for (VXLPushButton* b : box->findChildren<VXLPushButton*>()) {
        // isVisibleTo() asks whether the button would show once the box does, so the answer does
        // not depend on the box being on screen already.
        if (b->isVisibleTo(box))
            places.insert(b->text(), b->geometry());
    }
    return places;
}

// An update notice far longer than the browser, so that it scrolls.
QString longNotice()
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("%1. 修正了第 %1 项问题").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// Holds an update box (type 3) on screen for the paging tests. It is shown with show() rather than
// exec(), so the test function keeps control and can scroll, press and read in turn. The box
// closes when the object goes out of scope.
class ShownNotice
{
public:
    explicit ShownNotice(const QString& notice) : box(QStringLiteral("发现新版本"), 3, QString())
    {
        box.setupdateinfo(notice);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
    }
    QScrollBar* bar() { return box.findChild<QTextBrowser*>()->verticalScrollBar(); }
    // The page buttons follow the scroll position when the box is painted.
    QStringList pageButtons()
    {
        // repaint() paints at once, where update() would only queue the work for the event loop.
        // The captions are looked up after it, so they match the current scroll value. The result
        // lists previous before next, and the tests compare against that order.
        box.repaint();
        QStringList shown;
        for (const QString& caption : {QStringLiteral("上 一 页"), QStringLiteral("下 一 页")}) {
            if (ModalDriver::findButton(&box, caption))
                shown << caption;
        }
        return shown;
    }

    myMessageBox box;
};

// Adds only the inherited constructors, so what the tests see is the behaviour of the base.
// Without a Q_OBJECT of its own it also keeps the inherited meta-object.
class PlainScreen : public BaseStyleDialog
{
public:
    using BaseStyleDialog::BaseStyleDialog;
};

} // namespace

// Qt Test calls init() before each test function and again before each data row, so a language set
// by one row does not reach the next. The _data functions run ahead of init() for their rows.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void boxTypes_data();
    void boxTypes();
    void otherTypeHasNoButtons();
    void texts();
    void pagingSteps_data();
    void pagingSteps();
    void pageButtonsFollowTheScrollPosition();
    void noticeThatFitsCannotPage();
    void fontsByLanguage_data();
    void fontsByLanguage();
    void styledBaseCoversItsParent();
    void styledBaseWithoutParentIsAFramelessWindow();

private:
    // Built once in initTestCase() and kept until the test object goes, so it outlives the boxes,
    // which are locals of the test functions.
    std::unique_ptr<TestRoot> m_root;
};

void TestMessageBox::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
}

void TestMessageBox::init()
{
    UiTest::setLanguage(1);
}

void TestMessageBox::boxTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<ButtonPlaces>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    const QString yes = QStringLiteral("是");
    const QString no = QStringLiteral("否");
    // The right edge is 361 + 112 = 473, which is 7 short of the 480 wide box and mirrors the left
    // margin of 7 that the no button has.
    const QRect yesPlace(361, 4, 112, 63);
    const ButtonPlaces one{{yes, yesPlace}};
    const ButtonPlaces two{{yes, yesPlace}, {no, QRect(7, 4, 112, 63)}};
    // Nothing to scroll, so only "下 一 页" of the page pair shows.
    const ButtonPlaces three{{yes, yesPlace}, {QStringLiteral("下 一 页"), QRect(243, 4, 112, 63)}};
    // Each row gives the type, the buttons expected, the one to press and the result of exec().
    // Yes gives 1 and no gives 0, the values of QDialog::Accepted and QDialog::Rejected. The page
    // button has no row because it leaves the box open.
    QTest::newRow("1: yes") << 1 << one << yes << 1;
    QTest::newRow("2: yes") << 2 << two << yes << 1;
    QTest::newRow("2: no") << 2 << two << no << 0;
    QTest::newRow("3: yes") << 3 << three << yes << 1;
}

void TestMessageBox::boxTypes()
{
    QFETCH(int, type);
    QFETCH(ButtonPlaces, buttons);
    QFETCH(QString, press);
    QFETCH(int, result);
    myMessageBox box(QStringLiteral("确定要删除吗？"), type, QString());
    ButtonPlaces seen;
    ModalDriver driver;
    // exec() blocks until the box closes, so the reaction has to be registered first. The lambda
    // may capture locals by reference because they outlive the exec() call.
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* dialog) {
        // The buttons are read before the press, since the press ends the dialog.
        seen = visibleButtons(dialog);
        QVERIFY(ModalDriver::pressButton(dialog, press));
    });
    QCOMPARE(box.exec(), result);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // Compared out here because a failing QCOMPARE inside the lambda would return from the lambda
    // only, not from the test function.
    QCOMPARE(seen, buttons);
    QCOMPARE(box.geometry(), QRect(0, 0, 480, 272));
    QCOMPARE(box.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint | Qt::Window));
}

void TestMessageBox::otherTypeHasNoButtons()
{
    myMessageBox box(QStringLiteral("请稍候"), 0, QString());
    ModalDriver driver;
    // Starts with a dummy entry, so the final isEmpty() check cannot pass unless the lambda really
    // ran and replaced it.
    ButtonPlaces seen{{QStringLiteral("not seen"), QRect()}};
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* dialog) {
        seen = visibleButtons(dialog);
        // With no button to press, the dialog is ended from code. The value 5 differs from both
        // Accepted and Rejected, so getting it back shows that exec() hands on the code given to
        // done().
        static_cast<QDialog*>(dialog)->done(5);
    });
    QCOMPARE(box.exec(), 5);
    QVERIFY(driver.waitDone());
    QVERIFY(seen.isEmpty());
}

void TestMessageBox::texts()
{
    myMessageBox box(QStringLiteral("消息"), 1, QStringLiteral("标题"));
    // The setters run before the first show and must replace the texts given to the constructor.
    box.settext(QStringLiteral("新的消息"));
    box.settitle(QStringLiteral("新的标题"));
    box.show();
    QStringList shown = ModalDriver::texts(&box);
    QVERIFY(shown.contains(QStringLiteral("新的消息")));
    QVERIFY(shown.contains(QStringLiteral("新的标题")));
    auto* message = box.findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(message->geometry(), QRect(0, 140, 480, 130));
    QCOMPARE(message->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(message->wordWrap());
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("labelTitle"))->geometry(),
             QRect(0, 80, 480, 30));

    // The input line sits inside the message row and only shows on request.
    auto* edit = box.findChild<QLineEdit*>();
    QVERIFY(!edit->isVisible());
    box.setLineEditVisible(true);
    QVERIFY(edit->isVisible());
    // The edit's geometry is relative to its own parent, so mapTo() converts the corner to box
    // coordinates. Its top of 140 is then the top of the message label.
    QCOMPARE(QRect(edit->mapTo(&box, QPoint(0, 0)), edit->size()), QRect(41, 140, 168, 30));

    // Setting a notice rearranges even a type 1 box: the message moves up from 140 to 68 and
    // shrinks to 36 high. It ends at 68 + 36 = 104, just above the browser at 105.
    box.setupdateinfo(QStringLiteral("<b>V2.1</b> 新功能"));
    // The question sits whole between the buttons and the notes.
    QCOMPARE(message->geometry(), QRect(0, 68, 480, 36));
    QVERIFY(message->fontMetrics().height() <= message->height());
    auto* browser = box.findChild<QTextBrowser*>();
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->geometry(), QRect(100, 105, 280, 165));
    // The bold tags are gone from the plain text, so the notice was taken as rich text.
    QCOMPARE(browser->toPlainText(), QStringLiteral("V2.1 新功能"));
}

// One press moves the view by 60: 100 goes to 40 and 30 goes to 90. The other two rows have less
// than 60 left, so they stop at 0 or at the maximum.
void TestMessageBox::pagingSteps_data()
{
    // With fromEnd the positions count back from the end of the notice.
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("end");
    const QString previous = QStringLiteral("上 一 页");
    const QString next = QStringLiteral("下 一 页");
    QTest::newRow("previous from 30 stops at the top") << false << 30 << previous << 0;
    QTest::newRow("previous from 100") << false << 100 << previous << 40;
    QTest::newRow("next from 30") << false << 30 << next << 90;
    QTest::newRow("next near the end stops at the end") << true << 10 << next << 0;
}

void TestMessageBox::pagingSteps()
{
    QFETCH(bool, fromEnd);
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, end);
    ShownNotice notice(longNotice());
    QScrollBar* bar = notice.bar();
    // Guards the rows themselves: the start values of 30 and 100 and the step to 90 must lie well
    // inside the range, or the bar would clamp them and the steps would prove nothing.
    QVERIFY2(bar->maximum() > 200, qPrintable(QString::number(bar->maximum())));
    const int base = fromEnd ? bar->maximum() : 0;
    const int sign = fromEnd ? -1 : 1;
    // The maximum depends on fonts and layout, so rows near the end count back from it. With
    // fromEnd and a start of 10 the bar is set to the maximum minus 10.
    bar->setValue(base + sign * start);
    // Called for its repaint, the list is not needed. The box opened at the top, where the
    // previous button is hidden, and it has to be painted at the new position before that button
    // can be pressed.
    notice.pageButtons();
    QVERIFY(ModalDriver::pressButton(&notice.box, button));
    QCOMPARE(bar->value(), base + sign * end);
    QVERIFY(notice.box.isVisible());
}

void TestMessageBox::pageButtonsFollowTheScrollPosition()
{
    const QString previous = QStringLiteral("上 一 页");
    const QString next = QStringLiteral("下 一 页");
    ShownNotice notice(longNotice());
    QCOMPARE(notice.pageButtons(), QStringList{next});
    QVERIFY(ModalDriver::pressButton(&notice.box, next));
    QCOMPARE(notice.pageButtons(), (QStringList{previous, next}));
    // The number of presses depends on the length of the notice, so the loop runs until the bar
    // reaches its maximum. A press that fails ends the test through QVERIFY, so the loop cannot
    // spin for ever.
    while (notice.bar()->value() < notice.bar()->maximum())
        QVERIFY(ModalDriver::pressButton(&notice.box, next));
    QCOMPARE(notice.pageButtons(), QStringList{previous});
    QVERIFY(ModalDriver::pressButton(&notice.box, previous));
    QCOMPARE(notice.pageButtons(), (QStringList{previous, next}));
}

void TestMessageBox::noticeThatFitsCannotPage()
{
    ShownNotice notice(QStringLiteral("修正了一项问题"));
    // With a maximum of 0 the top is also the end. The box then treats the position as the top:
    // next stays on show, and pressing it changes neither the value nor the buttons.
    QCOMPARE(notice.bar()->maximum(), 0);
    QCOMPARE(notice.pageButtons(), QStringList{QStringLiteral("下 一 页")});
    QVERIFY(ModalDriver::pressButton(&notice.box, QStringLiteral("下 一 页")));
    QCOMPARE(notice.bar()->value(), 0);
    QCOMPARE(notice.pageButtons(), QStringList{QStringLiteral("下 一 页")});
}

void TestMessageBox::fontsByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("labelSize");
    // The families as the font helper expands them, each name with its substitute.
    const QStringList chinese =
        Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), 19).families();
    const QStringList latin = Fonts::font(QStringLiteral("Noto Sans"), 19).families();
    QTest::newRow("Chinese") << 1 << chinese << 19;
    QTest::newRow("English") << 2 << latin << 17;
}

// Both boxes: labels by language, button captions 19 pt and not bold in every language.
void TestMessageBox::fontsByLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, families);
    QFETCH(int, labelSize);
    // Replaces the language set by init() and comes before the boxes are built. They are not shown
    // here, so their fonts must be right from construction alone.
    UiTest::setLanguage(language);
    myMessageBox one(QStringLiteral("消息"), 2, QStringLiteral("标题"));
    myMessageBoxtwo two(QStringLiteral("故障码：0206"), 2, QStringLiteral("一"),
                        QStringLiteral("二"), QString(), QString());
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (QDialog* box : {static_cast<QDialog*>(&one), static_cast<QDialog*>(&two)}) {
        const QList<QLabel*> labels = box->findChildren<QLabel*>(QStringLiteral("label")) +
                                      box->findChildren<QLabel*>(QStringLiteral("labelTitle")) +
                                      box->findChildren<QLabel*>(QStringLiteral("labelInfo1"));
        // The three label names are searched in both boxes, and a name that a box lacks adds
        // nothing. This minimum keeps the loop below from passing on an empty list.
        QVERIFY(labels.size() >= 2);
        for (QLabel* label : labels) {
            QCOMPARE(label->font().families(), families);
            QCOMPARE(label->font().pointSize(), labelSize);
        }
        const QList<VXLPushButton*> buttons = box->findChildren<VXLPushButton*>();
        // findChildren() returns hidden widgets too, so a type 2 box holds no page buttons, not
        // even hidden ones.
        QCOMPARE(buttons.size(), 2);
        for (VXLPushButton* button : buttons) {
            QCOMPARE(button->font().families(), families);
            QCOMPARE(button->font().pointSize(), 19);
            QVERIFY(!button->font().bold());
        }
        // The input line keeps its Latin font in every language.
        QCOMPARE(box->findChild<QLineEdit*>()->font().families(),
                 QStringList{QStringLiteral("Noto Sans")});
        QCOMPARE(box->findChild<QLineEdit*>()->font().pointSize(), 14);
    }
}

void TestMessageBox::styledBaseCoversItsParent()
{
    QWidget parent;
    // The parent sits away from the origin, so a screen geometry starting at 0, 0 can only be
    // relative to the parent.
    parent.setGeometry(30, 20, 480, 272);
    parent.show();
    PlainScreen screen(&parent);
    screen.show();
    // A QDialog with a parent is normally still a window of its own. The styled base gives that up
    // and becomes a plain child widget.
    QVERIFY(!screen.isWindow());
    QCOMPARE(screen.geometry(), QRect(0, 0, 480, 272));
    QCOMPARE(screen.mapTo(&parent, QPoint(0, 0)), QPoint(0, 0));
    QCOMPARE(screen.objectName(), QStringLiteral("BaseStyleDialog"));
    // Drawn inside the parent's window, it hides the parent whole, also
    // under a name of its own.
    screen.setObjectName(QStringLiteral("NamedScreen"));
    // The parent is filled with a colour that the screen is not expected to draw, so a spot left
    // uncovered shows up in the grab.
    parent.setAutoFillBackground(true);
    QPalette magenta = parent.palette();
    magenta.setColor(QPalette::Window, Qt::magenta);
    parent.setPalette(magenta);
    const QImage drawn = parent.grab().toImage();
    // Every fourth pixel in both directions is enough to find a gap, and a failure names the first
    // spot found.
    for (int y = 0; y < drawn.height(); y += 4)
        for (int x = 0; x < drawn.width(); x += 4)
            QVERIFY2(drawn.pixelColor(x, y) != QColor(Qt::magenta),
                     qPrintable(QStringLiteral("parent shows at %1,%2").arg(x).arg(y)));
}

void TestMessageBox::styledBaseWithoutParentIsAFramelessWindow()
{
    PlainScreen screen;
    QVERIFY(screen.isWindow());
    QVERIFY(screen.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(screen.geometry(), QRect(0, 0, 480, 272));
    ModalDriver driver;
    // The driver is given the base's name although the object is a PlainScreen. accept() ends the
    // exec() below, which would otherwise block.
    driver.expect(QStringLiteral("BaseStyleDialog"),
                  [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    QCOMPARE(screen.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
