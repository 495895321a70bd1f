// The number panel as an operator meets it: tap a field, tap keys,
// confirm, and read the field; and the keypad that screens may embed.
#include "inputfixture.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/inputpanelrouter.h"
#include "widgets/numberinputpanel.h"
#include "widgets/numberinputpanelcontext.h"
#include "widgets/numberkeyboardwidget.h"

#include <QIntValidator>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A form with one widget of each kind the panel has to deal with: a line edit, a spin box whose
// editor is a child widget, and a button that takes no text. The widgets are children of the
// screen and are deleted with it.
class FieldScreen : public QDialog
{
public:
    FieldScreen()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        resize(480, 272);
        edit = new QLineEdit(this);
        edit->setGeometry(20, 20, 200, 40);
        spin = new QSpinBox(this);
        spin->setGeometry(20, 80, 200, 40);
        spin->setRange(5, 500);
        // The suffix becomes part of the spin box's text, so its field reads "12 ml" and not "12".
        // The panel has to cope with that when it opens and when it writes back.
        spin->setSuffix(QStringLiteral(" ml"));
        spin->setValue(12);
        other = new QPushButton(QStringLiteral("x"), this);
        other->setGeometry(20, 140, 100, 40);
    }
    QLineEdit* edit;
    QSpinBox* spin;
    QPushButton* other;
};

// Types on the panel as an operator does: digits by their captions, "."
// on the dot key, "<" on the delete key.
void typeOnPanel(QWidget* panel, const QString& keys)
{
    for (const QChar c : keys) {
        if (c == QLatin1Char('.'))
            tapKey(panel->findChild<VXLPushButton*>(QStringLiteral("pushButton_dot")));
        else if (c == QLatin1Char('<'))
            tapKey(panel->findChild<VXLPushButton*>(QStringLiteral("pushButton_back")));
        else
            QVERIFY2(pressKey(panel, QString(c)), qPrintable(QString(c)));
    }
}

} // namespace

// The tests share one context and its single panel, while each gets a fresh FieldScreen. State
// left in the panel can therefore carry over, which is why several tests check what it shows after
// closing or reopening.
class TestNumberPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneTapOpensThePanel();
    void keysReachAFieldOfAModalForm();
    void quickTapOnAFormNotYetActive();
    void confirmedTextReachesTheField_data();
    void confirmedTextReachesTheField();
    void longPressOnDotTypesMinus();
    void fieldValidatorDecides();
    void spinBoxOpensWithItsWholeText();
    void otherWidgetsGetAnEmptyPanelAndNothingWritten();
    void passwordFieldStaysMasked();
    void focusElsewhereClosesWithoutSending();
    void panelDisplayOpensNoSecondPanel();
    void keypadRefusesBeyondItsLength();
    void keypadSeedsAndEdits();
    void gallery();

private:
    // Returns the shared panel if the tap opened it, otherwise null, so callers check the result
    // before typing. The field must be a line edit or a spin box, as the tap needs a line edit to
    // land on.
    QWidget* openPanelOn(QWidget* field);
    std::unique_ptr<TestRoot> m_root;
    NumberInputPanelContext* m_context = nullptr;
    std::unique_ptr<FieldScreen> m_screen;
};

void TestNumberPanel::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    // Set once for the whole run, because the tests look keys up by their Chinese captions. init()
    // does not repeat it, so a test that changes the language has to put it back.
    UiTest::setLanguage(1);
    m_context = new NumberInputPanelContext;
    // From here on, panel requests made through the router reach this context.
    InputPanelRouter::setApplicationContext(m_context);
}

void TestNumberPanel::init()
{
    m_screen = std::make_unique<FieldScreen>();
    QVERIFY(activate(m_screen.get()));
}

void TestNumberPanel::cleanup()
{
    // The panel is hidden while the field it was opened for still exists; only then is the screen
    // destroyed.
    m_context->panel()->hide();
    m_screen.reset();
}

QWidget* TestNumberPanel::openPanelOn(QWidget* field)
{
    QWidget* panel = m_context->panel();
    // An earlier panel or another window may have taken the activation from the form, so it is
    // made active again before the tap.
    if (!m_screen->isActiveWindow())
        activate(m_screen.get());
    auto* line = qobject_cast<QLineEdit*>(field);
    // A spin box is edited through a line edit that is its child, and that child is what an
    // operator's finger hits.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        line = spin->findChild<QLineEdit*>();
    tapToOpen(line);
    return panel->isVisible() ? panel : nullptr;
}

// One tap on a field opens the panel, whether the field had the focus or not.
void TestNumberPanel::oneTapOpensThePanel()
{
    QWidget* panel = m_context->panel();
    QLineEdit* spinLine = m_screen->spin->findChild<QLineEdit*>();
    ModalDriver::tap(spinLine, spinLine->rect().center());
    // The tap lands on the inner line edit, but the focus belongs to the spin box as a whole.
    QVERIFY(m_screen->spin->hasFocus());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->geometry(), QRect(0, 0, 480, 272));
    // Closed by hand, so that the second tap has to open the panel again by itself.
    panel->hide();
    ModalDriver::tap(m_screen->edit, m_screen->edit->rect().center());
    QVERIFY(panel->isVisible());
}

// The login page and most forms are modal dialogs. Taps reach the panel
// through the window system, which blocks every window but the modal one on
// top: the panel must be that one, or its keys enter nothing.
void TestNumberPanel::keysReachAFieldOfAModalForm()
{
    // Qt applies a change of modality only when the window is next shown, hence the hide() and the
    // new activation that follow.
    m_screen->setWindowModality(Qt::ApplicationModal);
    m_screen->hide();
    QVERIFY(activate(m_screen.get()));
    QWidget* panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    // The clicks below go to the panel's native window, so it has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    for (const QString& caption :
         {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("确认")}) {
        QWidget* key = ModalDriver::findButton(panel, caption);
        QVERIFY2(key, qPrintable(caption));
        // Clicking the QWindow rather than the key widget takes the path that honours modal
        // blocking. The position is therefore mapped from the key to the panel.
        QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          key->mapTo(panel, key->rect().center()));
    }
    QCOMPARE(m_screen->edit->text(), QStringLiteral("42"));
}

// After a panel closes, the form under it is not the active window until
// the window system activates it again, which a quick tap outruns: the
// panel opens on the release, and the form's activation then puts the focus
// into the tapped field under it. The panel stays open for that field.
void TestNumberPanel::quickTapOnAFormNotYetActive()
{
    QWidget elsewhere;
    elsewhere.resize(480, 272);
    QVERIFY(activate(&elsewhere));
    QVERIFY(!m_screen->isActiveWindow());
    // Taps directly instead of using openPanelOn(), which would activate the form first and so
    // remove the very situation under test.
    tapToOpen(m_screen->edit);
    QWidget* panel = m_context->panel();
    QVERIFY(panel->isVisible());
    // The late activation moves the focus into the field while the panel is already open. That
    // focus change must not count as the operator leaving the field.
    QVERIFY(activate(m_screen.get()));
    QCOMPARE(QApplication::focusWidget(), m_screen->edit);
    QVERIFY(panel->isVisible());
    typeOnPanel(panel, QStringLiteral("27"));
    QVERIFY(pressKey(panel, NumberInputPanel::tr("确认")));
    QCOMPARE(m_screen->edit->text(), QStringLiteral("27"));
    // The focus going to any other widget still closes it.
    openPanelOn(m_screen->spin);
    QVERIFY(panel->isVisible());
    // The panel now serves the spin box, so focus going to the line edit means the operator has
    // left and the panel closes.
    m_screen->edit->setFocus();
    QVERIFY(!panel->isVisible());
}

void TestNumberPanel::confirmedTextReachesTheField_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal") << "12.5" << 0 << "12.5";
    // A whole number arrives with its value as the key code as well as its text. Decimals, an
    // empty display and numbers that reach into Qt's special keys carry code 0, so only the text
    // counts.
    QTest::newRow("whole number") << "42" << 42 << "42";
    // 0x01000004 is Return: a long ID stays text.
    QTest::newRow("ID past the key codes") << "16777220" << 0 << "16777220";
    QTest::newRow("display emptied") << "<" << 0 << "";
}

void TestNumberPanel::confirmedTextReachesTheField()
{
    QFETCH(QString, keys);
    QFETCH(int, keyCode);
    QFETCH(QString, text);
    // The panel opens with this text selected, so the first key replaces it. That is why a single
    // "<" is enough to empty the display in the last row.
    m_screen->edit->setText(QStringLiteral("old"));
    QWidget* panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    // Installed after the panel has opened, so it sees only what the confirmation sends.
    KeyRecorder recorder(m_screen->edit);
    typeOnPanel(panel, keys);
    QVERIFY(pressKey(panel, QStringLiteral("确认")));
    QVERIFY(!panel->isVisible());
    // The whole text travels in one key event, not one event per character. An empty text is sent
    // too, and it clears the field.
    QCOMPARE(recorder.keys.size(), 1);
    QCOMPARE(recorder.keys.first().first, keyCode);
    QCOMPARE(recorder.keys.first().second, text);
    QCOMPARE(m_screen->edit->text(), text);
    // Confirming also empties the shared display, so nothing typed for this field is left for the
    // next one.
    QCOMPARE(m_context->panel()->display()->text(), QString());
}

void TestNumberPanel::longPressOnDotTypesMinus()
{
    QWidget* panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    auto* dot = panel->findChild<VXLPushButton*>(QStringLiteral("pushButton_dot"));
    pressKeys(panel, {"3"});
    // Held 100 ms beyond the threshold, so the release falls clearly on the long side. The result
    // is "3-", which shows that the long press does not add a dot as well.
    ModalDriver::tap(dot, dot->rect().center(), VXLPushButton::LONG_PRESS_MS + 100);
    QCOMPARE(m_context->panel()->display()->text(), QStringLiteral("3-"));
    tapKey(dot);
    QCOMPARE(m_context->panel()->display()->text(), QStringLiteral("3-."));
    tapKey(panel->findChild<VXLPushButton*>(QStringLiteral("pushButton_back")));
    QCOMPARE(m_context->panel()->display()->text(), QStringLiteral("3-"));
}

void TestNumberPanel::fieldValidatorDecides()
{
    // The validator is a child of the edit and goes with it.
    m_screen->edit->setValidator(new QIntValidator(0, 1000, m_screen->edit));
    m_screen->edit->setText(QStringLiteral("7"));
    QWidget* panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    typeOnPanel(panel, "1.5");
    QVERIFY(pressKey(panel, QStringLiteral("确认")));
    // The panel lets "1.5" be typed, and the field's validator turns it down as a whole. The old 7
    // is gone as well, and no partial 1 or 15 is left behind.
    QCOMPARE(m_screen->edit->text(), QString());
}

void TestNumberPanel::spinBoxOpensWithItsWholeText()
{
    QWidget* panel = openPanelOn(m_screen->spin);
    QVERIFY(panel);
    QLineEdit* display = m_context->panel()->display();
    QCOMPARE(display->text(), QStringLiteral("12 ml"));
    // Because everything is selected, typing 5 and 0 replaces the suffix too, and the spin box
    // receives plain "50".
    QCOMPARE(display->selectedText(), QStringLiteral("12 ml"));
    pressKeys(panel, {"5", "0", "确认"});
    QCOMPARE(m_screen->spin->value(), 50);
    // Out of range: the spin box's own rules leave it where they leave it.
    panel = openPanelOn(m_screen->spin);
    QVERIFY(panel);
    pressKeys(panel, {"9", "9", "9", "确认"});
    // 999 lies above the maximum of 500. The test fixes only that the limit holds, not which value
    // the spin box settles on.
    QVERIFY(m_screen->spin->value() <= 500);
}

void TestNumberPanel::otherWidgetsGetAnEmptyPanelAndNothingWritten()
{
    KeyRecorder recorder(m_screen->other);
    // A button is no text field to tap, so the request is sent through the router directly.
    QVERIFY(InputPanelRouter::sendPanelRequest(m_screen->other, QEvent::RequestSoftwareInputPanel));
    QWidget* panel = m_context->panel();
    QVERIFY(panel->isVisible());
    QCOMPARE(m_context->panel()->display()->text(), QString());
    pressKeys(panel, {"4", "确认"});
    // Confirming 4 sends the button no key event, and its caption stays as it was.
    QVERIFY(recorder.keys.isEmpty());
    QCOMPARE(m_screen->other->text(), QStringLiteral("x"));
    // A close request hides the panel.
    InputPanelRouter::sendPanelRequest(m_screen->other, QEvent::RequestSoftwareInputPanel);
    QVERIFY(panel->isVisible());
    QVERIFY(InputPanelRouter::sendPanelRequest(m_screen->other, QEvent::CloseSoftwareInputPanel));
    QVERIFY(!panel->isVisible());
}

void TestNumberPanel::passwordFieldStaysMasked()
{
    m_screen->edit->setEchoMode(QLineEdit::Password);
    m_screen->edit->setText(QStringLiteral("4711"));
    QWidget* panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    QLineEdit* display = m_context->panel()->display();
    QCOMPARE(display->echoMode(), QLineEdit::Password);
    // The field holds "4711", so a 4 in the visible text would mean that the password shows.
    QVERIFY(!display->displayText().contains(QLatin1Char('4')));
    pressKeys(panel, {"8", "确认"});
    QCOMPARE(m_screen->edit->text(), QStringLiteral("8"));
    m_screen->edit->setEchoMode(QLineEdit::Normal);
    panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    // The display is shared between fields, so its echo mode has to follow the field at each
    // opening. Otherwise it would stay masked after a password.
    QCOMPARE(display->echoMode(), QLineEdit::Normal);
}

void TestNumberPanel::focusElsewhereClosesWithoutSending()
{
    m_screen->edit->setText(QStringLiteral("1"));
    QWidget* panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    pressKeys(panel, {"9"});
    // setFocus() in an inactive window only notes the widget for later. The form has to be active
    // for the focus to move now.
    activate(m_screen.get());
    m_screen->spin->setFocus();
    QVERIFY(!panel->isVisible());
    QCOMPARE(m_screen->edit->text(), QStringLiteral("1"));
}

void TestNumberPanel::panelDisplayOpensNoSecondPanel()
{
    QWidget* panel = openPanelOn(m_screen->edit);
    QVERIFY(panel);
    QLineEdit* display = m_context->panel()->display();
    pressKeys(panel, {"6"});
    // The display is a line edit itself, so a tap on it could ask for a panel of its own. An extra
    // window would show up in this count.
    const int before = QApplication::topLevelWidgets().size();
    ModalDriver::tap(display, display->rect().center());
    ModalDriver::tap(display, display->rect().center());
    QVERIFY(panel->isVisible());
    QCOMPARE(display->text(), QStringLiteral("6"));
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestNumberPanel::keypadRefusesBeyondItsLength()
{
    PromptAnswers prompts(1);
    QLineEdit edit;
    NumberKeyBoardWidget pad(edit, 3);
    pad.show();
    auto* dot = pad.findChild<VXLPushButton*>(QStringLiteral("pushButton_12"));
    pressKeys(&pad, {"1"});
    tapKey(dot);
    tapKey(dot); // a second dot is ignored without a word
    pressKeys(&pad, {"2"});
    QCOMPARE(pad.getText(), QStringLiteral("1.2"));
    QVERIFY(prompts.shown.isEmpty());
    // The dot counts towards the length, so "1.2" already fills the three places. The 4 is refused
    // with a prompt whose limit is written as three nines.
    pressKeys(&pad, {"4"});
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().first, QStringLiteral("输入不能超出999"));
    QCOMPARE(prompts.shown.first().second, 1);
    QCOMPARE(edit.text(), QStringLiteral("1.2"));
    // The buffer "1.2" holds a dot already, yet this tap prompts where the earlier second dot was
    // silent. The length check therefore comes before the one for a repeated dot.
    tapKey(dot); // a dot on a full buffer is refused too
    QCOMPARE(prompts.shown.size(), 2);
    // setText() replaces the buffer instead of adding to it, so three characters fit even though
    // it was full, and no prompt appears.
    pad.setText(QStringLiteral("987"));
    QCOMPARE(pad.getText(), QStringLiteral("987"));
    pad.setText(QStringLiteral("9876"));
    QCOMPARE(pad.getText(), QStringLiteral("987"));
    QCOMPARE(prompts.shown.size(), 3);

    QLineEdit none;
    NumberKeyBoardWidget zero(none, 0);
    zero.show();
    pressKeys(&zero, {"5"});
    // With a length of 0 the prompt has no nines to show, and the first digit is already refused.
    QCOMPARE(prompts.shown.last().first, QStringLiteral("输入不能超出"));
    QVERIFY(zero.isEmpty());
}

void TestNumberPanel::keypadSeedsAndEdits()
{
    PromptAnswers prompts(1);
    QLineEdit edit(QStringLiteral("007"));
    NumberKeyBoardWidget pad(edit, 5);
    pad.show();
    // Seeding drops the leading zeros, so "007" starts the buffer as "7".
    QCOMPARE(pad.getText(), QStringLiteral("7"));
    pressKeys(&pad, {"1", "2"});
    auto* dot = pad.findChild<VXLPushButton*>(QStringLiteral("pushButton_12"));
    ModalDriver::tap(dot, dot->rect().center(), VXLPushButton::LONG_PRESS_MS + 100);
    QCOMPARE(edit.text(), QStringLiteral("712-"));
    auto* back = pad.findChild<VXLPushButton*>(QStringLiteral("pushButton_11"));
    // Five deletes for the four characters of "712-": the last one meets an empty buffer and
    // changes nothing.
    for (int i = 0; i < 5; ++i)
        tapKey(back);
    QVERIFY(pad.isEmpty());
    QCOMPARE(edit.text(), QString());

    QLineEdit negative(QStringLiteral("-5"));
    NumberKeyBoardWidget fromNegative(negative, 5);
    // A negative number is not taken over as a seed, and building the pad leaves the text of the
    // edit alone.
    QVERIFY(fromNegative.isEmpty());
    QCOMPARE(negative.text(), QStringLiteral("-5"));
    QLineEdit longer(QStringLiteral("12345"));
    NumberKeyBoardWidget overLong(longer, 3);
    overLong.show();
    // The limit of 3 applies to input, not to the seed: the five digits stay whole, and the next
    // key is refused.
    QCOMPARE(overLong.getText(), QStringLiteral("12345"));
    pressKeys(&overLong, {"1"});
    QCOMPARE(overLong.getText(), QStringLiteral("12345"));
    // Only the key refused by the overlong pad has prompted; seeding and deleting did so nowhere
    // in this test.
    QVERIFY(prompts.shown.size() == 1);
}

// Saves a picture of the panel and of the keypad in each language and checks nothing else. The
// widgets are built after the language is set, so they start out with its captions.
void TestNumberPanel::gallery()
{
    for (int language : {1, 2}) {
        UiTest::setLanguage(language);
        NumberInputPanel panel;
        panel.setlinetext(QStringLiteral("12.5"));
        const QString suffix = language == 1 ? QStringLiteral("zh") : QStringLiteral("en");
        UiTest::saveToGallery(&panel, "widgets", "NumberInputPanel_" + suffix);
        QLineEdit edit;
        NumberKeyBoardWidget pad(edit, 6);
        UiTest::saveToGallery(&pad, "widgets", "NumberKeyBoardWidget_" + suffix);
    }
    // Puts back the language that initTestCase() chose, since the captions the other tests search
    // for depend on it.
    UiTest::setLanguage(1);
}

QTEST_MAIN(TestNumberPanel)
#include "tst_numberpanel.moc"
