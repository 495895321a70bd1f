// The fault and prompt box as the operator meets it: fault lines by the
// second line, the password prompt and what it hands back, prompts in each
// mode, and the fault colours.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

namespace {

// The index is the row number used throughout: 0 is the title, 1 to 4 the information lines. It
// names a label, not its place on screen: the password prompt puts row 0 below row 1.
const char* const kRowNames[] = {"labelTitle", "labelInfo1", "labelInfo2", "labelInfo3",
                                 "labelInfo4"};

// Looks the label up by object name at any depth under the box. The callers use the result
// unchecked, so i must be 0 to 4 and the box must keep these object names.
QLabel* row(QWidget* box, int i)
{
    return box->findChild<QLabel*>(QLatin1String(kRowNames[i]));
}

// y of the title and the four information lines.
QList<int> rowsY(QWidget* box)
{
    QList<int> ys;
    for (int i = 0; i < 5; ++i) {
        QLabel* label = row(box, i);
        // A label that does not span the 480 pixel width from x 0, or is not 30 high, turns the
        // whole answer into the single entry -1. No five-entry expectation can equal that, so one
        // comparison covers both size and position.
        if (label->x() != 0 || label->width() != 480 || label->height() != 30)
            return {-1};
        ys << label->y();
    }
    return ys;
}

QTextBrowser* browser(QWidget* box)
{
    return box->findChild<QTextBrowser*>();
}

// Left, centred or right, whatever the writing direction.
int horizontal(const QTextBlock& block)
{
    // The mask drops the vertical flags and AlignAbsolute, so a block set to AlignCenter compares
    // equal to a plain AlignHCenter.
    return int(block.blockFormat().alignment() &
               (Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight));
}

// The colour group is named outright, so the answer does not depend on whether the box is the
// active window. faultColours() reads the inactive group separately.
QColor textColour(QLabel* label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace

// Each case builds its own box and shares only the root and the interface language. Cases that
// need an operator queue a step on a ModalDriver, enter exec(), and check what the step collected
// once exec() has returned.
class TestFaultBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void boxTypes_data();
    void boxTypes();
    void faultLayout_data();
    void faultLayout();
    void faultColours();
    void lastLineStaysOnOneLine();
    void passwordPrompt_data();
    void passwordPrompt();
    void promptModes_data();
    void promptModes();
    void promptLineFeedGivesTwoLines();
    void secondPromptIsAppended();

private:
    // Made once before the first case and kept until the test object goes, so all cases run under
    // the same root.
    std::unique_ptr<TestRoot> m_root;
};

void TestFaultBox::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
}

void TestFaultBox::init()
{
    // Runs before every data row as well as every case, so the English row of promptModes() cannot
    // leak its language into whatever runs next.
    UiTest::setLanguage(1);
}

// An empty press means the box has no button to press and the step ends it with done(). The 5 in
// that row differs from both button results, so it can only have come through done().
void TestFaultBox::boxTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    const QString yes = QStringLiteral("是");
    const QString no = QStringLiteral("否");
    QTest::newRow("1: yes") << 1 << QStringList{yes} << yes << 1;
    QTest::newRow("2: yes") << 2 << QStringList{no, yes} << yes << 1;
    QTest::newRow("2: no") << 2 << QStringList{no, yes} << no << 0;
    QTest::newRow("3: no buttons, closed by code") << 3 << QStringList{} << QString() << 5;
}

void TestFaultBox::boxTypes()
{
    QFETCH(int, type);
    QFETCH(QStringList, captions);
    QFETCH(QString, press);
    QFETCH(int, result);
    myMessageBoxtwo box(QStringLiteral("故障码：0206"), type, QStringLiteral("请联系售后"),
                        QString(), QString(), QString());
    QStringList seen;
    ModalDriver driver;
    // The step is queued before exec(), which blocks until the dialog ends; the lambda runs inside
    // that call. A failed check in it leaves only the lambda, not the test function.
    driver.expect(QStringLiteral("myMessageBoxtwo"), [&](QWidget* dialog) {
        for (VXLPushButton* b : dialog->findChildren<VXLPushButton*>()) {
            seen << b->text();
            QCOMPARE(b->size(), QSize(112, 63));
            // Yes keeps the right-hand place even when it is the only button. The places mirror
            // each other: 361 + 112 = 473 leaves 7 pixels to the right edge of 480, the same as
            // the 7 on the left.
            QCOMPARE(b->pos(), b->text() == QStringLiteral("是") ? QPoint(361, 4) : QPoint(7, 4));
        }
        if (press.isEmpty())
            static_cast<QDialog*>(dialog)->done(result);
        else
            QVERIFY(ModalDriver::pressButton(dialog, press));
    });
    QCOMPARE(box.exec(), result);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // findChildren() returns the buttons in the order of the object tree, which is not what is
    // tested. Sorting puts 否 (U+5426) before 是 (U+662F), so the expected lists must be written in
    // that order too.
    seen.sort();
    QCOMPARE(seen, captions);
    QCOMPARE(box.geometry(), QRect(0, 0, 480, 272));
}

void TestFaultBox::faultLayout_data()
{
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("line 2 empty") << QString() << QList<int>{120, 150, 175, 205, 235};
    QTest::newRow("line 2 given") << QStringLiteral("电话：400-000-0000")
                                  << QList<int>{115, 145, 175, 205, 235};
}

void TestFaultBox::faultLayout()
{
    QFETCH(QString, line2);
    QFETCH(QList<int>, rows);
    // This box gets its rows from the constructor alone; the second box below must reach the same
    // rows through the setters.
    myMessageBoxtwo box(QStringLiteral("故障码：0206"), 2, QStringLiteral("请联系售后"), line2,
                        QString(), QString());
    QCOMPARE(rowsY(&box), rows);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(row(&box, i)->alignment(), Qt::AlignCenter);

    // A caller that fills line 2 later lays the box out again.
    myMessageBoxtwo later(QStringLiteral("故障码：0206"), 2, QStringLiteral("请联系售后"),
                          QString(), QString(), QString());
    later.settextinfo2(line2);
    later.setposition();
    QCOMPARE(rowsY(&later), rows);
    QCOMPARE(browser(&later)->isVisible(), false);
}

void TestFaultBox::faultColours()
{
    myMessageBoxtwo box(QStringLiteral("故障码：0206"), 1, QStringLiteral("一"),
                        QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"));
    box.settitle(QStringLiteral("故障码：0207"));
    QCOMPARE(row(&box, 0)->text(), QStringLiteral("故障码：0207"));
    // The title is red straight from the constructor and settitle(), before seterr() has been
    // called.
    QCOMPARE(textColour(row(&box, 0)), QColor(Qt::red));
    box.seterr();
    QCOMPARE(textColour(row(&box, 0)), QColor(Qt::red));
    for (int i = 1; i < 5; ++i)
        QCOMPARE(textColour(row(&box, i)), QColor(Qt::black));
    // setmypalette() is the reverse of seterr(): black title, red lines. Calling it on the same
    // box shows that the later call replaces the colours of the earlier one.
    box.setmypalette();
    QCOMPARE(textColour(row(&box, 0)), QColor(Qt::black));
    for (int i = 1; i < 5; ++i)
        QCOMPARE(textColour(row(&box, i)), QColor(Qt::red));
    // Every colour group, so a box that loses focus keeps its colours.
    QCOMPARE(row(&box, 1)->palette().color(QPalette::Inactive, QPalette::WindowText),
             QColor(Qt::red));
}

void TestFaultBox::lastLineStaysOnOneLine()
{
    const QString longLine =
        QStringLiteral("请联系当地经销商或拨打服务热线，并说明仪器序列号与故障码");
    myMessageBoxtwo box(QString(), 1, QString(), QString(), longLine, longLine);
    box.show();
    QLabel* line3 = row(&box, 3);
    QLabel* line4 = row(&box, 4);
    // Line 3 wraps to fit the row's width; line 4 keeps one line, set
    // smaller so that it is whole within the row.
    QVERIFY(line3->heightForWidth(480) > line4->sizeHint().height());
    // The size hint is the room the text asks for, while the label itself stays 480 wide. A hint
    // above 480 would mean a cut-off end.
    QVERIFY(line4->sizeHint().width() <= 480);
    QVERIFY(line4->font().pointSize() < line3->font().pointSize());
    QCOMPARE(line4->height(), 30);
}

// Both answers go through the same checks, so the typed text must stay readable after "no" as
// well.
void TestFaultBox::passwordPrompt_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << QStringLiteral("是") << 1;
    QTest::newRow("no") << QStringLiteral("否") << 0;
}

void TestFaultBox::passwordPrompt()
{
    QFETCH(QString, press);
    QFETCH(int, result);
    // The field is read after exec() has returned, so closing the box must not destroy it; the
    // test deletes it at the end.
    auto* box = new myMessageBoxtwo(QString(), 2, QStringLiteral("请输入管理员密码"), QString(),
                                    QString(), QString());
    box->setLineEditVisible(true);
    box->setpassword();
    QCOMPARE(rowsY(box), (QList<int>{145, 115, 185, 215, 245}));

    QRect fieldOnScreen;
    QStringList visibleTexts;
    ModalDriver driver;
    driver.expect(QStringLiteral("myMessageBoxtwo"), [&](QWidget* dialog) {
        QLineEdit* field = dialog->findChild<QLineEdit*>();
        // mapTo() gives the position within the dialog whatever widget the field is nested in; its
        // own geometry() would be relative to its direct parent.
        fieldOnScreen = QRect(field->mapTo(dialog, QPoint(0, 0)), field->size());
        QTest::keyClicks(field, QStringLiteral("ab12"));
        // displayText() is what the field paints after its echo mode, whereas text() is what was
        // typed. It goes in first because the checks below read visibleTexts.first().
        visibleTexts << field->displayText() << ModalDriver::texts(dialog);
        QVERIFY(ModalDriver::pressButton(dialog, press));
    });
    QCOMPARE(box->exec(), result);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // The field sits below the request, in the title's row.
    QCOMPARE(fieldOnScreen, QRect(125, 145, 230, 30));
    // The caller reads what was typed; the screen never shows it.
    QCOMPARE(box->lineEdit->text(), QStringLiteral("ab12"));
    QVERIFY(!visibleTexts.first().contains(QStringLiteral("ab12")));
    // One masking character per key: four typed, four shown. Without this, a field that displayed
    // nothing at all would pass the check above.
    QCOMPARE(visibleTexts.first().size(), 4);
    delete box;
}

void TestFaultBox::promptModes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("titleY");
    QTest::addColumn<int>("line1Y");
    QTest::addColumn<QRect>("browserRect");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("pointSize");
    const QString text = QStringLiteral("请取出试剂盘");
    // Both rectangles end at y 270 (140 + 130 and 130 + 140) and leave 5 pixels on each side of
    // 480, so the taller one gains its 10 pixels at the top.
    const QRect lower(5, 140, 470, 130);
    const QRect taller(5, 130, 470, 140);
    const int centre = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    QTest::newRow("0 red, Chinese")
        << 1 << 0 << 115 << 150 << lower << text << centre << QColor(Qt::red) << 19;
    QTest::newRow("1 black, Chinese")
        << 1 << 1 << 115 << 150 << lower << text << centre << QColor(Qt::black) << 19;
    QTest::newRow("1 black, English")
        << 2 << 1 << 105 << 150 << taller << text << centre << QColor(Qt::black) << 17;
    QTest::newRow("2 left, smaller")
        << 1 << 2 << 75 << 105 << taller << text << left << QColor(Qt::black) << 15;
    // The -1 and the invalid colour are only fillers: promptModes() returns before comparing them
    // when no text is expected. Geometry and font size are still checked.
    QTest::newRow("5 shows nothing")
        << 1 << 5 << 115 << 150 << lower << QString() << -1 << QColor() << 19;
}

void TestFaultBox::promptModes()
{
    QFETCH(int, language);
    QFETCH(int, mode);
    QFETCH(int, titleY);
    QFETCH(int, line1Y);
    QFETCH(QRect, browserRect);
    QFETCH(QString, shown);
    QFETCH(int, alignment);
    QFETCH(QColor, colour);
    QFETCH(int, pointSize);
    // Replaces the language set by init(), and does so before the box exists, so that both the
    // constructor and setprompt() run under it.
    UiTest::setLanguage(language);
    myMessageBoxtwo box(QStringLiteral("提示"), 1, QString(), QString(), QString(), QString());
    box.setprompt(QStringLiteral("请取出试剂盘"), mode);
    // isVisible() is true only when the parents are shown too, so the browser check below needs
    // the box on screen.
    box.show();
    QCOMPARE(row(&box, 0)->y(), titleY);
    QCOMPARE(row(&box, 1)->y(), line1Y);
    QTextBrowser* b = browser(&box);
    QVERIFY(b->isVisible());
    QCOMPARE(b->geometry(), browserRect);
    QCOMPARE(b->toPlainText(), shown);
    QCOMPARE(b->font().pointSize(), pointSize);
    if (shown.isEmpty())
        return;
    // Alignment belongs to the paragraph and colour to the text fragment, so each is read from its
    // own format. An empty document has no fragment to read, hence the return above.
    const QTextBlock block = b->document()->findBlock(0);
    QCOMPARE(horizontal(block), alignment);
    QCOMPARE(block.begin().fragment().charFormat().foreground().color(), colour);
}

void TestFaultBox::promptLineFeedGivesTwoLines()
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    box.setprompt(QStringLiteral("第一行\n第二行"), 1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // One centred black paragraph broken into two lines.
    const QTextBlock block = browser(&box)->document()->findBlock(0);
    // A line break inside a paragraph is stored as U+2028. Had the line feed started a new
    // paragraph, block 0 would hold only the first line and the split would give one entry.
    QCOMPARE(block.text().split(QChar::LineSeparator),
             (QStringList{QStringLiteral("第一行"), QStringLiteral("第二行")}));
    // The line count comes from the finished layout, which is why the box is shown and exposed
    // first. Exactly two also means that neither half wrapped.
    QCOMPARE(block.layout()->lineCount(), 2);
    QCOMPARE(horizontal(block), int(Qt::AlignHCenter));
    QCOMPARE(block.begin().fragment().charFormat().foreground().color(), QColor(Qt::black));
}

// Only the presence of both texts is fixed here, not their order or what separates them.
void TestFaultBox::secondPromptIsAppended()
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    box.setprompt(QStringLiteral("甲"), 1);
    box.setprompt(QStringLiteral("乙"), 1);
    QVERIFY(browser(&box)->toPlainText().contains(QStringLiteral("甲")));
    QVERIFY(browser(&box)->toPlainText().contains(QStringLiteral("乙")));
}

QTEST_MAIN(TestFaultBox)
#include "tst_faultbox.moc"
