/*
 * Draws a prompt chosen by the subclass and turns the result of its code check into a rescan, a
 * close or an accept. The subclass's code source drives it through next(), which calls
 * checkDecoded() and then acts on the outcome.
 */
#include "codescreen.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

namespace {

const QRect kPromptRect(0, 140, 480, 25);

} // namespace

CodeScreen::CodeScreen(const QRect& backGeometry, QWidget* parent) : BaseStyleDialog(parent)
{
    resize(480, 272);
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", backGeometry);
}

CodeScreen::~CodeScreen() = default;

void CodeScreen::paintEvent(QPaintEvent* event)
{
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    painter.setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
    painter.drawText(kPromptRect, Qt::AlignCenter, prompt());
}

void CodeScreen::beep()
{
    m_beeper.beep();
}

void CodeScreen::next()
{
    if (m_checking)
        return;
    m_checking = true;
    const Outcome outcome = checkDecoded();
    // Cleared before the outcome is acted on: if scanAgain() delivers a code at once, the nested
    // next() must not be turned away.
    m_checking = false;
    switch (outcome) {
    case Outcome::Rescan:
        scanAgain();
        break;
    case Outcome::Back:
        close();
        break;
    case Outcome::Accept:
        accept();
        break;
    }
}
