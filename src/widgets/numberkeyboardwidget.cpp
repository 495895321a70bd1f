/*
 * Builds a 480 by 152 keypad that edits its own m_text and copies it into the caller's line edit
 * after each accepted change. The digit, dot and minus slots go through append(), which checks the
 * length and a second dot; backspace, clear() and setText() change m_text themselves. The line
 * edit is read once, in the constructor, so text put there by other means afterwards is
 * overwritten by the next accepted key.
 */
#include "numberkeyboardwidget.h"

#include "messageprompt.h"
#include "vxlpushbutton.h"
#include "widgets/fonts.h"

#include <QLineEdit>

namespace {

using Slot = void (NumberKeyBoardWidget::*)();

struct PadKey
{
    const char* name;
    int x, y;
    const char* picture;
    const char* caption;
};

// Entry i belongs to handlers[i] in the constructor, so a row moved here must be moved there too:
// entry 3 is delete, entry 7 is "0".
const PadKey kKeys[12] = {
    {"pushButton", 7, 4, ":/images_43/keyboard", "1"},
    {"pushButton_2", 125, 4, ":/images_43/keyboard", "2"},
    {"pushButton_3", 243, 4, ":/images_43/keyboard", "3"},
    {"pushButton_11", 361, 4, ":/images_43/keyboard_delete", ""},
    {"pushButton_4", 7, 52, ":/images_43/keyboard", "4"},
    {"pushButton_5", 125, 52, ":/images_43/keyboard", "5"},
    {"pushButton_6", 243, 52, ":/images_43/keyboard", "6"},
    {"pushButton_10", 361, 52, ":/images_43/keyboard", "0"},
    {"pushButton_7", 7, 100, ":/images_43/keyboard", "7"},
    {"pushButton_8", 125, 100, ":/images_43/keyboard", "8"},
    {"pushButton_9", 243, 100, ":/images_43/keyboard", "9"},
    {"pushButton_12", 361, 100, ":/images_43/keyboard_dot", ""},
};

} // namespace

// The line edit is kept by reference and must outlive the keypad. It is not written to here: one
// that shows 007 keeps showing it until a key is pressed, and key 5 then gives 75 if the maximum
// length allows two characters.
NumberKeyBoardWidget::NumberKeyBoardWidget(QLineEdit& edit, int maxLength, QWidget* parent)
    : QWidget(parent), m_edit(edit), m_maxLength(maxLength)
{
    setObjectName(QStringLiteral("NumberKeyBoard"));
    setWindowTitle(tr("Form"));
    resize(480, 152);
    const Slot handlers[12] = {
        &NumberKeyBoardWidget::inputNum_1, &NumberKeyBoardWidget::inputNum_2,
        &NumberKeyBoardWidget::inputNum_3, &NumberKeyBoardWidget::inputNum_backspace,
        &NumberKeyBoardWidget::inputNum_4, &NumberKeyBoardWidget::inputNum_5,
        &NumberKeyBoardWidget::inputNum_6, &NumberKeyBoardWidget::inputNum_0,
        &NumberKeyBoardWidget::inputNum_7, &NumberKeyBoardWidget::inputNum_8,
        &NumberKeyBoardWidget::inputNum_9, &NumberKeyBoardWidget::inputNum_dot,
    };
    const QFont font = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_BIG);
    VXLPushButton* dot = nullptr;
    for (int i = 0; i < 12; ++i) {
        auto* key = new VXLPushButton(this);
        key->setObjectName(QString::fromLatin1(kKeys[i].name));
        key->setPicName(QString::fromLatin1(kKeys[i].picture));
        key->move(kKeys[i].x, kKeys[i].y);
        key->setText(QString::fromLatin1(kKeys[i].caption));
        key->setFont(font, false);
        connect(key, &VXLPushButton::clicked, this, handlers[i]);
        if (handlers[i] == &NumberKeyBoardWidget::inputNum_dot)
            dot = key;
    }
    // Not null as long as handlers holds inputNum_dot, by which the loop finds the key.
    dot->longPressEnabled = true;
    connect(dot, &VXLPushButton::longpressed, this, &NumberKeyBoardWidget::inputNum_minus);
    // 007 starts as 7; a text that is no positive whole number starts empty.
    const int seed = edit.text().toInt();
    // toInt() gives 0 for a text it cannot read, so "", "12.5" and a number too big for an int all
    // leave m_text empty.
    if (seed >= 1)
        m_text = QString::number(seed);
}

QString NumberKeyBoardWidget::outOfRangeText(int maxLength)
{
    return tr("输入不能超出%1").arg(QString(qMax(0, maxLength), QLatin1Char('9')));
}

void NumberKeyBoardWidget::showText()
{
    m_edit.setText(m_text);
}

void NumberKeyBoardWidget::append(const QString& character)
{
    // Comes before the dot check: with a maximum of 3, a dot after "1.5" brings the message, while
    // one after "1." is dropped silently.
    if (m_text.size() >= m_maxLength) {
        info_outRange();
        return;
    }
    if (character == QLatin1String(".") && m_text.contains(QLatin1Char('.')))
        return;
    m_text += character;
    showText();
}

void NumberKeyBoardWidget::inputNum_0()
{
    append(QStringLiteral("0"));
}
void NumberKeyBoardWidget::inputNum_1()
{
    append(QStringLiteral("1"));
}
void NumberKeyBoardWidget::inputNum_2()
{
    append(QStringLiteral("2"));
}
void NumberKeyBoardWidget::inputNum_3()
{
    append(QStringLiteral("3"));
}
void NumberKeyBoardWidget::inputNum_4()
{
    append(QStringLiteral("4"));
}
void NumberKeyBoardWidget::inputNum_5()
{
    append(QStringLiteral("5"));
}
void NumberKeyBoardWidget::inputNum_6()
{
    append(QStringLiteral("6"));
}
void NumberKeyBoardWidget::inputNum_7()
{
    append(QStringLiteral("7"));
}
void NumberKeyBoardWidget::inputNum_8()
{
    append(QStringLiteral("8"));
}
void NumberKeyBoardWidget::inputNum_9()
{
    append(QStringLiteral("9"));
}
void NumberKeyBoardWidget::inputNum_dot()
{
    append(QStringLiteral("."));
}
// Has no key of its own: a long press on the dot key calls it.
void NumberKeyBoardWidget::inputNum_minus()
{
    append(QStringLiteral("-"));
}

void NumberKeyBoardWidget::inputNum_backspace()
{
    // chop() on an empty text changes nothing.
    m_text.chop(1);
    showText();
}

void NumberKeyBoardWidget::inputNum_clear()
{
    clear();
}

void NumberKeyBoardWidget::clear()
{
    m_text.clear();
    showText();
}

void NumberKeyBoardWidget::setText(QString text)
{
    // A text of exactly the maximum length is taken, though append() would then refuse one more
    // character. A longer one is refused whole, not cut, and the old text stays.
    if (text.size() > m_maxLength) {
        info_outRange();
        return;
    }
    m_text = text;
    showText();
}

void NumberKeyBoardWidget::info_outRange()
{
    MessagePrompt::show(outOfRangeText(m_maxLength), 1);
}
