// The settings rows and the Wi-Fi list entries as a user meets them: where
// their texts sit in each language, the pictures and colours they show, and
// the press rules they share with the image buttons.
#include "testroot.h"
#include "uitest.h"

#include "config/startmode.h"
#include "widgets/basestyledialog.h"
#include "widgets/vxlpushbutton.h"
#include "widgets/vxlspecialbutton.h"
#include "widgets/vxlwifibutton.h"

#include <QtTest>

namespace {

// The RGB32 conversion matches the one in render(), so pixels read from a widget and from this
// picture can be compared channel by channel.
QImage rowPicture(bool pressed)
{
    return VXLPushButton::picture(pressed
                                      ? QStringLiteral(":/images_43/wifi_background_pressed.png")
                                      : QStringLiteral(":/images_43/wifi_background.png"))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Grabbing makes the widget paint itself as it stands, pressed look included. The fixed format
// drops alpha and also lets pressRules() compare two whole renders with ==.
QImage render(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of `box` that differ from the bare row picture, split by whether
// they came out brighter or darker than the picture there.
struct Changes
{
    int brighter = 0;
    int darker = 0;
    int recoloured = 0; // another hue at about the same brightness
    int total() const { return brighter + darker + recoloured; }
};

// Both images must cover the box, since pixels are read without a bounds check. Callers give boxes
// in the widget's own coordinates, within the 466 by 47 row.
Changes changes(const QImage& shown, const QImage& bare, const QRect& box)
{
    Changes c;
    // QRect::bottom() and right() name the last row and column inside the box, so <= covers
    // exactly its width and height.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const int a = qGray(shown.pixel(x, y));
            const int b = qGray(bare.pixel(x, y));
            const QRgb p = shown.pixel(x, y);
            const QRgb q = bare.pixel(x, y);
            // A grey step of up to 40 is ignored, so faint differences at glyph edges do not
            // count. Grey 150 over 200 counts as darker. A pixel of (200,100,100) over
            // (100,150,120) has greys 134 and 128, but its channels differ by 170 in sum, which is
            // more than 90, so it counts as recoloured. The else chain counts a pixel at most
            // once, which makes total() a number of pixels.
            if (a > b + 40)
                ++c.brighter;
            else if (a < b - 40)
                ++c.darker;
            else if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                         qAbs(qBlue(p) - qBlue(q)) >
                     90)
                ++c.recoloured;
        }
    }
    return c;
}

// On a release the button is already up, so the set of buttons still held is empty, while the
// button that caused the event stays the left one. The same point serves as local and global
// position; it is not mapped to the screen.
QMouseEvent leftAt(QEvent::Type type, const QPoint& p)
{
    return QMouseEvent(type, p, p, Qt::LeftButton,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                       Qt::NoModifier);
}

} // namespace

// Qt Test calls each private slot as a test, feeding it the rows of the slot with the same name
// plus _data where there is one. init() and cleanup() run around each row, not just around each
// function.
class TestListButtons : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowPositionsByLanguage_data();
    void rowPositionsByLanguage();
    void rowTakesLanguageAtConstruction();
    void rowValueIsReplaced();
    void pressedRowTurnsTextsWhite();
    void actionWordKeepsClearOfTheIcon_data();
    void actionWordKeepsClearOfTheIcon();
    void signalPictureByStrength_data();
    void signalPictureByStrength();
    void stateTextPlaceByLanguage_data();
    void stateTextPlaceByLanguage();
    void stateTextsAndColours_data();
    void stateTextsAndColours();
    void unknownStateKeepsColour();
    void startTypeChoosesBarsOrNumber_data();
    void startTypeChoosesBarsOrNumber();
    void lockOnlyForEncrypted();
    void pressRules_data();
    void pressRules();
    void gallery();

private:
    // Lives from init() to cleanup(), so each data row gets a fresh one.
    std::unique_ptr<TestRoot> m_root;
};

// Language 1 and start type 0 are the ground state. Tests that need something else set it
// themselves, before they build their widgets, and need not restore it for the next test.
void TestListButtons::init()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
    StartMode::setType(0);
}

// This also runs after a failed check has left a test early, so a start type set there does not
// linger. The language is put back by the next init().
void TestListButtons::cleanup()
{
    StartMode::setType(0);
    m_root.reset();
}

// The icon stays at 403 while longer action words start further left: 30 pixels before the icon in
// Chinese, 90 in Italian. The title moves from 27 to 25 for codes 10 to 13.
void TestListButtons::rowPositionsByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("CH") << 1 << 140 << 373 << 27 << 403;
    QTest::newRow("EN") << 2 << 140 << 358 << 27 << 403;
    QTest::newRow("FR") << 3 << 160 << 353 << 27 << 403;
    QTest::newRow("IT") << 4 << 150 << 313 << 27 << 403;
    QTest::newRow("SP") << 5 << 160 << 343 << 27 << 403;
    QTest::newRow("RU") << 6 << 160 << 335 << 27 << 403;
    QTest::newRow("DE") << 7 << 150 << 325 << 27 << 403;
    QTest::newRow("PO") << 8 << 140 << 335 << 27 << 403;
    QTest::newRow("TU") << 9 << 150 << 345 << 27 << 403;
    QTest::newRow("POR") << 10 << 140 << 335 << 25 << 403;
    QTest::newRow("VI") << 11 << 140 << 335 << 25 << 403;
    QTest::newRow("CZ") << 12 << 140 << 335 << 25 << 403;
    QTest::newRow("KO") << 13 << 140 << 335 << 25 << 403;
    // Outside the known codes the Chinese places serve.
    QTest::newRow("none chosen") << 0 << 140 << 373 << 27 << 403;
    QTest::newRow("14") << 14 << 140 << 373 << 27 << 403;
    QTest::newRow("negative") << -1 << 140 << 373 << 27 << 403;
}

void TestListButtons::rowPositionsByLanguage()
{
    QFETCH(int, language);
    QFETCH(int, value);
    QFETCH(int, action);
    QFETCH(int, title);
    QFETCH(int, icon);
    // The lookup is static and takes the code as an argument, so no widget is built and the
    // current language plays no part.
    const VXLSpecialButton::Positions p = VXLSpecialButton::positionsFor(language);
    QCOMPARE(p.value, value);
    QCOMPARE(p.action, action);
    QCOMPARE(p.title, title);
    QCOMPARE(p.icon, icon);
}

void TestListButtons::rowTakesLanguageAtConstruction()
{
    UiTest::setLanguage(2);
    VXLSpecialButton english(QStringLiteral("Software version:"), QStringLiteral("1.0"),
                             QStringLiteral("Update"), QStringLiteral("updateimage"));
    UiTest::setLanguage(1);
    VXLSpecialButton chinese(QStringLiteral("软件版本:"), QStringLiteral("1.0"),
                             QStringLiteral("更新"), QStringLiteral("updateimage"));
    // The language is 1 by now, yet the first row still answers 358. The places are fixed when a
    // row is built, so a language change needs new rows to show it.
    QCOMPARE(english.positions().action, 358);
    QCOMPARE(chinese.positions().action, 373);
    // The size is there before the row is shown. The pixel boxes in the other tests rely on it;
    // for instance 360 + 106 reaches exactly the right edge at 466.
    QCOMPARE(chinese.size(), QSize(466, 47));
    QCOMPARE(chinese.focusPolicy(), Qt::NoFocus);
}

void TestListButtons::rowValueIsReplaced()
{
    VXLSpecialButton row(QStringLiteral("软件版本:"), QStringLiteral("1.0.0"),
                         QStringLiteral("更新"), QStringLiteral("updateimage"));
    // Here an earlier render takes the part of the bare picture, so only what setText() altered
    // counts as a change.
    const QImage before = render(&row);
    row.setText(QStringLiteral("2.3.4"));
    QCOMPARE(row.text(), QStringLiteral("2.3.4"));
    // The qualified call reaches the base class's own text, which stays empty: the value is kept
    // apart from it, and code holding a plain QPushButton pointer cannot read it there.
    QVERIFY(row.QPushButton::text().isEmpty());
    // Only the value's stretch of the row is drawn anew.
    const QImage after = render(&row);
    // Language 1 puts the value at 140. The two boxes after this one cover the title on the left,
    // and the action word with its icon on the right, and neither may change by a single counted
    // pixel.
    QVERIFY(changes(after, before, QRect(140, 5, 150, 30)).total() > 20);
    QCOMPARE(changes(after, before, QRect(0, 0, 130, 47)).total(), 0);
    QCOMPARE(changes(after, before, QRect(360, 0, 106, 47)).total(), 0);
}

// Texts must be purely darker than the normal background and purely brighter than the pressed one.
// A text left in the wrong colour would show up in the count that has to be zero.
void TestListButtons::pressedRowTurnsTextsWhite()
{
    BaseStyleDialog host;
    auto* row = new VXLSpecialButton(QStringLiteral("软件版本:"), QStringLiteral("1.0.0"),
                                     QStringLiteral("更新"), QStringLiteral("updateimage"), &host);
    // The host owns the row. Its place there does not affect the boxes, because the row is grabbed
    // alone and its top left corner is 0,0 in the image.
    row->move(7, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Title at 27, value at 140, action at 373, icon at 403 on the row picture.
    const QRect title(27, 5, 100, 30), value(140, 5, 100, 30), action(373, 5, 28, 30),
        icon(403, 1, 40, 40), gap(250, 5, 100, 30);

    const QImage normal = render(row);
    const QImage bare = rowPicture(false);
    for (const QRect& box : {title, value, action}) {
        const Changes c = changes(normal, bare, box);
        QVERIFY2(c.darker > 20 && c.brighter == 0, qPrintable(QString::number(box.x())));
    }
    // The icon is a picture of its own and may be lighter or darker than the row, so only the
    // total is checked.
    QVERIFY(changes(normal, bare, icon).total() > 20);
    // The stretch from 250 to 349 lies between the value and the action word. No change there
    // shows that the background itself is the expected picture, which the text counts depend on.
    QCOMPARE(changes(normal, bare, gap).total(), 0);

    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(200, 20));
    const QImage pressed = render(row);
    // The pressed render is held against the pressed background; against the normal one, the
    // background swap itself could count as a change.
    const QImage barePressed = rowPicture(true);
    for (const QRect& box : {title, value, action}) {
        const Changes c = changes(pressed, barePressed, box);
        QVERIFY2(c.brighter > 20 && c.darker == 0, qPrintable(QString::number(box.x())));
    }
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(200, 20));
    // Comparing with the normal picture again shows that the release brought the background back.
    QCOMPARE(changes(render(row), bare, gap).total(), 0);
}

void TestListButtons::actionWordKeepsClearOfTheIcon_data()
{
    QTest::addColumn<int>("language");
    // The tag comes from a temporary string, which is fine because newRow() copies it.
    for (int language : {1, 2, 3, 4, 6, 7, 11})
        QTest::newRow(qPrintable(QString::number(language))) << language;
}

// The action word ends a clear gap before the refresh icon in every
// language, however long the word.
void TestListButtons::actionWordKeepsClearOfTheIcon()
{
    QFETCH(int, language);
    UiTest::setLanguage(language);
    // The word comes from the translations in force at this moment, so the language has to be set
    // first. Without an entry, translate() hands back the Chinese source text.
    const QString action = QCoreApplication::translate("DeviceInfoDialog", "更新");
    VXLSpecialButton row(QStringLiteral("x"), QString(), action, QStringLiteral("updateimage"));
    // The twin differs only in its empty action word, so a column where the two renders differ
    // belongs to that word. Both are built under the same language and so have the same places.
    VXLSpecialButton bare(QStringLiteral("x"), QString(), QString(), QStringLiteral("updateimage"));
    // Going back to Chinese before drawing does no harm, as the rows took their places and words
    // when they were built.
    UiTest::setLanguage(1);
    const QImage shown = render(&row), without = render(&bare);
    const int icon = row.positions().icon + 1; // its picture's first drawn column
    // Stays -1 if no column differs. The check that it is above 0 then fails, so a word that was
    // never drawn cannot pass as one that keeps clear.
    int last = -1;
    for (int x = 0; x < icon; ++x)
        if (changes(shown, without, QRect(x, 0, 1, shown.height())).total() > 0)
            last = x;
    QVERIFY2(last > 0, qPrintable(action));
    // With the icon place at 403 the first drawn column is 404, so the word may end at column 397
    // at the latest. That leaves at least six empty columns, 398 to 403.
    QVERIFY2(last < icon - 6, qPrintable(QStringLiteral("%1 ends at %2, the icon starts at %3")
                                             .arg(action)
                                             .arg(last)
                                             .arg(icon)));
}

// Each step is tested on both sides of its border: 24 still gives the 25 picture, 25 already gives
// the 50 one. Below 0 and above 100 the name is empty, and pressing adds no suffix to an empty
// name.
void TestListButtons::signalPictureByStrength_data()
{
    QTest::addColumn<int>("strength");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("picture");
    const QString base = QStringLiteral(":/images_43/wifi_%1signal");
    QTest::newRow("0") << 0 << false << base.arg(25);
    QTest::newRow("24") << 24 << false << base.arg(25);
    QTest::newRow("25") << 25 << false << base.arg(50);
    QTest::newRow("49") << 49 << false << base.arg(50);
    QTest::newRow("50") << 50 << false << base.arg(75);
    QTest::newRow("74") << 74 << false << base.arg(75);
    QTest::newRow("75") << 75 << false << base.arg(100);
    QTest::newRow("100") << 100 << false << base.arg(100);
    QTest::newRow("101") << 101 << false << QString();
    QTest::newRow("-1") << -1 << false << QString();
    QTest::newRow("24 pressed") << 24 << true << base.arg(25) + QStringLiteral("_pressed");
    QTest::newRow("-1 pressed") << -1 << true << QString();
}

void TestListButtons::signalPictureByStrength()
{
    QFETCH(int, strength);
    QFETCH(bool, pressed);
    QFETCH(QString, picture);
    const QString shown = VXLWiFiButton::signalPicture(strength, pressed);
    QCOMPARE(shown, picture);
    // The name comes without its extension, so it is added here. An empty name means no picture
    // and is not looked up.
    if (!shown.isEmpty())
        QCOMPARE(VXLPushButton::picture(shown + QStringLiteral(".png")).size(), QSize(28, 38));
}

// Longer words start further left: in English the place goes from 373 through 358 to 343 as the
// state moves from 0 to 2.
void TestListButtons::stateTextPlaceByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("x");
    // state: 0 not connected, 1 connecting, 2 connected
    QTest::newRow("CH secure") << 1 << 0 << 363;
    QTest::newRow("CH connecting") << 1 << 1 << 363;
    QTest::newRow("CH connected") << 1 << 2 << 363;
    QTest::newRow("EN secure") << 2 << 0 << 373;
    QTest::newRow("EN connecting") << 2 << 1 << 358;
    QTest::newRow("EN connected") << 2 << 2 << 343;
    QTest::newRow("FR connecting") << 3 << 1 << 328;
    QTest::newRow("IT secure") << 4 << 0 << 343;
    QTest::newRow("SP connected") << 5 << 2 << 313;
    QTest::newRow("RU connected") << 6 << 2 << 330;
    QTest::newRow("DE connecting") << 7 << 1 << 360;
    QTest::newRow("DE connected") << 7 << 2 << 330;
    QTest::newRow("PO connected") << 8 << 2 << 335;
    QTest::newRow("TU connecting") << 9 << 1 << 351;
    QTest::newRow("TU connected") << 9 << 2 << 366;
    QTest::newRow("POR secure") << 10 << 0 << 363;
    QTest::newRow("POR connecting") << 10 << 1 << 333;
    QTest::newRow("VI secure") << 11 << 0 << 313;
    QTest::newRow("CZ connecting") << 12 << 1 << 313;
    QTest::newRow("KO connected") << 13 << 2 << 313;
    // Codes outside 1 to 13 have places of their own here, 343 for state 0 against 363 in Chinese.
    // This differs from the settings rows, which fall back to the Chinese places.
    QTest::newRow("none chosen secure") << 0 << 0 << 343;
    QTest::newRow("none chosen connecting") << 0 << 1 << 328;
    QTest::newRow("14 connected") << 14 << 2 << 313;
    // A state outside 0 to 2 gets the place of state 0, 373 in English.
    QTest::newRow("EN unknown state") << 2 << 5 << 373;
}

void TestListButtons::stateTextPlaceByLanguage()
{
    QFETCH(int, language);
    QFETCH(int, state);
    QFETCH(int, x);
    QCOMPARE(VXLWiFiButton::stateTextX(language, state), x);
}

// Encryption matters only in state 0, where it chooses between the two words; the connected and
// connecting rows give the same text with it on or off. Pressing likewise changes the colour only
// in state 0, from black to white.
void TestListButtons::stateTextsAndColours_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("connected") << 2 << true << false << QStringLiteral("已连接")
                               << QColor(Qt::blue);
    QTest::newRow("connected pressed")
        << 2 << false << true << QStringLiteral("已连接") << QColor(Qt::blue);
    QTest::newRow("connecting") << 1 << true << false << QStringLiteral("请等待")
                                << QColor(0x05, 0xB8, 0xCC);
    QTest::newRow("connecting pressed")
        << 1 << false << true << QStringLiteral("请等待") << QColor(0x05, 0xB8, 0xCC);
    QTest::newRow("secure") << 0 << true << false << QStringLiteral("安全") << QColor(Qt::black);
    QTest::newRow("secure pressed")
        << 0 << true << true << QStringLiteral("安全") << QColor(Qt::white);
    QTest::newRow("open") << 0 << false << false << QStringLiteral("开放") << QColor(Qt::black);
    QTest::newRow("open pressed") << 0 << false << true << QStringLiteral("开放")
                                  << QColor(Qt::white);
}

void TestListButtons::stateTextsAndColours()
{
    QFETCH(int, state);
    QFETCH(bool, encrypted);
    QFETCH(bool, pressed);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(VXLWiFiButton::stateText(state, encrypted), text);

    BaseStyleDialog host;
    auto* entry = new VXLWiFiButton(QStringLiteral("Clinic-5G"), encrypted, 80, &host);
    // The table holds plain numbers, so the cast relies on the enum's values being 0, 1 and 2 in
    // the order of the states.
    entry->setConnectFlag(VXLWiFiButton::ConnectState(state));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The button is not released again, so the render below shows the held look.
    if (pressed)
        QTest::mousePress(entry, Qt::LeftButton, {}, QPoint(100, 20));
    const QImage shown = render(entry);
    // Read after the render, so the colour is the one in force once the entry has painted itself.
    QCOMPARE(entry->textColor(), colour);
    // The network name is filled with the same colour as the state text.
    const QImage bare = rowPicture(pressed);
    const Changes ssid = changes(shown, bare, QRect(25, 5, 100, 30));
    QVERIFY(ssid.total() > 20);
    // White can only brighten the background and black only darken it, so for these two the
    // opposite count must be zero. Blue has a grey of 39 and the connecting colour about 125, so
    // they are held to the total alone.
    if (colour == QColor(Qt::white))
        QCOMPARE(ssid.darker, 0);
    if (colour == QColor(Qt::black))
        QCOMPARE(ssid.brighter, 0);
}

void TestListButtons::unknownStateKeepsColour()
{
    VXLWiFiButton entry(QStringLiteral("Clinic"), false, 50);
    entry.setConnectFlag(VXLWiFiButton::Connected);
    // Drawn once as connected, so that blue is in place before the unknown state arrives, whether
    // the colour is settled by the flag or while painting.
    render(&entry);
    entry.setConnectFlag(VXLWiFiButton::ConnectState(7));
    const QImage shown = render(&entry);
    QCOMPARE(entry.textColor(), QColor(Qt::blue));
    QVERIFY(VXLWiFiButton::stateText(7, false).isEmpty());
    // The box spans 300 to 399. It takes in 363, where Chinese state texts start, and stops short
    // of the signal at 403, so an untouched box means no state text was drawn.
    QCOMPARE(changes(shown, rowPicture(false), QRect(300, 2, 100, 43)).total(), 0);
}

// Type 2 shows neither bars nor number, and type 3 looks like type 0.
void TestListButtons::startTypeChoosesBarsOrNumber_data()
{
    QTest::addColumn<int>("startType");
    QTest::addColumn<bool>("bars");
    QTest::addColumn<bool>("number");
    QTest::newRow("normal") << 0 << true << false;
    QTest::newRow("factory") << 1 << false << true;
    QTest::newRow("local server") << 2 << false << false;
    QTest::newRow("restricted") << 3 << true << false;
}

void TestListButtons::startTypeChoosesBarsOrNumber()
{
    QFETCH(int, startType);
    QFETCH(bool, bars);
    QFETCH(bool, number);
    StartMode::setType(startType);
    // The network is open on purpose: a lock would cover 428 to 435 across and 24 to 34 down, and
    // so put pixels into both boxes measured below.
    VXLWiFiButton entry(QStringLiteral("Clinic"), false, 100);
    const QImage shown = render(&entry);
    const QImage bare = rowPicture(false);
    // The number's digits stand on the baseline at 27; only the bars reach below it.
    const int upper = changes(shown, bare, QRect(403, 8, 40, 19)).total();
    const int lower = changes(shown, bare, QRect(403, 30, 28, 9)).total();
    // This works in both directions: bars must reach the lower box, and without them it must stay
    // empty. The upper box cannot tell bars from number, so it only shows whether either is there.
    QCOMPARE(lower > 0, bars);
    QCOMPARE(upper > 0, bars || number);
}

void TestListButtons::lockOnlyForEncrypted()
{
    // The lock sits over the lower right of the signal area, so anything else drawn there would
    // hide whether the lock is present.
    const QRect lock(428, 24, 8, 11);
    StartMode::setType(2); // no bars under the lock
    VXLWiFiButton open(QStringLiteral("Clinic"), false, 60);
    VXLWiFiButton secure(QStringLiteral("Clinic"), true, 60);
    QCOMPARE(changes(render(&open), rowPicture(false), lock).total(), 0);
    QVERIFY(changes(render(&secure), rowPicture(false), lock).total() > 0);
}

void TestListButtons::pressRules_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::newRow("row") << false;
    QTest::newRow("Wi-Fi entry") << true;
}

// One sequence runs on both kinds of button through their common base class. The spies are never
// cleared, so each count is a running total, and a step added in the middle shifts the numbers
// after it.
void TestListButtons::pressRules()
{
    QFETCH(bool, wifi);
    BaseStyleDialog host;
    // The two classes are different pointer types, so one branch is cast to the base to give the
    // conditional a common type.
    QPushButton* b =
        wifi ? static_cast<QPushButton*>(
                   new VXLWiFiButton(QStringLiteral("Clinic"), true, 60, &host))
             : new VXLSpecialButton(QStringLiteral("软件版本:"), QStringLiteral("1"),
                                    QStringLiteral("更新"), QStringLiteral("updateimage"), &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicked(b, &QPushButton::clicked);
    QSignalSpy pressed(b, &QPushButton::pressed);
    QSignalSpy released(b, &QPushButton::released);
    // Points are relative to the button; 80 lies below its 47 pixel height.
    const QPoint inside(100, 20), outside(100, 80);

    QTest::mouseClick(b, Qt::LeftButton, {}, inside);
    QCOMPARE(clicked.size(), 1);
    // The signal's argument is the checked state, which stays false for a button that does not
    // toggle.
    QCOMPARE(clicked.first().first().toBool(), false);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(released.size(), 1);

    // Another button neither presses nor changes the look.
    const QImage before = render(b);
    QTest::mousePress(b, Qt::RightButton, {}, inside);
    QCOMPARE(pressed.size(), 1);
    // This compares whole images exactly, without the tolerance of changes(), so even a one-level
    // shift in colour fails.
    QCOMPARE(render(b), before);
    QTest::mouseRelease(b, Qt::RightButton, {}, inside);
    QCOMPARE(clicked.size(), 1);

    // Lifted outside: no click.
    QTest::mousePress(b, Qt::LeftButton, {}, inside);
    QVERIFY(render(b) != before);
    QTest::mouseRelease(b, Qt::LeftButton, {}, outside);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(render(b), before);

    // Sliding out shows the normal look; back in and lifted inside clicks.
    QTest::mousePress(b, Qt::LeftButton, {}, inside);
    // The event is sent straight to the button and handled before sendEvent() returns, so the
    // checks can follow at once.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    // The total includes what the earlier steps emitted, beginning with the 1 after the first
    // click. Leaving while pressed has already reported a release, before the mouse button is
    // lifted.
    QCOMPARE(released.size(), 4);
    QCOMPARE(render(b), before);
    // No enter or move event comes first. The click therefore rests on the press being remembered
    // through the leave and on the lifting point being inside.
    QTest::mouseRelease(b, Qt::LeftButton, {}, inside);
    QCOMPARE(clicked.size(), 2);

    // A release ends the press: a later stray release inside is no click.
    QTest::mousePress(b, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(b, Qt::LeftButton, {}, outside);
    QMouseEvent stray = leftAt(QEvent::MouseButtonRelease, inside);
    // No press precedes this event, as the one before ended outside. The click total staying at 2
    // shows that the remembered press was dropped there.
    QApplication::sendEvent(b, &stray);
    QCOMPARE(clicked.size(), 2);
}

// Writes pictures for people to look at; the only checks are that the windows appear. Each
// language gets one window of settings rows and one of networks, with the last entry held down so
// that both looks are in one picture.
void TestListButtons::gallery()
{
    struct Row
    {
        const char* title;
        const char* value;
        const char* action;
        const char* icon;
    };
    // The last row has no action word, and it is also the one pressed below.
    const Row chinese[] = {{"软件版本:", "V2.1.7", "更新", "updateimage"},
                           {"固件版本:", "F1.0.3", "更新", "updateimage"},
                           {"设备序列号:", "VA2301-0042", "", "updateimage"}};
    const Row english[] = {{"Software:", "V2.1.7", "Update", "updateimage"},
                           {"Firmware:", "F1.0.3", "Update", "updateimage"},
                           {"Serial no.:", "VA2301-0042", "", "updateimage"}};
    for (int language : {1, 2}) {
        // Has to come before the rows and entries are built, since rows take their places at
        // construction.
        UiTest::setLanguage(language);
        BaseStyleDialog rows;
        int y = 30;
        // Both tables must have the same number of rows. With different lengths the conditional
        // would yield a plain pointer, which a range loop cannot walk.
        for (const Row& r : language == 1 ? chinese : english) {
            auto* row = new VXLSpecialButton(QString::fromUtf8(r.title), QString::fromUtf8(r.value),
                                             QString::fromUtf8(r.action),
                                             QString::fromLatin1(r.icon), &rows);
            row->move(7, y);
            // Rows are 47 high, so a step of 55 leaves 8 pixels between them: 30, 85, 140.
            y += 55;
        }
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        QTest::mousePress(rows.findChildren<VXLSpecialButton*>().last(), Qt::LeftButton, {},
                          QPoint(50, 20));
        const char* suffix = language == 1 ? "ch" : "en";
        UiTest::saveToGallery(&rows, QStringLiteral("widgets"),
                              QStringLiteral("VXLSpecialButton_%1").arg(QLatin1String(suffix)));

        BaseStyleDialog list;
        // The strengths 90, 62, 40, 12 and 70 lead to the 100, 75, 50, 25 and 75 pictures, so each
        // bar picture appears at least once, along with the three states and both kinds of
        // network.
        const struct
        {
            const char* ssid;
            bool encrypted;
            int signal;
            VXLWiFiButton::ConnectState state;
        } networks[] = {{"Clinic-Office", true, 90, VXLWiFiButton::Connected},
                        {"Clinic-Lab", true, 62, VXLWiFiButton::Connecting},
                        {"VetNet-Guest", false, 40, VXLWiFiButton::NotConnected},
                        {"Reception", true, 12, VXLWiFiButton::NotConnected},
                        {"Pharmacy", false, 70, VXLWiFiButton::NotConnected}};
        y = 10;
        for (const auto& n : networks) {
            auto* entry =
                new VXLWiFiButton(QString::fromLatin1(n.ssid), n.encrypted, n.signal, &list);
            entry->setConnectFlag(n.state);
            entry->move(7, y);
            y += 51;
        }
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTest::mousePress(list.findChildren<VXLWiFiButton*>().last(), Qt::LeftButton, {},
                          QPoint(50, 20));
        // The suffix keeps the second language from writing over the pictures of the first.
        UiTest::saveToGallery(&list, QStringLiteral("widgets"),
                              QStringLiteral("VXLWiFiButton_%1").arg(QLatin1String(suffix)));
    }
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestListButtons)
#include "tst_listbuttons.moc"
