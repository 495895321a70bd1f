// The pinyin and Latin keyboards as an operator meets them through a
// screen's keyboard context: tap a field, tap keys, confirm, read the field.
#include "inputfixture.h"
#include "testroot.h"
#include "uitest.h"

#include "widgets/englishquenorpinyin.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/numberinputpanelcontext.h"
#include "widgets/phoneticcfg.h"
#include "widgets/quenorim.h"
#include "widgets/quenorpinyin.h"

#include <QLabel>
#include <QSpinBox>
#include <QtTest>

namespace {

// Nine candidates of "shi", eight of "ma", one of "mai" (a longer pinyin
// beginning with "ma"), in the order the keyboard must offer them.
const QStringList kShi = {"是", "十", "时", "事", "实", "市", "使", "石", "式"};
// Eight characters fill the candidate keys exactly and make one page; the ninth of "shi" is what
// forces a second page.
const QStringList kMa = {"妈", "麻", "马", "骂", "吗", "嘛", "码", "蚂"};

// A dictionary line is a character, its pinyin and CR LF. "mai" stands right after the "ma" lines,
// so a match by beginning instead of by whole syllable would show up in the candidates.
QByteArray fixtureDictionary()
{
    QByteArray text;
    for (const QString& c : kMa)
        text += (c + "ma\r\n").toUtf8();
    text += QStringLiteral("买mai\r\n").toUtf8();
    for (const QString& c : kShi)
        text += (c + "shi\r\n").toUtf8();
    return text;
}

// A screen of two name fields that follows the keyboard contract: the
// context's commit goes into the focused field, and the context is given
// the focused field's text when the keyboard opens.
class NameScreen : public QDialog
{
    Q_OBJECT

public:
    // One context serves both fields, so it cannot tell them apart; the two slots below find the
    // right field by the focus. On opening, gettextIm leads to sendtext(), which answers through
    // linetext into Imlinetext. On confirming, setCommitString leads to commit().
    explicit NameScreen(bool pinyin)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        resize(480, 272);
        pet = new QLineEdit(this);
        pet->setGeometry(20, 20, 200, 40);
        owner = new QLineEdit(this);
        owner->setGeometry(20, 80, 200, 40);
        im = new QuenorIM(pinyin);
        InputPanelRouter::setInputContext(pet, im);
        InputPanelRouter::setInputContext(owner, im);
        connect(im, &QuenorIM::setCommitString, this, &NameScreen::commit);
        connect(im, &QuenorIM::gettextIm, this, &NameScreen::sendtext);
        connect(this, &NameScreen::linetext, im, &QuenorIM::Imlinetext);
    }
    QLineEdit* pet;
    QLineEdit* owner;
    QuenorIM* im;
    // Keeps each commit in order, so a test can tell a text written back unchanged from a field
    // that was never written.
    QStringList commits;

signals:
    void linetext(QString text);

private slots:
    // This is the dialog's own focusWidget(), the child that last had the focus in this window. It
    // still names the tapped field while the keyboard window is active, when
    // QApplication::focusWidget() would name a widget of the keyboard.
    void sendtext()
    {
        if (auto* field = qobject_cast<QLineEdit*>(focusWidget()))
            emit linetext(field->text());
    }
    // The committed text replaces the whole content of the field. That loses nothing, since the
    // keyboard was given the field's old text when it opened.
    void commit(QString text)
    {
        commits << text;
        if (auto* field = qobject_cast<QLineEdit*>(focusWidget()))
            field->setText(text);
    }
};

// Keys 2 to 9 are the eight candidate keys. Empty captions are kept in the list, so a comparison
// also covers the keys that must be blank.
QStringList candidateCaptions(QuenorPinyin* keyboard)
{
    QStringList captions;
    for (int id = 2; id <= 9; ++id)
        captions << keyboard->key(id)->text();
    return captions;
}

// Fills an expected list up to the eight candidate keys, so a short page can be compared with
// candidateCaptions().
QStringList padded(QStringList captions)
{
    while (captions.size() < 8)
        captions << QString();
    return captions;
}

} // namespace

class TestKeyboards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void languageAndFlagChooseTheKeyboard_data();
    void languageAndFlagChooseTheKeyboard();
    void pinyinEntersCandidatesIntoTheField();
    void matchingIsExactAndInFileOrder();
    void severalSyllablesAreChosenOneByOne();
    void pagingAcrossNineCandidates();
    void arrowsBeforeTheFirstMatchAndAfterAChoice();
    void latinEntryAndShift();
    void backspaceTakesPinyinFirst();
    void confirmWithEmptyEditLineSendsThePinyin();
    void digitsGoIntoThePinyinLine();
    void spinBoxConfirmedUnchangedIsClamped();
    void passwordFieldIsMasked();
    void keyboardLinesOpenNothing();
    void quickTapOnAFormNotYetActive();
    void spanishRowAndTheNtilde_data();
    void spanishRowAndTheNtilde();
    void latinSymbolsAndDeleteKeys();
    void missingDictionaryIsReportedOnce();
    void dictionaryLineEnds();
    void captionsFittedAheadAreTheKeysOwn();
    void gallery();

private:
    QuenorPinyin* openPinyin(QLineEdit* field);
    // Members are destroyed in reverse order, so the root outlives the number panel and the screen
    // declared after it.
    std::unique_ptr<TestRoot> m_root;
    // The application's panel for fields without a keyboard of their own.
    std::unique_ptr<NumberInputPanelContext> m_numberPanel;
    std::unique_ptr<NameScreen> m_screen;
};

void TestKeyboards::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    // The dictionary has to be in place before the first pinyin keyboard is made: without the file
    // the operator gets a prompt, as missingDictionaryIsReportedOnce() shows.
    QVERIFY(TestRoot::writeFile(m_root->app("pinyin/ziku"), fixtureDictionary()));
    UiTest::setLanguage(1);
    m_numberPanel = std::make_unique<NumberInputPanelContext>();
    InputPanelRouter::setApplicationContext(m_numberPanel.get());
}

void TestKeyboards::cleanupTestCase()
{
    // The router holds a plain pointer to the panel, so it must let go of it before the panel is
    // deleted.
    InputPanelRouter::setApplicationContext(nullptr);
    m_numberPanel.reset();
}

void TestKeyboards::init()
{
    // Several tests leave language 2 or 5 behind. The language helps to choose the keyboard class,
    // and openPinyin() needs the pinyin one.
    UiTest::setLanguage(1);
    m_screen = std::make_unique<NameScreen>(true);
    QVERIFY(activate(m_screen.get()));
}

void TestKeyboards::cleanup()
{
    m_screen.reset();
    // Objects released with deleteLater() would otherwise wait for an event loop and live on into
    // the next test, where keyboardLinesOpenNothing() counts the windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Taps the field and gives the keyboard its context opened, or null when that is not a pinyin
// keyboard or is not visible. Callers check the result before using it; the keyboard stays with
// the context.
QuenorPinyin* TestKeyboards::openPinyin(QLineEdit* field)
{
    tapToOpen(field);
    auto* keyboard = qobject_cast<QuenorPinyin*>(m_screen->im->keyboard());
    return keyboard && keyboard->isVisible() ? keyboard : nullptr;
}

// The pinyin keyboard needs both Chinese (language 1) and the pinyin flag; each of the other rows
// lacks at least one of them.
void TestKeyboards::languageAndFlagChooseTheKeyboard_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("pinyin");
    QTest::addColumn<QString>("keyboard");
    QTest::newRow("Chinese name field") << 1 << true << "QuenorPinyin";
    QTest::newRow("Chinese code field") << 1 << false << "EnglishQuenorPinyin";
    QTest::newRow("English name field") << 2 << true << "EnglishQuenorPinyin";
    QTest::newRow("Spanish code field") << 5 << false << "EnglishQuenorPinyin";
}

void TestKeyboards::languageAndFlagChooseTheKeyboard()
{
    QFETCH(int, language);
    QFETCH(bool, pinyin);
    QFETCH(QString, keyboard);
    UiTest::setLanguage(language);
    NameScreen screen(pinyin);
    QVERIFY(activate(&screen));
    // The text is set before the tap because the keyboard asks for it when it opens.
    screen.owner->setText(QStringLiteral("Rex"));
    tapToOpen(screen.owner);
    QWidget* window = screen.im->keyboard();
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), keyboard);
    QVERIFY(window->isVisible());
    QVERIFY(window->isModal());
    QCOMPARE(window->geometry(), QRect(0, 0, 480, 272));
    QVERIFY(ModalDriver::texts(window).contains(QStringLiteral("Rex")));
    // Confirming without a key writes the text back unchanged.
    auto* ok = window->findChild<VXLPushButton*>(QStringLiteral("pushButton_ok"));
    tapKey(ok);
    QVERIFY(!window->isVisible());
    QCOMPARE(screen.owner->text(), QStringLiteral("Rex"));
    // The field would read "Rex" even if nothing had been sent; the single commit proves that
    // confirming writes back.
    QCOMPARE(screen.commits, QStringList{QStringLiteral("Rex")});
}

void TestKeyboards::pinyinEntersCandidatesIntoTheField()
{
    m_screen->pet->setText(QStringLiteral("小"));
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("小"));
    pressKeys(keyboard, {"m", "a"});
    QCOMPARE(keyboard->pinyinLine()->text(), QStringLiteral("ma"));
    QCOMPARE(candidateCaptions(keyboard), kMa);
    // A choice is appended to the edit line and takes its syllable out of the pinyin line, which
    // leaves no candidates to show.
    pressKeys(keyboard, {"马"});
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("小马"));
    QCOMPARE(keyboard->pinyinLine()->text(), QString());
    QCOMPARE(candidateCaptions(keyboard), padded({}));
    pressKeys(keyboard, {"确认"});
    QVERIFY(!keyboard->isVisible());
    QCOMPARE(m_screen->pet->text(), QStringLiteral("小马"));
    QCOMPARE(m_screen->owner->text(), QString());
    // Confirming empties the keyboard's own line, so nothing of this field is left when the next
    // one opens it.
    QCOMPARE(keyboard->editLine()->text(), QString());

    // The other field of the screen gets its own text in the keyboard.
    activate(m_screen.get());
    m_screen->owner->setText(QStringLiteral("王"));
    keyboard = openPinyin(m_screen->owner);
    QVERIFY(keyboard);
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("王"));
}

void TestKeyboards::matchingIsExactAndInFileOrder()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    pressKeys(keyboard, {"m", "a", "i"});
    QCOMPARE(candidateCaptions(keyboard), padded({QStringLiteral("买")}));
    // "maim" is no entry, and neither "mai" nor "ma" leaves whole syllables behind it ("m", "im").
    // So nothing is offered and both arrows go off, with their plain pictures.
    pressKeys(keyboard, {"m"});
    QCOMPARE(candidateCaptions(keyboard), padded({}));
    QVERIFY(!keyboard->key(QuenorPinyin::KeyPrevious)->isEnabled());
    QVERIFY(!keyboard->key(QuenorPinyin::KeyNext)->isEnabled());
    QCOMPARE(keyboard->key(QuenorPinyin::KeyPrevious)->getPicName(),
             QStringLiteral(":/images_43/left"));
    QCOMPARE(keyboard->key(QuenorPinyin::KeyNext)->getPicName(),
             QStringLiteral(":/images_43/right"));
    // matching() is called directly here: the candidates follow its argument, although the keys
    // typed so far spell "maim".
    keyboard->matching(QStringLiteral("ma"));
    QCOMPARE(candidateCaptions(keyboard), kMa);
    QVERIFY(!keyboard->key(QuenorPinyin::KeyNext)->isEnabled()); // exactly eight: one page
}

// The dictionary holds characters under one syllable each: "mashi" has no
// entry and offers the characters of "ma"; the one chosen leaves "shi"
// with its own. A text that does not split into syllables offers nothing.
void TestKeyboards::severalSyllablesAreChosenOneByOne()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    pressKeys(keyboard, {"m", "a", "s", "h"});
    // After "ma" the rest "sh" is no syllable of the dictionary, so nothing is offered until the
    // "i" completes it.
    QCOMPARE(candidateCaptions(keyboard), padded({}));
    pressKeys(keyboard, {"i"});
    QCOMPARE(candidateCaptions(keyboard), kMa);
    pressKeys(keyboard, {"马"});
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("马"));
    QCOMPARE(keyboard->pinyinLine()->text(), QStringLiteral("shi"));
    QCOMPARE(candidateCaptions(keyboard), kShi.mid(0, 8));
    QVERIFY(keyboard->key(QuenorPinyin::KeyNext)->isEnabled());
    pressKeys(keyboard, {"是"});
    QCOMPARE(keyboard->pinyinLine()->text(), QString());
    QCOMPARE(candidateCaptions(keyboard), padded({}));
    // The longest first syllable that leaves syllables: "maima" is "mai ma".
    pressKeys(keyboard, {"m", "a", "i", "m", "a"});
    QCOMPARE(candidateCaptions(keyboard), padded({QStringLiteral("买")}));
    // Choosing 买 leaves "ma" in the pinyin line, which brings 妈 onto the keys for the next tap.
    // The edit line has collected all four choices by then.
    pressKeys(keyboard, {"买", "妈", "确认"});
    QCOMPARE(m_screen->pet->text(), QStringLiteral("马是买妈"));
}

void TestKeyboards::pagingAcrossNineCandidates()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    pressKeys(keyboard, {"s", "h", "i"});
    QCOMPARE(candidateCaptions(keyboard), kShi.mid(0, 8));
    VXLPushButton* next = keyboard->key(QuenorPinyin::KeyNext);
    VXLPushButton* previous = keyboard->key(QuenorPinyin::KeyPrevious);
    QVERIFY(next->isEnabled());
    QVERIFY(!previous->isEnabled());
    tapKey(next);
    QCOMPARE(keyboard->page(), 1);
    // Page 1 starts at the ninth character, so it holds one candidate and seven blank keys.
    QCOMPARE(candidateCaptions(keyboard), padded({kShi.last()}));
    QVERIFY(!next->isEnabled());
    QCOMPARE(next->getPicName(), QStringLiteral(":/images_43/right"));
    QVERIFY(previous->isEnabled());
    QCOMPARE(previous->getPicName(), QStringLiteral(":/images_43/leftok"));
    pressKeys(keyboard, {"式"});
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("式"));
    // The choice made on page 1 dropped neither the page nor the list, so going back shows the
    // first eight again.
    tapKey(previous);
    QCOMPARE(candidateCaptions(keyboard), kShi.mid(0, 8));
}

void TestKeyboards::arrowsBeforeTheFirstMatchAndAfterAChoice()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    VXLPushButton* next = keyboard->key(QuenorPinyin::KeyNext);
    VXLPushButton* previous = keyboard->key(QuenorPinyin::KeyPrevious);
    QVERIFY(next->isEnabled() && previous->isEnabled());
    // Until a match sets them, both arrows are enabled and the page has no lower end: two taps
    // give -2, a page without candidates.
    tapKey(previous);
    tapKey(previous);
    QCOMPARE(keyboard->page(), -2);
    QCOMPARE(candidateCaptions(keyboard), padded({}));
    QVERIFY(previous->isEnabled());
    keyboard->changePage(0);
    // After a choice the arrows keep their state and page the old list.
    pressKeys(keyboard, {"s", "h", "i", "是"});
    QVERIFY(next->isEnabled());
    tapKey(next);
    QCOMPARE(candidateCaptions(keyboard), padded({kShi.last()}));
    // An empty candidate key inserts nothing but still clears.
    tapKey(keyboard->key(5));
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("是"));
    QCOMPARE(candidateCaptions(keyboard), padded({}));
}

void TestKeyboards::latinEntryAndShift()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    VXLPushButton* mode = keyboard->key(QuenorPinyin::KeyMode);
    // The key names the entry it switches to, not the current one: "英文" during pinyin entry (mode
    // 1), "中文" during Latin entry (mode 0).
    QCOMPARE(mode->text(), QStringLiteral("英文"));
    tapKey(mode);
    QCOMPARE(mode->text(), QStringLiteral("中文"));
    QCOMPARE(keyboard->entryMode(), 0);
    pressKeys(keyboard, {"m", "a"});
    // In Latin entry the letters go straight into the edit line and the pinyin line stays empty.
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("ma"));
    QCOMPARE(keyboard->pinyinLine()->text(), QString());
    tapKey(mode);
    QCOMPARE(keyboard->entryMode(), 1);

    // Shift in Chinese entry switches to Latin entry in upper case.
    tapKey(keyboard->key(QuenorPinyin::KeyShift));
    QCOMPARE(keyboard->entryMode(), 0);
    QCOMPARE(mode->text(), QStringLiteral("中文"));
    QCOMPARE(keyboard->key(QuenorPinyin::KeyShift)->getPicName(),
             QStringLiteral(":/images_43/letter_caps_p"));
    pressKeys(keyboard, {"B"});
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("maB"));
    // Shift holds for one letter; back in lower case the entry stays Latin.
    QCOMPARE(keyboard->key(QuenorPinyin::KeyShift)->getPicName(),
             QStringLiteral(":/images_43/letter_low_p"));
    QCOMPARE(keyboard->entryMode(), 0);
    pressKeys(keyboard, {"c"});
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("maBc"));
    tapKey(keyboard->findChild<VXLPushButton*>(QStringLiteral("pushButton_whitespace")));
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("maBc "));
    pressKeys(keyboard, {"确认"});
    // The trailing blank reaches the field: the text is not trimmed on its way.
    QCOMPARE(m_screen->pet->text(), QStringLiteral("maBc "));
    // Closing keeps the entry mode for the next opening.
    activate(m_screen.get());
    keyboard = openPinyin(m_screen->pet);
    QCOMPARE(keyboard->entryMode(), 0);
}

void TestKeyboards::backspaceTakesPinyinFirst()
{
    m_screen->pet->setText(QStringLiteral("大"));
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    pressKeys(keyboard, {"m", "a"});
    VXLPushButton* backspace = keyboard->key(QuenorPinyin::KeyBackspace);
    // Each tap takes one character, first from the pinyin line and only then from the edit line.
    // The candidates are matched again on the way: "m" alone has no entry, so the eight of "ma"
    // disappear.
    tapKey(backspace);
    QCOMPARE(keyboard->pinyinLine()->text(), QStringLiteral("m"));
    QCOMPARE(candidateCaptions(keyboard), padded({}));
    tapKey(backspace);
    QCOMPARE(keyboard->pinyinLine()->text(), QString());
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("大"));
    tapKey(backspace);
    QCOMPARE(keyboard->editLine()->text(), QString());
    pressKeys(keyboard, {"确认"});
    QCOMPARE(m_screen->pet->text(), QString());
}

void TestKeyboards::confirmWithEmptyEditLineSendsThePinyin()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    pressKeys(keyboard, {"s", "h"});
    pressKeys(keyboard, {"确认"});
    // With nothing in the edit line the raw pinyin is sent, so letters typed in Chinese entry are
    // not lost.
    QCOMPARE(m_screen->pet->text(), QStringLiteral("sh"));
    QCOMPARE(keyboard->pinyinLine()->text(), QString());
    // With an edit line, pinyin never turned into a candidate is dropped.
    activate(m_screen.get());
    keyboard = openPinyin(m_screen->pet);
    // The keyboard opened with "sh" from the field, so the edit line is not empty and the "m" is
    // left out: the result is "sh", not "shm".
    pressKeys(keyboard, {"m", "确认"});
    QCOMPARE(m_screen->pet->text(), QStringLiteral("sh"));
}

void TestKeyboards::digitsGoIntoThePinyinLine()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    pressKeys(keyboard, {"123", "4", "2"});
    // During pinyin entry digits join the pinyin line, not the edit line; "42" has no entry and so
    // offers nothing.
    QCOMPARE(keyboard->pinyinLine()->text(), QStringLiteral("42"));
    QCOMPARE(candidateCaptions(keyboard), padded({}));
    tapKey(keyboard->findChild<VXLPushButton*>(QStringLiteral("pushButton_back")));
    QCOMPARE(keyboard->pinyinLine()->text(), QStringLiteral("4"));
    pressKeys(keyboard, {"ABC"});
    // The "q" key can be found again, so "ABC" has brought the letters back.
    QVERIFY(ModalDriver::findButton(keyboard, QStringLiteral("q")));
}

void TestKeyboards::spinBoxConfirmedUnchangedIsClamped()
{
    QDialog screen;
    screen.resize(480, 272);
    auto* spin = new QSpinBox(&screen);
    spin->setGeometry(20, 20, 200, 40);
    spin->setRange(5, 50);
    spin->setSuffix(QStringLiteral(" kg"));
    spin->setValue(12);
    auto* im = new QuenorIM(false);
    InputPanelRouter::setInputContext(spin, im);
    QVERIFY(activate(&screen));
    // The context is set on the spin box, but the tap lands on the line edit inside it; the router
    // has to find the context from there.
    auto* line = spin->findChild<QLineEdit*>();
    tapToOpen(line);
    auto* keyboard = qobject_cast<EnglishQuenorPinyin*>(im->keyboard());
    QVERIFY(keyboard && keyboard->isVisible());
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("12 kg"));
    QSignalSpy commits(im, &QuenorIM::setCommitString);
    pressKeys(keyboard, {"确认"});
    QCOMPARE(commits.size(), 1);
    // The keyboard carries the suffix along, and sending "12 kg" back unchanged sets the box to 5,
    // the lower end of its range, not to 12. Nothing in this test connects the commit to the box,
    // so the value is written without help from the screen.
    QCOMPARE(spin->value(), 5);
    // A close request leaves a keyboard context alone.
    QVERIFY(!InputPanelRouter::sendPanelRequest(spin, QEvent::CloseSoftwareInputPanel));
}

void TestKeyboards::passwordFieldIsMasked()
{
    NameScreen screen(false);
    screen.owner->setEchoMode(QLineEdit::Password);
    screen.owner->setText(QStringLiteral("secret"));
    QVERIFY(activate(&screen));
    tapToOpen(screen.owner);
    auto* keyboard = qobject_cast<EnglishQuenorPinyin*>(screen.im->keyboard());
    QVERIFY(keyboard && keyboard->isVisible());
    // The keyboard's line holds the real text, because confirming writes it back; only its display
    // is masked. The echo mode comes over from the field.
    QCOMPARE(keyboard->editLine()->text(), QStringLiteral("secret"));
    QCOMPARE(keyboard->editLine()->echoMode(), QLineEdit::Password);
    QCOMPARE(keyboard->editLine()->displayText().size(), 6);
    QVERIFY(!keyboard->editLine()->displayText().contains(QLatin1Char('s')));
    pressKeys(keyboard, {"x"});
    QVERIFY(!keyboard->editLine()->displayText().contains(QLatin1Char('x')));
    pressKeys(keyboard, {"确认"});
    QCOMPARE(screen.owner->text(), QStringLiteral("secretx"));
    activate(&screen);
    tapToOpen(screen.pet);
    // The same keyboard object serves both fields, so the echo mode must be taken from the field
    // at each opening. Otherwise the plain field would be masked too.
    QCOMPARE(keyboard->editLine()->echoMode(), QLineEdit::Normal);
}

void TestKeyboards::keyboardLinesOpenNothing()
{
    QuenorPinyin* keyboard = openPinyin(m_screen->pet);
    QVERIFY(keyboard);
    // A tap on a line edit normally opens a panel, and the application's number panel is there for
    // fields without a keyboard of their own. The count shows that the keyboard's own lines create
    // no new window.
    const int windows = QApplication::topLevelWidgets().size();
    for (QLineEdit* line : {keyboard->editLine(), keyboard->pinyinLine()}) {
        ModalDriver::tap(line, line->rect().center());
        ModalDriver::tap(line, line->rect().center());
        // Both requests are swallowed there.
        QVERIFY(InputPanelRouter::sendPanelRequest(line, QEvent::RequestSoftwareInputPanel));
        QVERIFY(InputPanelRouter::sendPanelRequest(line, QEvent::CloseSoftwareInputPanel));
    }
    QVERIFY(keyboard->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    // The count alone would miss a window that existed hidden and is now shown, so each visible
    // one must be the keyboard or the screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w == keyboard || w == m_screen.get() || !w->isVisible());
}

// The form's late activation after a quick tap gives the focus to the
// tapped field under the open keyboard; the keyboard stays for it.
void TestKeyboards::quickTapOnAFormNotYetActive()
{
    UiTest::setLanguage(2);
    NameScreen screen(false);
    // Another window takes the activation, so the form is visible but not active when its field is
    // tapped.
    QWidget elsewhere;
    elsewhere.resize(480, 272);
    screen.show();
    QVERIFY(activate(&elsewhere));
    tapToOpen(screen.owner);
    QWidget* keyboard = screen.im->keyboard();
    QVERIFY(keyboard->isVisible());
    QVERIFY(activate(&screen));
    QCOMPARE(QApplication::focusWidget(), screen.owner);
    QVERIFY(keyboard->isVisible());
    // The keys still reach the keyboard although the form now holds the focus, and the commit goes
    // to the tapped field.
    pressKeys(keyboard, {"r", "e", "x"});
    tapKey(keyboard->findChild<VXLPushButton*>(QStringLiteral("pushButton_ok")));
    QCOMPARE(screen.owner->text(), QStringLiteral("rex"));
}

void TestKeyboards::spanishRowAndTheNtilde_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Spanish") << 5;
    QTest::newRow("English") << 2;
}

void TestKeyboards::spanishRowAndTheNtilde()
{
    QFETCH(int, language);
    UiTest::setLanguage(language);
    // Built after the language is set, since the place of the keys depends on it.
    EnglishQuenorPinyin keyboard;
    keyboard.show();
    VXLPushButton* ntilde = keyboard.findChild<VXLPushButton*>(QStringLiteral("pushButton_ns"));
    VXLPushButton* a = keyboard.findChild<VXLPushButton*>(QStringLiteral("pushButton_a"));
    if (language != 5) {
        QVERIFY(!ntilde->isVisible());
        // With the ñ key hidden the row starts at 33; in Spanish it starts at 9, 24 pixels further
        // left, with ñ at its right end.
        QCOMPARE(a->x(), 33);
        return;
    }
    QVERIFY(ntilde->isVisible());
    QCOMPARE(ntilde->pos(), QPoint(432, 57));
    QCOMPARE(a->x(), 9);
    tapKey(ntilde);
    // The first ñ was typed in lower case and the next follows the shift, so the line reads "ñÑ".
    tapKey(keyboard.key(EnglishQuenorPinyin::KeyShift));
    QCOMPARE(ntilde->text(), QStringLiteral("Ñ"));
    QCOMPARE(a->text(), QStringLiteral("A"));
    tapKey(ntilde);
    QCOMPARE(keyboard.editLine()->text(), QStringLiteral("ñÑ"));
    // Shift held for that one letter.
    QCOMPARE(a->text(), QStringLiteral("a"));
    QCOMPARE(keyboard.shift(), 0);
    // Shift changes the 27 letters only.
    QCOMPARE(keyboard.key(1)->text(), QStringLiteral("1"));
    QCOMPARE(keyboard.key(46)->text(), QStringLiteral("~"));
}

void TestKeyboards::latinSymbolsAndDeleteKeys()
{
    // The three pages, letters (0), numbers (1) and symbols (2), each have a delete key of their
    // own, and all of them work on the one edit line. The text is carried through the pages here:
    // "hi@\"}" loses "}" on the symbol page and the quote on the letter page, then gains "70" and
    // loses the "0".
    UiTest::setLanguage(2);
    EnglishQuenorPinyin keyboard;
    keyboard.show();
    pressKeys(&keyboard, {"h", "i"});
    tapKey(keyboard.key(EnglishQuenorPinyin::KeySymbols));
    QCOMPARE(keyboard.currentPage(), 2);
    pressKeys(&keyboard, {"@", "\\", "\"", "}"});
    QCOMPARE(keyboard.editLine()->text(), QStringLiteral("hi@\\\"}"));
    tapKey(keyboard.key(EnglishQuenorPinyin::KeySymbolDelete));
    QCOMPARE(keyboard.editLine()->text(), QStringLiteral("hi@\\\""));
    tapKey(keyboard.key(EnglishQuenorPinyin::KeyLettersFromSymbols));
    QCOMPARE(keyboard.currentPage(), 0);
    tapKey(keyboard.key(EnglishQuenorPinyin::KeyBackspace));
    QCOMPARE(keyboard.editLine()->text(), QStringLiteral("hi@\\"));
    tapKey(keyboard.key(EnglishQuenorPinyin::KeyShift));
    tapKey(keyboard.key(EnglishQuenorPinyin::KeyNumbers));
    QCOMPARE(keyboard.currentPage(), 1);
    pressKeys(&keyboard, {"7", "0"});
    tapKey(keyboard.key(EnglishQuenorPinyin::KeyNumberDelete));
    QCOMPARE(keyboard.editLine()->text(), QStringLiteral("hi@\\7"));
    pressKeys(&keyboard, {"ABC"});
    QCOMPARE(keyboard.currentPage(), 0);
    // Shift was tapped before the number page was opened. Digits do not use it up, so it still
    // waits for the next letter when the letters return.
    QCOMPARE(keyboard.shift(), 1);
    QVERIFY(ModalDriver::findButton(&keyboard, QStringLiteral("Q")));
    QSignalSpy sent(&keyboard, &EnglishQuenorPinyin::sendPinyin);
    tapKey(keyboard.key(EnglishQuenorPinyin::KeyConfirm));
    // Confirming sends the whole line once and then clears it.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first().toString(), QStringLiteral("hi@\\7"));
    QCOMPARE(keyboard.editLine()->text(), QString());
}

void TestKeyboards::missingDictionaryIsReportedOnce()
{
    PromptAnswers prompts(1);
    // A root of its own, into which no dictionary is written; it stands in for the shared one
    // during this test.
    TestRoot root;
    {
        // Two keyboards and a match all meet the missing file, yet the operator sees one prompt.
        // The inner block ends both keyboards before the prompts are counted.
        QuenorPinyin first;
        QuenorPinyin second;
        second.matching(QStringLiteral("ma"));
        QCOMPARE(candidateCaptions(&second), padded({}));
    }
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().first, QStringLiteral("请确定已经安装中文字库"));
    QCOMPARE(prompts.shown.first().second, 1);
    // Drops the instance that met the missing file, so that a later test starts with a new one.
    PhoneticCfg::resetInstanceForTest();
}

void TestKeyboards::dictionaryLineEnds()
{
    TestRoot root;
    // The length is passed explicitly below because a QByteArray made from the bare pointer would
    // stop at the NUL inside the line; the "- 1" leaves out only the terminator at the end.
    static const char kCutLine[] = "\xe5\xbf\xa0zh\0ong\r\n";
    const QByteArray text =
        QStringLiteral("中zhong\r\n钟zhong  extra\r\n123\r\n众zhong\r\n").toUtf8() +
        QByteArray(kCutLine, sizeof(kCutLine) - 1);
    QVERIFY(TestRoot::writeFile(root.app("pinyin/ziku"), text));
    // A new instance follows each change of the file, so that nothing remembered from an earlier
    // one takes part.
    PhoneticCfg::resetInstanceForTest();
    PinyinDictionary dictionary;
    PhoneticCfg::Instance()->Load(dictionary);
    // Newest first; the third line has no pinyin; the NUL cuts the last
    // line to "忠zh", whose last two characters then go.
    QCOMPARE(dictionary.values(QStringLiteral("zhong")),
             (QStringList{QStringLiteral("众"), QStringLiteral("钟"), QStringLiteral("中")}));
    QCOMPARE(dictionary.values(QString()),
             (QStringList{QStringLiteral("忠"), QStringLiteral("123")}));
    // A last line without CR LF loses its last two characters.
    QVERIFY(TestRoot::writeFile(root.app("pinyin/ziku"),
                                QStringLiteral("中zhong\r\n众zhong").toUtf8()));
    PhoneticCfg::resetInstanceForTest();
    PhoneticCfg::Instance()->Load(dictionary);
    // The two characters are cut as if they were the line end: "众zhong" becomes "众zho" and is
    // filed under "zho".
    QCOMPARE(dictionary.values(QStringLiteral("zho")), QStringList{QStringLiteral("众")});
    PhoneticCfg::resetInstanceForTest();
}

// The keyboard's first opening takes its captions' sizes from the fitting the
// home screen starts ahead, on a thread of its own: every caption the keys
// show is fitted there, in the size the key on the GUI thread measures for
// itself (the "123" key steps down from the keyboard's 20 points).
void TestKeyboards::captionsFittedAheadAreTheKeysOwn()
{
    // The first three fields are the question put to the fitting (wished font, text, room);
    // `shown` is the point size the key came to by itself.
    struct Caption
    {
        QFont font;
        QString text;
        QSize room;
        int shown;
    };
    QVector<Caption> captions;
    {
        QuenorPinyin measuredHere;
        for (const VXLPushButton* key : measuredHere.findChildren<VXLPushButton*>()) {
            if (key->text().isEmpty())
                continue;
            // The key's own font is the one asked for; its label carries the font after fitting,
            // so the shown size is read from there.
            captions.append({key->font(), key->text(),
                             VXLPushButton::captionRoom(key->getPicName(), key->size()),
                             key->findChild<QLabel*>()->font().pointSize()});
        }
    }
    // At least one caption must have been made smaller than the keyboard's large size. If all
    // fitted as they were, the comparison below would prove little.
    QVERIFY(std::any_of(captions.begin(), captions.end(),
                        [](const Caption& c) { return c.shown < QuenorPinyin::FONT_SIZE_BIG; }));
    // Drops the sizes kept so far, so that those found below can only come from readAhead().
    Fonts::forgetFitted();
    QuenorPinyin::readAhead();
    for (const Caption& c : captions) {
        // The fitting runs on another thread, so the test polls until the size has arrived and
        // compares it only then.
        QTRY_VERIFY2(Fonts::keptWrapped(c.font, c.text, c.room).has_value(), qPrintable(c.text));
        QCOMPARE(*Fonts::keptWrapped(c.font, c.text, c.room), c.shown);
    }
}

// Both keyboards are built directly and not through a context, so the pinyin one is drawn in
// English too, where QuenorIM would choose the Latin one. Each picture builds on the state the
// previous one left.
void TestKeyboards::gallery()
{
    for (int language : {1, 2}) {
        UiTest::setLanguage(language);
        const QString suffix = language == 1 ? QStringLiteral("zh") : QStringLiteral("en");
        QuenorPinyin pinyin;
        pinyin.setLineText(QStringLiteral("小马"));
        pinyin.pinyinLine()->setText(QStringLiteral("shi"));
        pinyin.matching(QStringLiteral("shi"));
        UiTest::saveToGallery(&pinyin, "widgets", "QuenorPinyin_letters_" + suffix);
        pinyin.changenumber();
        UiTest::saveToGallery(&pinyin, "widgets", "QuenorPinyin_numbers_" + suffix);
        // Back to the letters first, since the capitals can be seen only on that page.
        pinyin.changeletter();
        pinyin.changeLowerUpper();
        UiTest::saveToGallery(&pinyin, "widgets", "QuenorPinyin_caps_" + suffix);

        EnglishQuenorPinyin latin;
        latin.setLineText(QStringLiteral("Rex"));
        UiTest::saveToGallery(&latin, "widgets", "EnglishQuenorPinyin_letters_" + suffix);
        latin.changeLowerUpper();
        UiTest::saveToGallery(&latin, "widgets", "EnglishQuenorPinyin_caps_" + suffix);
        latin.changenumber();
        UiTest::saveToGallery(&latin, "widgets", "EnglishQuenorPinyin_numbers_" + suffix);
        latin.buttonClickResponse(EnglishQuenorPinyin::KeySymbols);
        UiTest::saveToGallery(&latin, "widgets", "EnglishQuenorPinyin_symbols_" + suffix);
    }
    UiTest::setLanguage(5);
    EnglishQuenorPinyin spanish;
    UiTest::saveToGallery(&spanish, "widgets", "EnglishQuenorPinyin_letters_es");
    // Puts the language back to Chinese after the Spanish picture.
    UiTest::setLanguage(1);
}

// The moc output is included below because this source file itself declares classes with Q_OBJECT,
// NameScreen and the test class.
QTEST_MAIN(TestKeyboards)
#include "tst_keyboards.moc"
