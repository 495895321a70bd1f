// The image button as a finger meets it: picture and caption colour, the
// press look, the click, the press delay, the long press and a finger that
// slides off and back on.
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives a VXLPushButton with synthetic mouse, enter and leave events and checks its signals, its
// grabbed picture and its caption. The press tests build a PressFixture, which keeps a grab of the
// untouched button to compare later looks with and counts signals through spies. Counts add up
// within one fixture, so a second tap in the same test expects a higher number. The caption tests
// instead grab the button before and after setText and examine the pixels that changed.
const QString kMenu = QStringLiteral(":/images_43/menu");

// A shown button on a screen of its own, with a spy on every signal it sends.
struct PressFixture
{
    PressFixture()
    {
        screen.resize(480, 272);
        button->setPicName(kMenu);
        button->move(100, 100);
        screen.show();
        // Grabbed last, once the picture is set and the screen is shown, because the tests compare
        // whole images with it for equality.
        normalLook = look();
    }
    QImage look() const { return button->grab().toImage(); }
    QPoint inside() const { return button->rect().center(); }

    QWidget screen;
    // Member order matters here. The button needs the screen as its parent and the spies need the
    // button, so they are declared in that order. Destruction runs backwards: the spies go first,
    // then the screen deletes the button as its child.
    VXLPushButton* button = new VXLPushButton(&screen);
    QSignalSpy pressed{button, &VXLPushButton::pressed};
    QSignalSpy released{button, &VXLPushButton::released};
    QSignalSpy clicked{button, &VXLPushButton::clicked};
    QSignalSpy longpressed{button, &VXLPushButton::longpressed};
    QImage normalLook;
};

void sendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    // sendEvent delivers directly, so the button has handled the event before the helper returns
    // and the caller can check its look at once.
    QCoreApplication::sendEvent(widget, &leave);
}

void sendEnter(QWidget* widget, const QPoint& pos)
{
    // The event carries the same point three times: in the widget's, the window's and the screen's
    // coordinates.
    QEnterEvent enter(pos, widget->mapTo(widget->window(), pos), widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &enter);
}

} // namespace

class TestPushButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureGivesSizeAndCaptionColour_data();
    void pictureGivesSizeAndCaptionColour();
    void captionIsHeldByTheButtonNotTheBaseClass();
    void tapClicksOnceAndShowsThePressedPictureWhileHeld();
    void rightButtonDoesNothing();
    void slidingOff_data();
    void slidingOff();
    void delayComesBeforeTheClick();
    void longPress_data();
    void longPress();
    void missingPictureGivesAnEmptyButton();
    void captionKeepsClearOfTheEnds_data();
    void captionKeepsClearOfTheEnds();

private:
    // Created in initTestCase, which Qt Test runs before the other test functions, and kept in the
    // test object so that it lasts through all of them.
    std::unique_ptr<TestRoot> m_root;
};

void TestPushButton::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestPushButton::pictureGivesSizeAndCaptionColour_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<QString>("screenSheet");
    struct Row
    {
        const char* name;
        QString picture;
        QSize size;
        QColor caption;
    };
    const Row rows[] = {
        {"menu", kMenu, QSize(112, 63), Qt::white},
        {"button", QStringLiteral(":/images_43/button"), QSize(230, 44), Qt::white},
        {"button_x", QStringLiteral(":/images_43/button_x"), QSize(230, 44), QColor(160, 160, 160)},
        {"privacy", QStringLiteral(":/images_43/privacy"), QSize(145, 25), QColor(25, 84, 131)},
        {"other picture", QStringLiteral(":/images_43/wifi_background"), QSize(466, 47), Qt::black},
    };
    // A screen's own sheet colours its texts; the caption keeps its ink.
    for (const Row& row : rows) {
        QTest::addRow("%s", row.name) << row.picture << row.size << row.caption << QString();
        // Each picture gets a second row with a red sheet on the parent screen. Style sheets reach
        // child widgets, so this row fails if the caption takes the screen's colour.
        QTest::addRow("%s under a screen's sheet", row.name)
            << row.picture << row.size << row.caption
            << QStringLiteral("color: rgb(200, 0, 0); background: transparent;");
    }
}

// The caption is drawn in its ink: the button shows more pixels of that
// colour with its caption than without.
void TestPushButton::pictureGivesSizeAndCaptionColour()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QColor, caption);
    QFETCH(QString, screenSheet);
    QWidget screen;
    screen.setStyleSheet(screenSheet);
    VXLPushButton button(&screen);
    button.setPicName(picture);
    screen.show();
    QCOMPARE(button.size(), size);
    QCOMPARE(button.getPicName(), picture);
    const auto inked = [&button, caption] {
        const QImage look = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < look.height(); ++y) {
            // Only exact matches count. Smoothed glyph edges blend with the picture and are left
            // out, so the result is lower than the number of pixels the caption covers.
            for (int x = 0; x < look.width(); ++x)
                count += QColor(look.pixel(x, y)) == caption ? 1 : 0;
        }
        return count;
    };
    // The picture may already hold pixels of the ink colour, so the count without a caption is the
    // baseline. If it were 35, the captioned button would need at least 56.
    const int bare = inked();
    button.setText(QStringLiteral("确定"));
    QVERIFY2(inked() > bare + 20, qPrintable(QStringLiteral("%1 pixels of the ink without the "
                                                            "caption, %2 with it")
                                                 .arg(bare)
                                                 .arg(inked())));
}

void TestPushButton::captionIsHeldByTheButtonNotTheBaseClass()
{
    VXLPushButton button;
    button.setPicName(kMenu);
    button.setText(QStringLiteral("是"));
    QCOMPARE(button.text(), QStringLiteral("是"));
    // text() is not virtual in QAbstractButton, so the call through the base reference reads the
    // base class's own text, which must stay empty while a child label holds the caption.
    QCOMPARE(static_cast<QAbstractButton&>(button).text(), QString());
    QCOMPARE(button.findChild<QLabel*>()->text(), QStringLiteral("是"));
}

void TestPushButton::tapClicksOnceAndShowsThePressedPictureWhileHeld()
{
    PressFixture f;
    QTest::mousePress(f.button, Qt::LeftButton, {}, f.inside());
    QCOMPARE(f.pressed.count(), 1);
    QVERIFY(f.look() != f.normalLook);
    // The press alone must not click; the click belongs to the release.
    QCOMPARE(f.clicked.count(), 0);
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, f.inside());
    QCOMPARE(f.released.count(), 1);
    QCOMPARE(f.clicked.count(), 1);
    QCOMPARE(f.clicked.first().first().toBool(), false);
    QCOMPARE(f.look(), f.normalLook);

    ModalDriver::tap(f.button, f.inside());
    // The spies still hold the first click, so the second tap brings the count to 2.
    QCOMPARE(f.clicked.count(), 2);
    QCOMPARE(f.longpressed.count(), 0);
}

void TestPushButton::rightButtonDoesNothing()
{
    PressFixture f;
    QTest::mousePress(f.button, Qt::RightButton, {}, f.inside());
    QCOMPARE(f.pressed.count(), 0);
    QCOMPARE(f.look(), f.normalLook);
    QTest::mouseRelease(f.button, Qt::RightButton, {}, f.inside());
    QCOMPARE(f.clicked.count(), 0);
    QCOMPARE(f.longpressed.count(), 0);
}

void TestPushButton::slidingOff_data()
{
    QTest::addColumn<bool>("backIn");
    QTest::addColumn<int>("clicks");
    QTest::newRow("lifted outside") << false << 0;
    QTest::newRow("slid back in and lifted inside") << true << 1;
}

void TestPushButton::slidingOff()
{
    QFETCH(bool, backIn);
    QFETCH(int, clicks);
    PressFixture f;
    // In the button's own coordinates: the menu picture is 112 wide, so x is 132, which is 20 past
    // the right edge.
    const QPoint outside(f.button->width() + 20, 10);
    QTest::mousePress(f.button, Qt::LeftButton, {}, f.inside());
    QTest::mouseMove(f.button, outside);
    sendLeave(f.button);
    // The finger has left: the picture is normal again and the press is reported released.
    QCOMPARE(f.look(), f.normalLook);
    // This release is reported on leaving, while the finger is still down. It does not end the
    // press: coming back and lifting inside must still click.
    QCOMPARE(f.released.count(), 1);
    QPoint liftAt = outside;
    if (backIn) {
        sendEnter(f.button, f.inside());
        QTest::mouseMove(f.button, f.inside());
        // The picture stays normal while the finger is back on the button.
        QCOMPARE(f.look(), f.normalLook);
        liftAt = f.inside();
    }
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, liftAt);
    QCOMPARE(f.clicked.count(), clicks);
    QCOMPARE(f.look(), f.normalLook);
}

void TestPushButton::delayComesBeforeTheClick()
{
    PressFixture f;
    f.button->setDelay(50);
    QElapsedTimer sinceRelease;
    // Stays at -1 if no click arrives, so a missing click cannot pass for a delayed one.
    qint64 clickedAfter = -1;
    connect(f.button, &VXLPushButton::clicked, this,
            [&] { clickedAfter = sinceRelease.elapsed(); });
    QTest::mousePress(f.button, Qt::LeftButton, {}, f.inside());
    // Started after the press has returned and before the release is sent, so only time spent
    // between the release and the click is measured.
    sinceRelease.start();
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, f.inside());
    // No event loop runs after the release, so the button must wait out its delay and click before
    // mouseRelease returns.
    QCOMPARE(f.clicked.count(), 1);
    QVERIFY2(clickedAfter >= 50, qPrintable(QString::number(clickedAfter)));
}

void TestPushButton::longPress_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("longPress");
    // Time is real here: a hold of 900 ms stays well below the second.
    QTest::newRow("short hold clicks") << true << 900 << 0 << false;
    QTest::newRow("a second or more is a long press") << true << 1020 << 0 << true;
    // Neither part reaches a second alone, but 960 + 50 = 1010 ms does, so the delay has to be
    // included in the measured hold.
    QTest::newRow("the press delay counts") << true << 960 << 50 << true;
    QTest::newRow("long press off: any hold clicks") << false << 1020 << 0 << false;
}

void TestPushButton::longPress()
{
    QFETCH(bool, enabled);
    QFETCH(int, holdMs);
    QFETCH(int, delayMs);
    QFETCH(bool, longPress);
    PressFixture f;
    f.button->longPressEnabled = enabled;
    f.button->setDelay(delayMs);
    ModalDriver::tap(f.button, f.inside(), holdMs);
    // A tap ends in exactly one of the two reports, longpressed or clicked, so a long press must
    // not click as well.
    QCOMPARE(f.longpressed.count(), longPress ? 1 : 0);
    QCOMPARE(f.clicked.count(), longPress ? 0 : 1);
    // A long press is not followed by a release report.
    QCOMPARE(f.released.count(), longPress ? 0 : 1);
    QCOMPARE(f.look(), f.normalLook);
}

void TestPushButton::missingPictureGivesAnEmptyButton()
{
    VXLPushButton button;
    button.setPicName(QStringLiteral(":/images_43/no_such_picture"));
    // An unknown picture must leave a zero-sized button, not one that keeps an earlier or default
    // size.
    QCOMPARE(button.size(), QSize(0, 0));
}

void TestPushButton::captionKeepsClearOfTheEnds_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("caption");
    // Plain literals streamed into a row are stored as QString, decoded as UTF-8, which matches
    // the column type and keeps the accented captions intact.
    QTest::newRow("Vietnamese previous page") << "Noto Sans"
                                              << "Trang trước";
    QTest::newRow("French update") << "Noto Sans"
                                   << "Mise à jour";
    QTest::newRow("English cancel test") << "Noto Sans"
                                         << "Cancel test";
    QTest::newRow("Chinese previous page") << "Noto Sans SC,Noto Sans"
                                           << "上 一 页";
}

// A caption that nearly fills its key is broken into lines rather than set
// against the key's rounded ends: the drawn text keeps 8 px clear of each end.
void TestPushButton::captionKeepsClearOfTheEnds()
{
    QFETCH(QString, family);
    QFETCH(QString, caption);
    QWidget screen;
    screen.resize(480, 272);
    VXLPushButton* button = new VXLPushButton(&screen);
    button->setPicName(kMenu);
    button->setFont(Fonts::font(family, 19), false);
    screen.show();
    // Taken after the font is set and before the text, so the caption is the only difference
    // between the two grabs.
    const QImage bare = button->grab().toImage();
    button->setText(caption);
    const QImage shown = button->grab().toImage();
    // The starting values are reversed on purpose: the first differing pixel replaces both, and
    // right stays at -1 if there is none.
    int left = shown.width(), right = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    // Must come before the margin check, which an undrawn caption would pass: on a key 112 wide,
    // left would be 112 and right -1.
    QVERIFY2(right >= 0, "no caption drawn");
    // On that key the caption may use columns 8 to 103, which leaves eight free columns at each
    // end.
    QVERIFY2(left >= 8 && right < shown.width() - 8,
             qPrintable(QStringLiteral("caption from x %1 to %2 of %3")
                            .arg(left)
                            .arg(right)
                            .arg(shown.width())));
}

QTEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"
