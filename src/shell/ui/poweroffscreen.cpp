/*
 * Covers the whole screen with one label and then ends the device's work behind it. The label is
 * painted first and at once, and the closing steps follow: settling, a short pause, and the wait
 * for the power to be cut.
 */
#include "poweroffscreen.h"

#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "platform/powersupply.h"
#include "shell/powerdown.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPalette>

namespace {

constexpr int kShowMs = 100;

} // namespace

void showPowerOffScreen()
{
    // The label has no parent and nothing here deletes it, so it outlives this call.
    auto* screen = new QLabel;
    screen->setObjectName(QStringLiteral("PowerOffScreen"));
    screen->setWindowFlags(Qt::FramelessWindowHint);
    screen->setGeometry(0, 0, 480, 272);
    screen->setPixmap(QPixmap(QStringLiteral(":/images_43/shutdown.png")));
    auto* text = new QLabel(QCoreApplication::translate("PowerOff", "请关闭电源"), screen);
    text->setGeometry(0, 121, 480, 30);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(
        Fonts::languageFont(InterfaceLanguage::current() == InterfaceLanguage::CH ? 19 : 17));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1E, 0x2A, 0x35));
    text->setPalette(palette);
    screen->show();
    screen->raise();
    // Paints before returning; show() alone leaves the painting to the event loop.
    screen->repaint();
}

void powerOffDevice()
{
    qDebug() << "Analyzer close";
    showPowerOffScreen();
    PowerDown::settle();
    Clock::sleep(kShowMs);
    QCoreApplication::processEvents();
    PowerSupply::awaitPowerCut();
}
