/*
 * Builds a 480 by 272 window from a table of keys and turns key clicks into key presses on its
 * display line. A signal mapper carries each click to buttonClicked() as the key's id; digits and
 * the dot go on through typeText() to sendKey(), delete goes straight there, and confirm goes to
 * affirmString(). That emits the text, empties the display and closes the window. The panel also
 * listens to the application's focus changes and closes, with nothing sent, once the focus leaves
 * it.
 */
#include "numberinputpanel.h"

#include "defaultinputcontext.h"
#include "inputpanelrouter.h"
#include "vxlpushbutton.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalMapper>

// The index is the key's id less one, so the order must follow the ids in kKeys: id 10 gives "0"
// and id 11, KeyDot, gives ".".
const QString number_letter[11] = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
    QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("."),
};

namespace {

struct PanelKey
{
    const char* name;
    int x, y;
    const char* picture;
    const char* caption;
    int id;
};

const PanelKey kKeys[] = {
    {"pushButton_ok", 361, 10, ":/images_43/input_confirm", nullptr, NumberInputPanel::KeyConfirm},
    {"pushButton_1", 7, 77, ":/images_43/input_button", "1", 1},
    {"pushButton_2", 125, 77, ":/images_43/input_button", "2", 2},
    {"pushButton_3", 243, 77, ":/images_43/input_button", "3", 3},
    {"pushButton_back", 361, 77, ":/images_43/input_delete", "", NumberInputPanel::KeyDelete},
    {"pushButton_4", 7, 141, ":/images_43/input_button", "4", 4},
    {"pushButton_5", 125, 141, ":/images_43/input_button", "5", 5},
    {"pushButton_6", 243, 141, ":/images_43/input_button", "6", 6},
    {"pushButton_0", 361, 141, ":/images_43/input_button", "0", 10},
    {"pushButton_7", 7, 205, ":/images_43/input_button", "7", 7},
    {"pushButton_8", 125, 205, ":/images_43/input_button", "8", 8},
    {"pushButton_9", 243, 205, ":/images_43/input_button", "9", 9},
    {"pushButton_dot", 361, 205, ":/images_43/input_dot", "", NumberInputPanel::KeyDot},
};

} // namespace

NumberInputPanel::NumberInputPanel()
    : QWidget(nullptr, Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                           Qt::WindowStaysOnTopHint),
      lineEdit_window(new QLineEdit(this)), pushButton_ok(nullptr), pushButton_dot(nullptr),
      m_mapper(new QSignalMapper(this))
{
    setObjectName(QStringLiteral("NumberInputPanel"));
    setWindowTitle(tr("Form"));
    resize(480, 272);
    setFocusPolicy(Qt::NoFocus);
    connect(m_mapper, &QSignalMapper::mappedInt, this, &NumberInputPanel::buttonClicked);

    lineEdit_window->setObjectName(QStringLiteral("lineEdit_window"));
    lineEdit_window->setGeometry(7, 10, 348, 44);
    lineEdit_window->setFrame(false);
    lineEdit_window->setStyleSheet(
        QStringLiteral("border-radius: 5px;  border: 1px solid gray;\n"));
    lineEdit_window->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_BIG));

    const QFont keyFont = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_BIG);
    for (const PanelKey& k : kKeys) {
        auto* key = new VXLPushButton(this);
        key->setObjectName(QString::fromLatin1(k.name));
        key->setPicName(QString::fromLatin1(k.picture));
        key->move(k.x, k.y);
        if (k.id == KeyConfirm) {
            key->setText(tr("确认"));
            key->setFont(Fonts::languageFont(FONT_SIZE_BIG), false);
            pushButton_ok = key;
        } else {
            key->setText(QString::fromLatin1(k.caption));
            key->setFont(keyFont, false);
        }
        // The table must keep its KeyDot row: without it the pointer would still be null when the
        // long press is set up after the loop.
        if (k.id == KeyDot)
            pushButton_dot = key;
        // map() takes no argument and finds the id by the sending key, so every key connected to
        // it needs its mapping.
        m_mapper->setMapping(key, k.id);
        connect(key, &VXLPushButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
    }
    pushButton_dot->longPressEnabled = true;
    connect(pushButton_dot, &VXLPushButton::longpressed, this, &NumberInputPanel::buttonminus);
    connect(qApp, &QApplication::focusChanged, this, &NumberInputPanel::saveFocusWidget);
    // With a context of its own the display does not fall to the application-wide one, which edits
    // fields through this same panel.
    InputPanelRouter::setInputContext(lineEdit_window, new DefaultInputContext);
}

// The base's destructor hides the panel, which moves the focus: the focus
// signal must not reach this part of it any more.
NumberInputPanel::~NumberInputPanel()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

bool NumberInputPanel::setlinetext(QString text)
{
    // setText() drops any selection, so SelectAll() has to come after this call to take effect.
    lineEdit_window->setText(text);
    return true;
}

void NumberInputPanel::SelectAll()
{
    // With the old text selected, the first digit replaces it: "125" and then key 7 leaves "7".
    lineEdit_window->selectAll();
}

void NumberInputPanel::setEchoMode(QLineEdit::EchoMode mode)
{
    lineEdit_window->setEchoMode(mode);
}

void NumberInputPanel::saveFocusWidget(QWidget*, QWidget* newFocus)
{
    if (InputPanelRouter::focusLeaves(this, newFocus))
        close();
}

void NumberInputPanel::buttonClicked(int id)
{
    if (id == KeyConfirm) {
        affirmString();
        return;
    }
    if (id == KeyDelete)
        sendKey(Qt::Key_Backspace, QString());
    else if (id >= 1 && id <= KeyDot)
        typeText(number_letter[id - 1]);
}

void NumberInputPanel::buttonminus()
{
    typeText(QStringLiteral("-"));
}

void NumberInputPanel::typeText(const QString& text)
{
    // Key code 0 names no key, so the display goes by the text alone.
    sendKey(0, text);
}

// The display edits its text as for a real key: a digit replaces the
// selection or goes in at the cursor.
void NumberInputPanel::sendKey(int key, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    // Comes first so that the display is the panel's focusWidget() when the event goes out.
    // sendEvent() returns after delivery, which lets the event live on the stack.
    lineEdit_window->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(focusWidget() ? focusWidget() : lineEdit_window, &event);
}

void NumberInputPanel::affirmString()
{
    // Sent before the clear, and read with text(), which gives the real characters even where the
    // echo mode masks them.
    emit sendNumber(lineEdit_window->text());
    lineEdit_window->clear();
    lineEdit_window->setFocus(Qt::OtherFocusReason);
    close();
}

// The background is painted here rather than by a style sheet: a sheet on
// the panel decoded the picture again at every first opening (the sheet's
// pictures are not the cache's) and put every key under the style-sheet style.
void NumberInputPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture is stretched to the panel's rectangle if its size differs.
    painter.drawPixmap(rect(),
                       VXLPushButton::picture(QStringLiteral(":/images_43/letter_background.png")));
}
