#include "vxlpushbutton.h"

#include "widgets/fonts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QThread>
#include <QVBoxLayout>

namespace {

struct CaptionColour
{
    const char* picture;
    const char* styleSheet;
};

// Pictures whose caption is not black: white on the dark keys, grey on the
// unavailable one, blue on the privacy link.
const CaptionColour kCaptionColours[] = {
    {":/images_43/pushbuttonoption_ok", "color:white;"},
    {":/images_43/button", "color:white;"},
    {":/images_43/button1", "color:white;"},
    {":/images_43/pushbuttonoption", "color:white;"},
    {":/images_43/datebutton_ok", "color:white;"},
    {":/images_43/input_confirm", "color:white;"},
    {":/images_43/letter_change", "color:white;"},
    {":/images_43/letter_low", "color:white;"},
    {":/images_43/letter_caps", "color:white;"},
    {":/images_43/input_ENG", "color:white;"},
    {":/images_43/checkbutton", "color:white;"},
    {":/images_43/letter_change_p", "color:white;"},
    {":/images_43/tip", "color:white;"},
    {":/images_43/menu", "color:white;"},
    {":/images_43/button_x", "color:rgb(160,160,160);"},
    {":/images_43/privacy", "color:rgb(25,84,131);"},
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

} // namespace

VXLPushButton::VXLPushButton(QWidget* parent)
    : QPushButton(parent),
      m_font(Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), FONT_SIZE_CH)),
      m_label(new QLabel(this))
{
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label->setWordWrap(true);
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

QString VXLPushButton::captionStyleSheet(const QString& picName)
{
    for (const CaptionColour& c : kCaptionColours) {
        if (picName == QLatin1String(c.picture))
            return QString::fromLatin1(c.styleSheet);
    }
    return QStringLiteral("color:black;");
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
    setFixedSize(picture(name + QStringLiteral(".png")).size());
    m_label->setStyleSheet(captionStyleSheet(name));
    fitCaption();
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
    const int inset = captionInset(m_picName);
    return QRect(QPoint(inset, 0), picture).adjusted(0, 0, -inset, 0);
}

// A caption longer than its key (a translation, mostly) is set smaller
// rather than cut; font() keeps the size the screen asked for.
void VXLPushButton::fitCaption()
{
    const QPixmap pixmap = picture(m_picName + QStringLiteral(".png"));
    if (pixmap.isNull() || m_text.isEmpty()) {
        m_label->setFont(m_font);
    } else {
        const QSize room = captionRect(pixmap.size()).size() -
                           QSize(2 * kCaptionEndClearance, 2 * kCaptionPadding);
        m_label->setFont(Fonts::fittedWrapped(m_font, m_text, room));
    }
    update();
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
