/*
 * Runs a keyboard dialog with an edit line, a pinyin line, a row of candidates and two key pages.
 * Key clicks arrive through one signal mapper as a number, and buttonClickResponse() sends each to
 * its action. In Chinese entry (m_entryMode 1) characters collect in the pinyin line, matching()
 * looks up their candidates, changePage() puts these on the candidate keys, and a chosen one moves
 * to the edit line. In Latin entry characters go straight to the edit line. affirmString() sends
 * the result and closes the dialog.
 */
#include "quenorpinyin.h"

#include "defaultinputcontext.h"
#include "inputpanelrouter.h"
#include "keyboardkeys.h"
#include "phoneticcfg.h"
#include "vxlpushbutton.h"

#include <algorithm>

#include <QApplication>
#include <QSignalMapper>
#include <QStackedWidget>

// Indexed by key id minus 11, so the order must follow the ids given out in pinyinKeys(): digits
// 11 to 20, the letter rows from 21, 31 and 40, the space last. Id 21 reads element 10, "q". The
// upper-case table below needs the same order.
const QString quenor_lower_letter[37] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "q", "w", "e", "r", "t", "y", "u", "i", "o",
    "p", "a", "s", "d", "f", "g", "h", "j", "k", "l", "z", "x", "c", "v", "b", "n", "m", " ",
};
const QString quenor_upper_letter[37] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Q", "W", "E", "R", "T", "Y", "U", "I", "O",
    "P", "A", "S", "D", "F", "G", "H", "J", "K", "L", "Z", "X", "C", "V", "B", "N", "M", " ",
};

namespace {

using KeyboardKeys::Key;

constexpr int kKeyCount = 54;
constexpr int kFirstCharacterId = 11;
constexpr int kLastCharacterId = 47;
constexpr int kFirstRelabelled = 10; // key-list elements 10 to 45: digits, then letters
// 36 covers ten digits and 26 letters, and so stops before the space key, which keeps its empty
// caption.
constexpr int kRelabelledCount = 36;
constexpr int kReleaseDelayMs = 50;
// Also serves as state: changeLowerUpper() compares the shift key's picture name with it to learn
// which case is on.
const char* const kLetterLow = ":/images_43/letter_low_p";
const char* const kLetterCaps = ":/images_43/letter_caps_p";
const char* const kLeftOk = ":/images_43/leftok";
const char* const kLeft = ":/images_43/left";
const char* const kRightOk = ":/images_43/rightok";
const char* const kRight = ":/images_43/right";

// The keys that wait 50 ms before they report a click.
const QStringList kDelayedKeys = {"pushButton_q", "pushButton_t", "pushButton_p",
                                  "pushButton_f", "pushButton_x", "pushButton_whitespace"};

// The number page of both keyboards: 112x61 keys in three rows.
QVector<Key> numberPage(int firstDigitId, int zeroId, int deleteId, int lettersId)
{
    using namespace KeyboardKeys;
    QVector<Key> keys;
    const int xs[4] = {7, 125, 243, 361};
    const int ys[3] = {7, 71, 135};
    // Digits fill three columns row by row: 5 gets column 4 % 3 = 1 and row 4 / 3 = 1, so it sits
    // at 125, 71, and with a first id of 11 its id is 15. The fourth column is left for delete, 0
    // and the letters key.
    for (int d = 1; d <= 9; ++d) {
        const QString digit = QString::number(d);
        keys.append({firstDigitId + d - 1, QStringLiteral("pushButton_") + digit, 1,
                     xs[(d - 1) % 3], ys[(d - 1) / 3], QStringLiteral("input_button"), digit,
                     LatinFont, 0});
    }
    keys.append({zeroId, QStringLiteral("pushButton_0"), 1, xs[3], ys[1],
                 QStringLiteral("input_button"), QStringLiteral("0"), LatinFont, 0});
    keys.append({deleteId, QStringLiteral("pushButton_back"), 1, xs[3], ys[0],
                 QStringLiteral("input_delete"), QString(), NoCaption, 0});
    keys.append({lettersId, QStringLiteral("pushButton_english"), 1, xs[3], ys[2],
                 QStringLiteral("input_ENG"), QStringLiteral("ABC"), LatinFont, 0});
    return keys;
}

// The one description of all keys, used both to build them and to prepare them in readAhead().
// Page 0 holds the letters and page 1 the digits; page -1 puts a key on the dialog itself, where
// it stays visible on both pages.
QVector<Key> pinyinKeys(const QString& confirm, const QString& english)
{
    using namespace KeyboardKeys;
    QVector<Key> keys;
    keys.append({QuenorPinyin::KeyConfirm, QStringLiteral("pushButton_ok"), -1, 361, 10,
                 QStringLiteral("input_confirm"), confirm, CjkFont, 0});
    keys.append({QuenorPinyin::KeyPrevious, QStringLiteral("pushButton_hanzi_left"), 0, 9, 8,
                 QStringLiteral("leftok"), QString(), NoCaption, 0});
    // Candidate i has id i + 1 and therefore element i of m_keys, which the loops over candidates
    // rely on. The third one gets id 4 and x = 56 + 94 = 150.
    for (int i = 1; i <= QuenorPinyin::CANDIDATES_PER_PAGE; ++i)
        keys.append({1 + i, QStringLiteral("pushButton_hanzi_%1").arg(i), 0, 56 + 47 * (i - 1), 8,
                     QStringLiteral("letter_p"), QString(), CjkFont, 0});
    keys.append({QuenorPinyin::KeyNext, QStringLiteral("pushButton_hanzi_right"), 0, 432, 8,
                 QStringLiteral("rightok"), QString(), NoCaption, 0});
    keys += characterRow(QStringLiteral("qwertyuiop"), 21, 0, 9, 46, QStringLiteral("letter_p"));
    keys += characterRow(QStringLiteral("asdfghjkl"), 31, 0, 33, 84, QStringLiteral("letter_p"));
    keys.append({QuenorPinyin::KeyShift, QStringLiteral("pushButton_shift"), 0, 9, 122,
                 QStringLiteral("letter_low_p"), QString(), NoCaption, 0});
    keys += characterRow(QStringLiteral("zxcvbnm"), 40, 0, 79, 122, QStringLiteral("letter_p"));
    keys.append({QuenorPinyin::KeyBackspace, QStringLiteral("pushButton_backspace"), 0, 408, 122,
                 QStringLiteral("letter_delete_p"), QString(), NoCaption, 0});
    keys.append({QuenorPinyin::KeyNumbers, QStringLiteral("pushButton_number"), 0, 9, 160,
                 QStringLiteral("letter_change_p"), QStringLiteral("123"), CjkFont, 0});
    keys.append({QuenorPinyin::KeySpace, QStringLiteral("pushButton_whitespace"), 0, 127, 160,
                 QStringLiteral("space_p"), QString(), CjkFont, 0});
    keys.append({QuenorPinyin::KeyMode, QStringLiteral("pushButton_is_hanzi"), 0, 362, 160,
                 QStringLiteral("letter_change_p"), english, CjkFont, 0});
    keys += numberPage(11, 20, QuenorPinyin::KeyDelete, QuenorPinyin::KeyLetters);
    for (Key& k : keys) {
        if (kDelayedKeys.contains(k.name))
            k.delayMs = kReleaseDelayMs;
    }
    return keys;
}

} // namespace

QuenorPinyin::QuenorPinyin()
    : QDialog(nullptr, Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                           Qt::WindowStaysOnTopHint),
      lineEdit_window(new QLineEdit(this)), lineEdit_pinyin(new QLineEdit(this)),
      stackedWidget(new QStackedWidget(this)), m_mapper(new QSignalMapper(this))
{
    setObjectName(QStringLiteral("QuenorPinyin"));
    resize(480, 272);
    KeyboardKeys::setBackground(this);
    const QFont lineFont = KeyboardKeys::font(KeyboardKeys::CjkFont, FONT_SIZE_BIG);
    lineEdit_window->setObjectName(QStringLiteral("lineEdit_window"));
    lineEdit_window->setGeometry(7, 10, 261, 44);
    lineEdit_pinyin->setObjectName(QStringLiteral("lineEdit_pinyin"));
    lineEdit_pinyin->setGeometry(268, 10, 87, 44);
    for (QLineEdit* line : {lineEdit_window, lineEdit_pinyin}) {
        line->setFrame(false);
        line->setFont(lineFont);
    }
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 68, 480, 204);
    // The order of creation fixes the page numbers used by the key list and by setCurrentIndex():
    // 0 for letters, 1 for digits.
    for (const char* name : {"page", "page_2"}) {
        auto* page = new QWidget(stackedWidget);
        page->setObjectName(QString::fromLatin1(name));
        stackedWidget->addWidget(page);
    }
    connect(m_mapper, &QSignalMapper::mappedInt, this, &QuenorPinyin::buttonClickResponse);
    // Needs the two pages, which become parents of the keys, and the mapper.
    InitDialog();
    PhoneticCfg::Instance()->Load(m_dictionary);
    connect(qApp, &QApplication::focusChanged, this, &QuenorPinyin::saveFocusWidget);
    auto* context = new DefaultInputContext;
    InputPanelRouter::setInputContext(lineEdit_window, context);
    InputPanelRouter::setInputContext(lineEdit_pinyin, context);
    lineEdit_window->setFocus();
}

void QuenorPinyin::readAhead()
{
    PhoneticCfg::readAhead();
    // Uses the same captions and font size as InitDialog(); if the two differ, the work done ahead
    // does not fit the keys built later.
    KeyboardKeys::fitAhead(pinyinKeys(tr("确认"), tr("英文")), FONT_SIZE_BIG);
}

// The base's destructor hides the panel, which moves the focus: the focus
// signal must not reach this part of it any more.
QuenorPinyin::~QuenorPinyin()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void QuenorPinyin::InitDialog()
{
    m_keys = QVector<VXLPushButton*>(kKeyCount, nullptr);
    for (const Key& k : pinyinKeys(tr("确认"), tr("英文"))) {
        QWidget* parent = k.page < 0 ? static_cast<QWidget*>(this) : stackedWidget->widget(k.page);
        // An id is its list position plus one. Ids must be unique and lie within 1 to kKeyCount: a
        // repeated id would replace the earlier pointer, a larger one would write past the list.
        m_keys[k.id - 1] = KeyboardKeys::create(parent, k, m_mapper, FONT_SIZE_BIG);
    }
    stackedWidget->setCurrentIndex(0);
}

VXLPushButton* QuenorPinyin::key(int id) const
{
    // An id outside the list gives null, which the callers here do not check, as they pass fixed
    // key ids.
    return id >= 1 && id <= kKeyCount ? m_keys.at(id - 1) : nullptr;
}

bool QuenorPinyin::setLineText(QString text)
{
    // Replaces the edit line only; letters waiting in the pinyin line stay.
    lineEdit_window->setText(text);
    return true;
}

void QuenorPinyin::setlinetext(QString text)
{
    setLineText(text);
}

void QuenorPinyin::setEchoMode(QLineEdit::EchoMode mode)
{
    lineEdit_window->setEchoMode(mode);
    // The pinyin line is masked too, or letters typed for a password field would be readable
    // there.
    lineEdit_pinyin->setEchoMode(mode);
}

// Runs for every focus change in the application; the router decides whether the new widget means
// that the panel has lost the focus.
void QuenorPinyin::saveFocusWidget(QWidget*, QWidget* newFocus)
{
    if (InputPanelRouter::focusLeaves(this, newFocus))
        close();
}

void QuenorPinyin::buttonClickResponse(int id)
{
    // The arrows are tested first, and the ids between them are the candidates. Character ids
    // become table indexes by subtracting 11: id 13 gives index 2, "3". The digit page uses ids 11
    // to 20 as well, so its digits take the same path.
    if (id == KeyPrevious)
        selectHanziPre();
    else if (id == KeyNext)
        selectHanziNext();
    else if (id > KeyPrevious && id < KeyNext)
        chooseCandidate(id);
    else if (id >= kFirstCharacterId && id <= kLastCharacterId)
        typeShifted(id - kFirstCharacterId);
    else if (id == KeyMode)
        changeInputMethod();
    else if (id == KeyShift)
        changeLowerUpper();
    else if (id == KeyNumbers)
        changenumber();
    else if (id == KeyLetters)
        changeletter();
    else if (id == KeyBackspace || id == KeyDelete)
        deleteString();
    else if (id == KeyConfirm)
        affirmString();
}

// A character chosen for the first syllable of a longer pinyin leaves the
// rest in the pinyin line with its own candidates: "mimi" is two choices.
void QuenorPinyin::chooseCandidate(int id)
{
    const QString chosen = m_keys.at(id - 1)->text();
    lineEdit_window->insert(chosen);
    const QString typed = lineEdit_pinyin->text();
    // m_matched is the part of the pinyin that the shown candidates belong to. With "mimi" typed
    // and "mi" matched, 2 < 4 leaves "mi" in the line and looks it up. At the second choice both
    // sizes are 2, so the line is cleared below.
    if (!chosen.isEmpty() && !m_matched.isEmpty() && m_matched.size() < typed.size() &&
        typed.startsWith(m_matched)) {
        lineEdit_pinyin->setText(typed.mid(m_matched.size()));
        matching(lineEdit_pinyin->text());
        return;
    }
    lineEdit_pinyin->clear();
    clearString();
}

// In Chinese entry digits and the space go into the pinyin line like letters.
// Shift holds for one letter; the keyboard stays in Latin entry after it.
void QuenorPinyin::typeShifted(int index)
{
    // Refers to an element of a constant table, so it stays valid when changeLowerUpper() resets
    // m_shift below.
    const QString& character =
        m_shift == 1 ? quenor_upper_letter[index] : quenor_lower_letter[index];
    typeCharacter(character);
    // Only a letter uses up the shift: after shift, "1" and then "a" enter "1A", and the keys
    // return to lower case after the "A".
    if (m_shift == 1 && character.size() == 1 && character.at(0).isLetter())
        changeLowerUpper();
}

void QuenorPinyin::typeCharacter(const QString& character)
{
    if (m_entryMode == 1) {
        KeyboardKeys::type(lineEdit_pinyin, 0, character);
        // Looks up the whole line again, as each further letter can change which pinyin matches.
        matching(lineEdit_pinyin->text());
    } else {
        KeyboardKeys::type(lineEdit_window, 0, character);
    }
}

namespace {

bool lettersOnly(const QString& text)
{
    // The test for empty text is needed because all_of is true for an empty range. A digit or a
    // space makes the result false, so "mi1" is not split into syllables.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('a') && c <= QLatin1Char('z');
    });
}

} // namespace

// The dictionary holds single characters under one syllable each: a pinyin
// of several syllables has no entry of its own and offers the characters
// of its first syllable. A pinyin that has an entry offers exactly that
// entry's characters.
void QuenorPinyin::matching(QString pinyin)
{
    // Assumes a match of the whole text. For "mimi" without an entry of its own the split below
    // changes it to "mi", and chooseCandidate() later cuts off just that much. If no split is
    // found, it stays whole and the candidate list stays empty.
    m_matched = pinyin;
    m_candidates = m_dictionary.values(pinyin);
    if (m_candidates.isEmpty() && lettersOnly(pinyin)) {
        const QString first = m_dictionary.leadingPinyin(pinyin);
        if (!first.isEmpty()) {
            m_matched = first;
            m_candidates = m_dictionary.values(first);
        }
    }
    changePage(0);
    m_page = 0;
}

// The dictionary gives a pinyin's candidates newest first; reading the list
// from its end offers them in file order.
void QuenorPinyin::changePage(int page)
{
    const int count = m_candidates.size();
    for (int i = 1; i <= CANDIDATES_PER_PAGE; ++i) {
        // Counts down from the last candidate. If a page holds 8 and there are 10 candidates, page
        // 1 starts at 10 - 1 - 8 = 1, then shows 0; the next index is -1 and blanks its key.
        const qsizetype index =
            qsizetype(count) - 1 - qsizetype(CANDIDATES_PER_PAGE) * page - (i - 1);
        m_keys.at(i)->setText(index >= 0 && index < count ? m_candidates.at(index) : QString());
    }
    VXLPushButton* previous = key(KeyPrevious);
    previous->setEnabled(page != 0);
    previous->setPicName(QString::fromLatin1(page != 0 ? kLeftOk : kLeft));
    VXLPushButton* next = key(KeyNext);
    // Strictly greater, so a list that exactly fills the page offers no empty page after it. The
    // 64-bit product avoids overflow.
    const bool more = qint64(count) > qint64(page + 1) * CANDIDATES_PER_PAGE;
    next->setEnabled(more);
    next->setPicName(QString::fromLatin1(more ? kRightOk : kRight));
}

void QuenorPinyin::selectHanziPre()
{
    // No range check here: changePage() disables this key on page 0, and that keeps m_page from
    // going below 0.
    --m_page;
    changePage(m_page);
}

void QuenorPinyin::selectHanziNext()
{
    // Relies on changePage() in the same way, which enables this key only while candidates remain
    // after the page shown.
    ++m_page;
    changePage(m_page);
}

void QuenorPinyin::clearString()
{
    // Starts at element 1, since element 0 is the left arrow.
    for (int i = 1; i <= CANDIDATES_PER_PAGE; ++i)
        m_keys.at(i)->setText(QString());
}

void QuenorPinyin::changeInputMethod()
{
    lineEdit_pinyin->clear();
    VXLPushButton* mode = key(KeyMode);
    // The caption names the mode a press switches to, so "中文" is shown during Latin entry. It is
    // read back here as the state, so m_entryMode and the caption must change together wherever
    // either is set.
    if (mode->text() == tr("中文")) {
        m_entryMode = 1;
        mode->setText(tr("英文"));
    } else {
        m_entryMode = 0;
        mode->setText(tr("中文"));
    }
}

// Upper case always means Latin entry; back in lower case the keyboard
// stays in Latin entry until the mode key is pressed.
void QuenorPinyin::changeLowerUpper()
{
    VXLPushButton* shiftKey = key(KeyShift);
    const bool toUpper = shiftKey->getPicName() == QLatin1String(kLetterLow);
    if (toUpper) {
        m_shift = 1;
        m_entryMode = 0;
        shiftKey->setPicName(QString::fromLatin1(kLetterCaps));
        // Keeps the caption in step with the Latin entry set above; otherwise the next press of
        // the mode key would choose Latin again instead of Chinese.
        key(KeyMode)->setText(tr("中文"));
    } else {
        m_shift = 0;
        shiftKey->setPicName(QString::fromLatin1(kLetterLow));
    }
    const QString* captions = toUpper ? quenor_upper_letter : quenor_lower_letter;
    // Caption i belongs to key id i + 11: i = 10 relabels the key with id 21 as "Q" or "q". Digits
    // have the same text in both tables.
    for (int i = 0; i < kRelabelledCount; ++i)
        m_keys.at(kFirstRelabelled + i)->setText(captions[i]);
}

void QuenorPinyin::changeletter()
{
    // Turns the page only; the typed text, the entry mode and the shift state carry over.
    stackedWidget->setCurrentIndex(0);
}

void QuenorPinyin::changenumber()
{
    stackedWidget->setCurrentIndex(1);
}

// Backspace removes pinyin letters first, then characters of the edit line.
void QuenorPinyin::deleteString()
{
    if (m_entryMode == 1) {
        QLineEdit* line = lineEdit_pinyin->text().isEmpty() ? lineEdit_window : lineEdit_pinyin;
        KeyboardKeys::type(line, Qt::Key_Backspace, QString());
        // The candidates must follow the shortened pinyin. This runs as well when the character
        // came off the edit line, with an empty pinyin.
        matching(lineEdit_pinyin->text());
    } else {
        KeyboardKeys::type(lineEdit_window, Qt::Key_Backspace, QString());
    }
}

void QuenorPinyin::affirmString()
{
    // The edit line takes precedence, and pinyin letters left beside it are dropped. With an empty
    // edit line the pinyin line is sent as typed, so letters entered in Chinese entry can be
    // confirmed without choosing a character. If both are empty, an empty string is sent.
    if (lineEdit_window->text().isEmpty()) {
        emit sendPinyin(lineEdit_pinyin->text());
    } else {
        emit sendPinyin(lineEdit_window->text());
        lineEdit_window->clear();
    }
    // The dialog object is kept and shown again, so leftover pinyin and candidates would otherwise
    // appear at the next opening.
    lineEdit_pinyin->clear();
    clearString();
    lineEdit_window->setFocus();
    close();
}
