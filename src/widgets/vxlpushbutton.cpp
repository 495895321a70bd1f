#include "vxlpushbutton.h"

#include "widgets/fonts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QThread>

namespace {

struct CaptionColour
{
    const char* picture;
    QRgb ink;
};

// Pictures whose caption is not black: white on the dark keys, grey on the
// unavailable one, blue on the privacy link.
const CaptionColour kCaptionColours[] = {
    {":/images_43/pushbuttonoption_ok", qRgb(255, 255, 255)},
    {":/images_43/button", qRgb(255, 255, 255)},
    {":/images_43/button1", qRgb(255, 255, 255)},
    {":/images_43/pushbuttonoption", qRgb(255, 255, 255)},
    {":/images_43/datebutton_ok", qRgb(255, 255, 255)},
    {":/images_43/input_confirm", qRgb(255, 255, 255)},
    {":/images_43/letter_change", qRgb(255, 255, 255)},
    {":/images_43/letter_low", qRgb(255, 255, 255)},
    {":/images_43/letter_caps", qRgb(255, 255, 255)},
    {":/images_43/input_ENG", qRgb(255, 255, 255)},
    {":/images_43/checkbutton", qRgb(255, 255, 255)},
    {":/images_43/letter_change_p", qRgb(255, 255, 255)},
    {":/images_43/tip", qRgb(255, 255, 255)},
    {":/images_43/menu", qRgb(255, 255, 255)},
    {":/images_43/button_x", qRgb(160, 160, 160)},
    {":/images_43/privacy", qRgb(25, 84, 131)},
};

// The option keys carry the chosen option's check mark at their left end
// (12 pixels in, 24 wide): the caption keeps clear of it on both twins, so
// that it stays put when the option is toggled.
const char* const kMarkedKeys[] = {":/images_43/pushbuttonoption_ok",
                                   ":/images_43/pushbuttonoption"};
const int kMarkInset = 40;
// Kept free between a caption and the picture's top and bottom edges, and
// between a caption and the key's ends: a caption that reaches into an end's
// rounding (7 px and the 1 px line) reads as touching it.
const int kCaptionPadding = 4;
const int kCaptionEndClearance = 8;

int captionInset(const QString& picName)
{
    for (const char* key : kMarkedKeys) {
        if (picName == QLatin1String(key))
            return kMarkInset;
    }
    return 0;
}

// Where the caption goes on the picture `picName` of that size.
QRect captionRectOn(const QString& picName, const QSize& picture)
{
    const int inset = captionInset(picName);
    return QRect(QPoint(inset, 0), picture).adjusted(0, 0, -inset, 0);
}

} // namespace

VXLPushButton::VXLPushButton(QWidget* parent)
    : QPushButton(parent),
      m_font(Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), FONT_SIZE_CH)),
      m_label(new QLabel(this))
{
    setFocusPolicy(Qt::NoFocus);
    // Placed by hand on the picture (captionRect): a layout would measure the
    // wrapped caption again at every showing of every key.
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label->setWordWrap(true);
    // The label breaks its lines within the room fitCaption() measured, so a
    // caption nearly as wide as the key goes onto two lines rather than
    // against its ends.
    m_label->setContentsMargins(kCaptionEndClearance, kCaptionPadding, kCaptionEndClearance,
                                kCaptionPadding);
}

VXLPushButton* VXLPushButton::formButton(QWidget* parent, const char* objectName, const QRect& rect)
{
    auto* button = new VXLPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(rect);
    return button;
}

VXLPushButton* VXLPushButton::captioned(QWidget* parent, const QString& picName,
                                        const QString& caption, const QPoint& pos, int pointSize)
{
    auto* button = new VXLPushButton(parent);
    button->setPicName(picName);
    button->setText(caption);
    button->move(pos);
    button->setFont(Fonts::languageFont(pointSize), false);
    return button;
}

QColor VXLPushButton::captionColour(const QString& picName)
{
    for (const CaptionColour& c : kCaptionColours) {
        if (picName == QLatin1String(c.picture))
            return QColor(c.ink);
    }
    return QColor(Qt::black);
}

QPixmap VXLPushButton::picture(const QString& fileName)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(fileName, &pixmap) && pixmap.load(fileName))
        QPixmapCache::insert(fileName, pixmap);
    return pixmap;
}

void VXLPushButton::setPicName(const QString& name)
{
    m_picName = name;
    const QSize size = picture(name + QStringLiteral(".png")).size();
    setFixedSize(size);
    applyInk();
    m_label->setGeometry(captionRect(size));
    fitCaption();
}

// The caption's colour goes through the palette (every colour group and
// text role, as a sheet's colour would): a sheet of its own puts each
// caption under the style-sheet style, parsed and polished anew for every
// key of a keyboard at every opening. Under a screen's style sheet the palette gives way to
// the sheet's colours, so there the caption takes a sheet of its own again.
void VXLPushButton::applyInk()
{
    const QColor ink = captionColour(m_picName);
    QPalette palette = m_label->palette();
    // The label paints in the button's text role (it takes the button's
    // background role); a sheet's colour sets the other text roles too.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, ink);
    m_label->setPalette(palette);
    if (m_inkSheet)
        m_label->setStyleSheet(QStringLiteral("color:%1;").arg(ink.name()));
}

bool VXLPushButton::event(QEvent* event)
{
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        const bool styled = style()->inherits("QStyleSheetStyle");
        if (styled != m_inkSheet) {
            m_inkSheet = styled;
            if (styled)
                applyInk();
            else
                m_label->setStyleSheet(QString());
        }
    }
    return QPushButton::event(event);
}

void VXLPushButton::setText(const QString& text)
{
    m_text = text;
    m_label->setText(text);
    fitCaption();
}

void VXLPushButton::setFont(const QFont& font, const bool& bold)
{
    m_font = font;
    m_font.setWeight(bold ? QFont::Bold : QFont::Normal);
    fitCaption();
}

QRect VXLPushButton::captionRect(const QSize& picture) const
{
    return captionRectOn(m_picName, picture);
}

QSize VXLPushButton::captionRoom(const QString& picName, const QSize& picture)
{
    return captionRectOn(picName, picture).size() -
           QSize(2 * kCaptionEndClearance, 2 * kCaptionPadding);
}

// A caption longer than its key (a translation, mostly) is set smaller
// rather than cut; font() keeps the size the screen asked for.
void VXLPushButton::fitAhead(const QString& picName, const QString& text, const QFont& font)
{
    const QPixmap pixmap = picture(picName + QStringLiteral(".png"));
    if (pixmap.isNull() || text.isEmpty())
        return;
    QFont plain = font;
    plain.setWeight(QFont::Normal);
    Fonts::fittedWrapped(plain, text, captionRoom(picName, pixmap.size()));
}

void VXLPushButton::fitCaption()
{
    const QPixmap pixmap = picture(m_picName + QStringLiteral(".png"));
    QFont fitted = m_font;
    if (!pixmap.isNull() && !m_text.isEmpty()) {
        fitted = Fonts::fittedWrapped(m_font, m_text, captionRoom(m_picName, pixmap.size()));
    }
    // A key is given its picture, caption and font one after another: the
    // label takes a font only when it changes, in its values or in what it
    // sets (the rest comes from the parent).
    if (!m_labelFontSet || fitted != m_labelFont ||
        fitted.resolveMask() != m_labelFont.resolveMask()) {
        m_labelFont = fitted;
        m_labelFontSet = true;
        m_label->setFont(fitted);
    }
    update();
}

// The button's own text is never shown (the caption is the label's), yet
// the push button's hint measures a stand-in text in the font the key
// inherits, and loads that font for nothing more. A key of fixed size (the
// size of its picture) is given that size by every layout, whatever it hints.
QSize VXLPushButton::sizeHint() const
{
    if (minimumSize() == maximumSize())
        return minimumSize();
    return QPushButton::sizeHint();
}

void VXLPushButton::setDelay(int ms)
{
    m_delay = ms;
    update();
}

void VXLPushButton::showLook(int look)
{
    m_look = look;
    update();
}

void VXLPushButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressing = true;
    if (longPressEnabled)
        m_pressTimer.start();
    showLook(1);
    emit pressed();
}

void VXLPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressing || !rect().contains(event->position().toPoint())) {
        showLook(0);
        emit released();
        return;
    }
    if (m_delay > 0)
        QThread::msleep(m_delay);
    m_pressing = false;
    if (longPressEnabled && m_pressTimer.isValid() && m_pressTimer.elapsed() >= LONG_PRESS_MS) {
        showLook(0);
        emit longpressed();
        return;
    }
    showLook(0);
    emit released();
    emit clicked(false);
}

void VXLPushButton::leaveEvent(QEvent* event)
{
    if (m_pressing) {
        showLook(0);
        emit released();
    }
    QPushButton::leaveEvent(event);
}

void VXLPushButton::paintEvent(QPaintEvent*)
{
    const QString file =
        m_picName + (m_look == 1 ? QStringLiteral("_pressed.png") : QStringLiteral(".png"));
    const QPixmap pixmap = picture(file);
    m_label->setGeometry(captionRect(pixmap.size()));
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap, pixmap.rect());
}
