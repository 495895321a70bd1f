/*
 * Provides the building blocks the settings screens have in common: captioned buttons, option
 * pictures, modal messages and text drawing. The functions keep no state of their own; menuButton
 * is wideButton with a fixed picture and height on the screen. The two drawing functions work on
 * the caller's painter and leave their pen and font set on it.
 */
#include "settingspage.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/vxlpushbutton.h"

#include <QPainter>

namespace SettingsPage {

VXLPushButton* menuButton(QWidget* parent, const char* objectName, const QString& caption, int x)
{
    return wideButton(parent, objectName, QStringLiteral(":/images_43/menu"), caption, x, 4);
}

VXLPushButton* wideButton(QWidget* parent, const char* objectName, const QString& picture,
                          const QString& caption, int x, int y)
{
    auto* button = VXLPushButton::captioned(parent, picture, caption, QPoint(x, y), kFontSize);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QString optionPicture(bool chosen)
{
    return chosen ? QStringLiteral(":/images_43/pushbuttonoption_ok")
                  : QStringLiteral(":/images_43/pushbuttonoption");
}

void markOption(VXLPushButton* button, bool chosen)
{
    button->setPicName(optionPicture(chosen));
}

void tell(const QString& text)
{
    myMessageBox box(text, 1, QString());
    box.exec();
}

// Anything but a result of 1 from the box counts as no.
bool confirmed(const QString& question)
{
    myMessageBox box(question, 2, QString());
    return box.exec() == 1;
}

// The point is the left end of the text's baseline, so the letters stand above it.
void drawCaption(QPainter& painter, const QPoint& baseline, const QString& text, int size)
{
    painter.setPen(Qt::black);
    painter.setFont(Fonts::languageFont(size));
    painter.drawText(baseline, text);
}

// The text is centred in a band across the 480 pixel width, from y 140 to 165.
void drawNoRecords(QPainter& painter, const QString& text)
{
    const bool chinese = InterfaceLanguage::current() == 1;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(Fonts::languageFont(chinese ? 19 : 17));
    painter.drawText(QRect(0, 140, 480, 25), Qt::AlignCenter, text);
}

} // namespace SettingsPage
