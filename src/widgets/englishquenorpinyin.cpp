/*
 * Builds an on-screen keyboard, one edit line above three stacked pages, and turns key clicks into
 * edits of that line. A table describes the keys, makeKeys() turns one page of it into buttons,
 * and a shared signal mapper brings a click back as an id to buttonClickResponse(), which types,
 * deletes, shifts, turns the page or confirms. The id ties these together: it is the slot in
 * m_keys plus one and, less an offset, the index into both character tables. Confirming emits the
 * text and closes; losing the focus closes without emitting.
 */
#include "englishquenorpinyin.h"

#include "defaultinputcontext.h"
#include "inputpanelrouter.h"
#include "keyboardkeys.h"
#include "vxlpushbutton.h"

#include "config/interfacelanguage.h"

#include <QApplication>
#include <QSignalMapper>
#include <QStackedWidget>

// Shared by both tables, so shift leaves the symbols alone. The order decides what a symbol key
// types: "@" is the fourth, so it sits at index 41 and belongs to id 49.
#define ENGLISH_SYMBOLS                                                                            \
    "~", "`", "!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "-", "_", "+", "=", ",", ".", "?", \
        "\\", "/", ":", ";", "\"", "|", "'", "[", "]", "<", ">", "{", "}"

// Indexes 0 to 9 hold the digits with "0" last, 10 to 19 the top letter row, 20 to 28 the second,
// 29 ñ, 30 to 36 the third, 37 the space and 38 to 69 the symbols. The upper table must match it
// position by position, since one index serves both.
const QString english_quenor_lower_letter[70] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "q", "w", "e",
    "r", "t", "y", "u", "i", "o", "p", "a", "s", "d", "f", "g", "h",
    "j", "k", "l", "ñ", "z", "x", "c", "v", "b", "n", "m", " ", ENGLISH_SYMBOLS,
};
const QString english_quenor_upper_letter[70] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Q", "W", "E",
    "R", "T", "Y", "U", "I", "O", "P", "A", "S", "D", "F", "G", "H",
    "J", "K", "L", "Ñ", "Z", "X", "C", "V", "B", "N", "M", " ", ENGLISH_SYMBOLS,
};

#undef ENGLISH_SYMBOLS

namespace {

using KeyboardKeys::Key;

constexpr int kKeyCount = 79;
constexpr int kFirstSymbolId = 46;
constexpr int kLastSymbolId = 77;
// The first symbol key, id 46, types index 38; the seven control ids 39 to 45 have no character
// and make the gap wider than the usual one.
constexpr int kSymbolOffset = 8;
constexpr int kFirstShiftedLetter = 10;
constexpr int kNtildeId = 30;
const char* const kLetterLow = ":/images_43/letter_low";
const char* const kLetterCaps = ":/images_43/letter_caps";

// The Spanish second row: ten keys from x 9, ñ last at x 432.
const int kSpanishRowX = 9;

// Lays out `count` symbol keys with consecutive ids, 47 pixels apart. Object names count from the
// first symbol: id 46 is pushButton_s1 and id 77 is pushButton_s32.
QVector<Key> symbolRow(int firstId, int count, int x, int y)
{
    QVector<Key> row;
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        row.append({id, QStringLiteral("pushButton_s%1").arg(id - kFirstSymbolId + 1), 2,
                    x + 47 * i, y, QStringLiteral("letter"),
                    english_quenor_lower_letter[id - kSymbolOffset], KeyboardKeys::LatinFont, 0});
    }
    return row;
}

// The rows may stand in any order, as keys are looked up by id, but an id must be unique and
// within 1 to kKeyCount. Page -1 means coordinates of the dialog; the others are relative to their
// page, which starts at y 70, so the top letter row at y 8 shows at 78.
QVector<Key> latinKeys(const QString& confirm, const QString& symbols)
{
    using namespace KeyboardKeys;
    QVector<Key> keys;
    keys.append({EnglishQuenorPinyin::KeyConfirm, QStringLiteral("pushButton_ok"), -1, 361, 10,
                 QStringLiteral("input_confirm"), confirm, LanguageFont, 0});
    keys += characterRow(QStringLiteral("qwertyuiop"), 11, 0, 9, 8, QStringLiteral("letter"));
    keys += characterRow(QStringLiteral("asdfghjkl"), 21, 0, 33, 57, QStringLiteral("letter"));
    keys.append({kNtildeId, QStringLiteral("pushButton_ns"), 0, 409, 57, QStringLiteral("letter"),
                 QStringLiteral("ñ"), LatinFont, 0});
    keys.append({EnglishQuenorPinyin::KeyShift, QStringLiteral("pushButton_shift"), 0, 9, 106,
                 QStringLiteral("letter_low"), QString(), NoCaption, 0});
    keys += characterRow(QStringLiteral("zxcvbnm"), 31, 0, 79, 106, QStringLiteral("letter"));
    keys.append({EnglishQuenorPinyin::KeyBackspace, QStringLiteral("pushButton_backspace"), 0, 408,
                 106, QStringLiteral("letter_delete"), QString(), NoCaption, 0});
    keys.append({EnglishQuenorPinyin::KeyNumbers, QStringLiteral("pushButton_number"), 0, 9, 155,
                 QStringLiteral("letter_change"), QStringLiteral("123"), LatinFont, 0});
    keys.append({EnglishQuenorPinyin::KeySpace, QStringLiteral("pushButton_whitespace"), 0, 127,
                 155, QStringLiteral("space"), QString(), LatinFont, 0});
    keys.append({EnglishQuenorPinyin::KeySymbols, QStringLiteral("pushButton_dot"), 0, 362, 155,
                 QStringLiteral("letter_change"), symbols, LanguageFont, 0});
    const int xs[4] = {7, 125, 243, 361};
    const int ys[3] = {7, 71, 135};
    // Three columns fill row by row: 5 lands in column 1, row 1, at (125, 71). The fourth column
    // takes delete, 0 and the way back to the letters, from top to bottom.
    for (int d = 1; d <= 9; ++d)
        keys.append({d, QStringLiteral("pushButton_%1").arg(d), 1, xs[(d - 1) % 3], ys[(d - 1) / 3],
                     QStringLiteral("input_button"), QString::number(d), LatinFont, 0});
    keys.append({10, QStringLiteral("pushButton_0"), 1, xs[3], ys[1],
                 QStringLiteral("input_button"), QStringLiteral("0"), LatinFont, 0});
    keys.append({EnglishQuenorPinyin::KeyNumberDelete, QStringLiteral("pushButton_back"), 1, xs[3],
                 ys[0], QStringLiteral("input_delete"), QString(), NoCaption, 0});
    keys.append({EnglishQuenorPinyin::KeyLettersFromNumbers, QStringLiteral("pushButton_english"),
                 1, xs[3], ys[2], QStringLiteral("input_ENG"), QStringLiteral("ABC"), LatinFont,
                 0});
    keys += symbolRow(46, 10, 9, 8);
    keys += symbolRow(56, 9, 32, 57);
    keys += symbolRow(65, 8, 56, 106);
    keys.append({EnglishQuenorPinyin::KeySymbolDelete, QStringLiteral("pushButton_delete"), 2, 56,
                 155, QStringLiteral("letter_delete"), QString(), NoCaption, 0});
    keys += symbolRow(73, 5, 127, 155);
    keys.append({EnglishQuenorPinyin::KeyLettersFromSymbols, QStringLiteral("pushButton_back_2"), 2,
                 362, 155, QStringLiteral("letter_change"), QStringLiteral("ABC"), LatinFont, 0});
    return keys;
}

} // namespace

EnglishQuenorPinyin::EnglishQuenorPinyin()
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lineEdit_window(new QLineEdit(this)), stackedWidget(new QStackedWidget(this)),
      m_mapper(new QSignalMapper(this))
{
    setObjectName(QStringLiteral("EnglishQuenorPinyinDialog"));
    resize(480, 272);
    KeyboardKeys::setBackground(this);
    lineEdit_window->setObjectName(QStringLiteral("lineEdit_window"));
    lineEdit_window->setGeometry(7, 10, 348, 44);
    lineEdit_window->setFrame(false);
    lineEdit_window->setStyleSheet(
        QStringLiteral("border-radius: 5px;  border: 1px solid gray;\n\n"));
    lineEdit_window->setFont(KeyboardKeys::font(KeyboardKeys::LatinFont, FONT_SIZE_BIG));
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 70, 480, 201);
    // The order of adding gives the page numbers used in the key table: 0 letters, 1 numbers, 2
    // symbols. The pages must exist before InitDialog(), which counts them and puts keys on them.
    for (const char* name : {"page", "page_2", "page_3"}) {
        auto* page = new QWidget(stackedWidget);
        page->setObjectName(QString::fromLatin1(name));
        stackedWidget->addWidget(page);
    }
    connect(m_mapper, &QSignalMapper::mappedInt, this, &EnglishQuenorPinyin::buttonClickResponse);
    InitDialog();
    connect(qApp, &QApplication::focusChanged, this, &EnglishQuenorPinyin::saveFocusWidget);
    InputPanelRouter::setInputContext(lineEdit_window, new DefaultInputContext);
    lineEdit_window->setFocus();
    lineEdit_window->setFocusPolicy(Qt::StrongFocus);
}

// The base's destructor hides the panel, which moves the focus: the focus
// signal must not reach this part of it any more.
EnglishQuenorPinyin::~EnglishQuenorPinyin()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// The keyboard opens on its letters: the number and symbol pages (more than
// half of the keys) are made when first turned to or asked for.
void EnglishQuenorPinyin::InitDialog()
{
    // An empty slot means the key has not been made yet; key() relies on this.
    m_keys = QVector<VXLPushButton*>(kKeyCount, nullptr);
    // The two captions are translated once, here, and the Spanish layout below is also chosen
    // once, so a keyboard already built keeps the language it was built in.
    m_table = latinKeys(tr("确认"), tr("符号"));
    m_pagesMade = QVector<bool>(stackedWidget->count(), false);
    makeKeys(-1);
    makeKeys(0);
    // ñ is made in every language and merely hidden, because the relabelling in changeLowerUpper()
    // goes by position: without it, z and the letters after it would be one caption off.
    key(kNtildeId)->hide();
    m_keyList.clear();
    for (int id = 11; id <= 29; ++id)
        m_keyList.append(key(id));
    m_keyList.append(key(kNtildeId));
    for (int id = 31; id <= 37; ++id)
        m_keyList.append(key(id));
    for (int id : {int(KeySpace), int(KeyShift), int(KeyNumbers), int(KeySymbols)})
        m_keyList.append(key(id));
    stackedWidget->setCurrentIndex(0);
    if (InterfaceLanguage::current() == InterfaceLanguage::SP) {
        // Ids 21 to 30 are spread from the left edge to make room for the tenth key: ñ moves from
        // x 409 to 9 + 47 * 9 = 432.
        for (int id = 21; id <= kNtildeId; ++id)
            key(id)->move(kSpanishRowX + 47 * (id - 21), key(id)->y());
        key(kNtildeId)->show();
    }
}

// The keys of `page` (-1: those above the pages); the symbols look the same
// shifted or not, so a page made late needs no relabelling.
void EnglishQuenorPinyin::makeKeys(int page)
{
    // Making a page twice would put a second set of buttons over the first, so callers check
    // m_pagesMade before asking for a page.
    for (const Key& k : m_table) {
        if (k.page != page)
            continue;
        QWidget* parent = k.page < 0 ? static_cast<QWidget*>(this) : stackedWidget->widget(k.page);
        m_keys[k.id - 1] = KeyboardKeys::create(parent, k, m_mapper, FONT_SIZE_BIG);
    }
    if (page >= 0)
        m_pagesMade[page] = true;
}

void EnglishQuenorPinyin::showPage(int page)
{
    // Qt keeps a child hidden when it is added to a widget already on show, so the keys are made
    // before the page is turned to.
    if (!m_pagesMade.at(page))
        makeKeys(page);
    stackedWidget->setCurrentIndex(page);
}

VXLPushButton* EnglishQuenorPinyin::key(int id)
{
    if (id < 1 || id > kKeyCount)
        return nullptr;
    // One missing key brings in its whole page. The loop may go on afterwards, since makeKeys()
    // changes the slots and the page flags but not the table.
    if (!m_keys.at(id - 1)) {
        for (const Key& k : m_table) {
            if (k.id == id && k.page >= 0 && !m_pagesMade.at(k.page))
                makeKeys(k.page);
        }
    }
    return m_keys.at(id - 1);
}

int EnglishQuenorPinyin::currentPage() const
{
    return stackedWidget->currentIndex();
}

bool EnglishQuenorPinyin::setLineText(QString text)
{
    lineEdit_window->setText(text);
    return true;
}

void EnglishQuenorPinyin::setlinetext(QString text)
{
    setLineText(text);
}

void EnglishQuenorPinyin::setEchoMode(QLineEdit::EchoMode mode)
{
    // Only the display changes: text() still returns the real characters, so confirming a masked
    // line sends what was typed.
    lineEdit_window->setEchoMode(mode);
}

void EnglishQuenorPinyin::saveFocusWidget(QWidget*, QWidget* newFocus)
{
    // Leaving this way sends nothing and does not clear the edit line, unlike affirmString().
    if (InputPanelRouter::focusLeaves(this, newFocus))
        close();
}

void EnglishQuenorPinyin::buttonClickResponse(int id)
{
    // The three delete keys, one per page, act alike. Control ids lie outside the two typing
    // ranges, 1 to 38 and 46 to 77, and an unknown id is ignored.
    if (id == KeyBackspace || id == KeyNumberDelete || id == KeySymbolDelete)
        deleteString();
    else if (id == KeyShift)
        changeLowerUpper();
    else if (id == KeyLettersFromNumbers)
        changeletter();
    else if (id == KeyNumbers)
        changenumber();
    else if (id >= 1 && id <= KeySpace)
        typeShifted(id - 1);
    else if (id == KeyConfirm)
        affirmString();
    else if (id == KeySymbols)
        showPage(2);
    else if (id == KeyLettersFromSymbols)
        showPage(0);
    else if (id >= kFirstSymbolId && id <= kLastSymbolId)
        typeShifted(id - kSymbolOffset);
}

// Shift holds for one letter, as on a phone's keyboard: a capital at the
// start of a name does not turn the rest of it into capitals.
void EnglishQuenorPinyin::typeShifted(int index)
{
    const QString& character =
        m_shift == 1 ? english_quenor_upper_letter[index] : english_quenor_lower_letter[index];
    typeCharacter(character);
    // Digits, spaces and symbols do not use up the shift: shift, 5, a, b types "5Ab".
    if (m_shift == 1 && character.size() == 1 && character.at(0).isLetter())
        changeLowerUpper();
}

void EnglishQuenorPinyin::typeCharacter(const QString& character)
{
    // Key code 0 with a text types that text; deleteString() goes the same way with a key code and
    // no text.
    KeyboardKeys::type(lineEdit_window, 0, character);
}

void EnglishQuenorPinyin::changeLowerUpper()
{
    VXLPushButton* shiftKey = key(KeyShift);
    // The picture on the key, not m_shift, decides the direction, while typeShifted() reads
    // m_shift. Both must therefore change together, as they do here.
    const bool toUpper = shiftKey->getPicName() == QLatin1String(kLetterLow);
    m_shift = toUpper ? 1 : 0;
    shiftKey->setPicName(QString::fromLatin1(toUpper ? kLetterCaps : kLetterLow));
    const QString* captions = toUpper ? english_quenor_upper_letter : english_quenor_lower_letter;
    // Entry 0 of the list is q and takes index 10; entry 19 is ñ and takes index 29. The loop
    // stops before the space, shift, number and symbol keys at the list's end, which keep their
    // captions.
    for (int i = 0; i < LETTER_KEYS; ++i)
        m_keyList.at(i)->setText(captions[kFirstShiftedLetter + i]);
}

void EnglishQuenorPinyin::changeletter()
{
    showPage(0);
}

void EnglishQuenorPinyin::changenumber()
{
    showPage(1);
}

void EnglishQuenorPinyin::deleteString()
{
    KeyboardKeys::type(lineEdit_window, Qt::Key_Backspace, QString());
}

void EnglishQuenorPinyin::affirmString()
{
    // The text is sent before the line is cleared, and an empty line is sent too. The clearing
    // keeps this entry from showing at the next opening.
    emit sendPinyin(lineEdit_window->text());
    lineEdit_window->clear();
    close();
}
