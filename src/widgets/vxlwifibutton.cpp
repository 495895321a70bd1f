/*
 * Draws one network row into a picture and keeps the connection state that decides its text,
 * colour and place. setConnectFlag only stores the state and asks for a repaint; paintEvent then
 * works out the colour, adds the state text and the network name to one path, and shows the
 * strength as bars or a number by start type. The tables give text positions by language and
 * picture names by strength. The base x is taken at construction, while the shift is looked up at
 * each paint. Mouse events go to m_press, whose look selects the pressed pictures.
 */
#include "vxlwifibutton.h"

#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using B = VXLWiFiButton;

// Where the state text starts, by language code: a base x and its shifts
// for "请等待", for "已连接" and for every other state.
struct StateTextPlace
{
    int x;
    int connecting;
    int connected;
    int other;
};

// Steps of 15 and 30 pixels; a negative shift moves the text left. In French, "已连接" has its place
// at 343 - 30 = 313.
const int X1 = B::TEXT_OFFSET_X1;
const int X2 = B::TEXT_OFFSET_X2;

// Row 0 also serves every code outside 1 to 13.
const StateTextPlace kStateTextPlaces[] = {
    {B::SECURITY_FLAG_OFFSETX_FR, -X1, -X2, 0},   // 0 and unknown codes
    {B::SECURITY_FLAG_OFFSETX_CH, 0, 0, 0},       // 1 CH
    {B::SECURITY_FLAG_OFFSETX_EN, -X1, -X2, 0},   // 2 EN
    {B::SECURITY_FLAG_OFFSETX_FR, -X1, -X2, 0},   // 3 FR
    {B::SECURITY_FLAG_OFFSETX_FR, -X1, -X2, 0},   // 4 IT
    {B::SECURITY_FLAG_OFFSETX_FR, -X1, -X2, 0},   // 5 SP
    {B::SECURITY_FLAG_OFFSETX_RU, 0, 0, 0},       // 6 RU
    {B::SECURITY_FLAG_OFFSETX_DE, 0, -X2, 0},     // 7 DE
    {B::SECURITY_FLAG_OFFSETX_PO, 0, 0, 0},       // 8 PO
    {B::SECURITY_FLAG_OFFSETX_TU, 0, X1, 0},      // 9 TU
    {B::SECURITY_FLAG_OFFSETX_POR, -X2, -X2, 0},  // 10 POR
    {B::SECURITY_FLAG_OFFSETX_FR, -X2, -X2, -X2}, // 11 VI
    {B::SECURITY_FLAG_OFFSETX_FR, -X2, -X2, -X2}, // 12 CZ
    {B::SECURITY_FLAG_OFFSETX_FR, -X2, -X2, -X2}, // 13 KO
};

const StateTextPlace& placeFor(int language)
{
    // Row 0 is counted too, so the code is the index itself: with 14 rows, 13 is the last valid
    // code, and 14 or -1 gets row 0.
    const int count = int(sizeof(kStateTextPlaces) / sizeof(kStateTextPlaces[0]));
    return kStateTextPlaces[language > 0 && language < count ? language : 0];
}

// Upper bounds of the four signal pictures' strength bands.
struct SignalBand
{
    unsigned upTo;
    const char* picture;
};

// Must stay in ascending order, since signalPicture takes the first band that reaches the
// strength: 24 gives the first picture, 25 the second.
const SignalBand kSignalBands[] = {
    {24, ":/images_43/wifi_25signal"},
    {49, ":/images_43/wifi_50signal"},
    {74, ":/images_43/wifi_75signal"},
    {100, ":/images_43/wifi_100signal"},
};

const char kLockPicture[] = ":/images_43/wifi_lock";

int stateShift(int language, int state)
{
    const StateTextPlace& place = placeFor(language);
    return state == B::Connecting  ? place.connecting
           : state == B::Connected ? place.connected
                                   : place.other;
}

// A picture name, with "_pressed" under the pressed look.
QString withLook(const char* picture, bool pressed)
{
    // The suffix belongs before the extension, so callers append ".png" afterwards.
    return QLatin1String(picture) + (pressed ? QStringLiteral("_pressed") : QString());
}

} // namespace

VXLWiFiButton::VXLWiFiButton(QString ssid, bool encrypted, int signal, QWidget* parent)
    : QPushButton(parent), m_ssid(std::move(ssid)), m_encrypted(encrypted), m_signal(signal),
      m_press(this), m_stateTextX(placeFor(InterfaceLanguage::current()).x)
{
    setFixedSize(ListButtonPress::rowSize());
    setFocusPolicy(Qt::NoFocus);
}

void VXLWiFiButton::setConnectFlag(ConnectState state)
{
    // textColor() still returns the old colour until the paint requested here has run.
    m_state = state;
    update();
}

QString VXLWiFiButton::signalPicture(int strength, bool pressed)
{
    // Compared unsigned, so that a negative strength falls outside every band.
    const auto s = unsigned(strength);
    for (const SignalBand& band : kSignalBands) {
        if (s <= band.upTo)
            return withLook(band.picture, pressed);
    }
    // A strength of 101 or -1 ends here; paintEvent then draws no bars.
    return QString();
}

// Encryption matters only while not connected; an unknown state yields an empty text, which adds
// nothing to the painted path.
QString VXLWiFiButton::stateText(int state, bool encrypted)
{
    switch (state) {
    case Connected:
        return tr("已连接");
    case Connecting:
        return tr("请等待");
    case NotConnected:
        return encrypted ? tr("安全") : tr("开放");
    default:
        return QString();
    }
}

int VXLWiFiButton::stateTextX(int language, int state)
{
    return placeFor(language).x + stateShift(language, state);
}

void VXLWiFiButton::updateTextColor()
{
    switch (m_state) {
    case Connected:
        m_textColor = Qt::blue;
        break;
    case Connecting:
        m_textColor = QColor(QStringLiteral("#05B8CC"));
        break;
    case NotConnected:
        // Only this state follows the press look; the other two keep their colour while the row is
        // held.
        m_textColor = m_press.look() == 1 ? Qt::white : Qt::black;
        break;
    default: // an unknown state keeps the previous paint's colour
        break;
    }
}

void VXLWiFiButton::mousePressEvent(QMouseEvent* event)
{
    m_press.press(event);
}

void VXLWiFiButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_press.release(event);
}

void VXLWiFiButton::leaveEvent(QEvent* event)
{
    m_press.leave();
    QPushButton::leaveEvent(event);
}

void VXLWiFiButton::paintEvent(QPaintEvent*)
{
    const bool pressed = m_press.look() == 1;
    // Has to come before the fill below, because the state or the look may have changed since the
    // last paint.
    updateTextColor();
    QImage row = m_press.rowPicture();
    QPainter painter(&row);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QFont stateFont = Fonts::languageFont(FONT_SIZE_CH);
    const QString state = stateText(m_state, m_encrypted);
    path.addText(ListButtonPress::textXBefore(m_stateTextX +
                                                  stateShift(InterfaceLanguage::current(), m_state),
                                              stateFont, state, SIGNAL_FLAG_OFFSETX),
                 SECURITY_FLAG_OFFSETY, stateFont, state);
    const QFont latin = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_CH);
    path.addText(SSID_OFFSETX, SSID_OFFSETY, latin, m_ssid);
    const int startType = StartMode::type();
    // The number joins the path, so it takes the state's colour; it is printed as it is, even
    // outside 0 to 100.
    if (startType == 1)
        path.addText(SIGNAL_FLAG_OFFSETX, SSID_OFFSETY, latin, QString::number(m_signal));
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, m_textColor);
    if (startType == 0 || startType == 3) {
        const QString bars = signalPicture(m_signal, pressed);
        // A strength outside the bands has no picture name, and ".png" alone must not be looked
        // up.
        if (!bars.isEmpty())
            painter.drawPixmap(SIGNAL_FLAG_OFFSETX, SIGNAL_FLAG_OFFSETY,
                               VXLPushButton::picture(bars + QStringLiteral(".png")));
    }
    // The lock depends on encryption alone, not on the start type or the connection state.
    if (m_encrypted)
        painter.drawPixmap(
            LOCK_FLAG_OFFSETX, LOCK_FLAG_OFFSETY,
            VXLPushButton::picture(withLook(kLockPicture, pressed) + QStringLiteral(".png")));
    painter.end();
    m_press.drawRow(row);
}
