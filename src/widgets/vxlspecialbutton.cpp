/*
 * Paints one settings row as a single picture and passes mouse input on to its press helper. The
 * constructor picks the column positions from the interface language once, and they stay as they
 * are for the button's lifetime. Each paint takes the row picture from m_press, draws the texts
 * and the icon onto it and hands it back to m_press to be shown. The same helper receives press,
 * release and leave, and its look decides the text colour.
 */
#include "vxlspecialbutton.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using P = VXLSpecialButton::Positions;
using B = VXLSpecialButton;

// Positions by language code 1 to 13; the last four languages share one set.
const P kPositions[] = {
    {B::TEXT_OFFSETX_CH, B::SIGN_OFFSETX_CH, B::TITLE_OFFSETX_CH, B::IMAGE_OFFSETX_CH},
    {B::TEXT_OFFSETX_EN, B::SIGN_OFFSETX_EN, B::TITLE_OFFSETX_EN, B::IMAGE_OFFSETX_EN},
    {B::TEXT_OFFSETX_FR, B::SIGN_OFFSETX_FR, B::TITLE_OFFSETX_FR, B::IMAGE_OFFSETX_FR},
    {B::TEXT_OFFSETX_IT, B::SIGN_OFFSETX_IT, B::TITLE_OFFSETX_IT, B::IMAGE_OFFSETX_IT},
    {B::TEXT_OFFSETX_SP, B::SIGN_OFFSETX_SP, B::TITLE_OFFSETX_SP, B::IMAGE_OFFSETX_SP},
    {B::TEXT_OFFSETX_RU, B::SIGN_OFFSETX_RU, B::TITLE_OFFSETX_RU, B::IMAGE_OFFSETX_RU},
    {B::TEXT_OFFSETX_DE, B::SIGN_OFFSETX_DE, B::TITLE_OFFSETX_DE, B::IMAGE_OFFSETX_DE},
    {B::TEXT_OFFSETX_PO, B::SIGN_OFFSETX_PO, B::TITLE_OFFSETX_PO, B::IMAGE_OFFSETX_PO},
    {B::TEXT_OFFSETX_TU, B::SIGN_OFFSETX_TU, B::TITLE_OFFSETX_TU, B::IMAGE_OFFSETX_TU},
    {B::TEXT_OFFSETX_POR, B::SIGN_OFFSETX_POR, B::TITLE_OFFSETX_POR, B::IMAGE_OFFSETX_POR},
    {B::TEXT_OFFSETX_POR, B::SIGN_OFFSETX_POR, B::TITLE_OFFSETX_POR, B::IMAGE_OFFSETX_POR},
    {B::TEXT_OFFSETX_POR, B::SIGN_OFFSETX_POR, B::TITLE_OFFSETX_POR, B::IMAGE_OFFSETX_POR},
    {B::TEXT_OFFSETX_POR, B::SIGN_OFFSETX_POR, B::TITLE_OFFSETX_POR, B::IMAGE_OFFSETX_POR},
};

} // namespace

VXLSpecialButton::VXLSpecialButton(QString title, QString value, QString action, QString icon,
                                   QWidget* parent)
    : QPushButton(parent), m_title(std::move(title)), m_value(std::move(value)),
      m_action(std::move(action)), m_press(this),
      m_icon(QStringLiteral(":/images_43/%1.png").arg(icon)),
      m_positions(positionsFor(InterfaceLanguage::current()))
{
    setFixedSize(ListButtonPress::rowSize());
    setFocusPolicy(Qt::NoFocus);
}

VXLSpecialButton::Positions VXLSpecialButton::positionsFor(int language)
{
    // Taken from the table, so the accepted range follows its rows. Code 13 reads index 12; 0 and
    // 14 both fall back to row 0.
    const int count = int(sizeof(kPositions) / sizeof(kPositions[0]));
    return language >= 1 && language <= count ? kPositions[language - 1] : kPositions[0];
}

// Hides the base class's setText, which is not virtual: a call through a QPushButton pointer would
// not change m_value.
void VXLSpecialButton::setText(QString value)
{
    m_value = std::move(value);
    update();
}

void VXLSpecialButton::mousePressEvent(QMouseEvent* event)
{
    m_press.press(event);
}

void VXLSpecialButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_press.release(event);
}

void VXLSpecialButton::leaveEvent(QEvent* event)
{
    m_press.leave();
    QPushButton::leaveEvent(event);
}

void VXLSpecialButton::paintEvent(QPaintEvent*)
{
    QImage row = m_press.rowPicture();
    QPainter painter(&row);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Glyph outlines that overlap stay solid; the default odd-even rule would punch holes there.
    path.setFillRule(Qt::WindingFill);
    const QFont languageFont = Fonts::languageFont(FONT_SIZE_CH);
    path.addText(m_positions.title, TITLE_OFFSETY, languageFont, m_title);
    // Only the action word has its start worked out from its font, its text and the icon's column;
    // title and value start at their table positions.
    path.addText(
        ListButtonPress::textXBefore(m_positions.action, languageFont, m_action, m_positions.icon),
        SIGN_OFFSETY, languageFont, m_action);
    path.addText(m_positions.value, TEXT_OFFSETY,
                 Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_CH), m_value);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, m_press.look() == 1 ? Qt::white : Qt::black);
    painter.drawImage(m_positions.icon, IMAGE_OFFSETY, m_icon);
    // The painter must let go of the image before drawRow uses it.
    painter.end();
    m_press.drawRow(row);
}
