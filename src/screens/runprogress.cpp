/*
 * Draws a caption, a countdown and a ring onto the caller's painter. The ring is two pictures
 * drawn on the same spot, each cut to the part of the circle that the other leaves free.
 */
#include "runprogress.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"

#include <QImage>
#include <QPainter>

QString RunProgress::countdownText(int remaining)
{
    return QStringLiteral("%1:%2")
        .arg(remaining / 60, 2, 10, QLatin1Char('0'))
        .arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

void RunProgress::paint(QPainter& painter, int remaining, double ratio,
                        const QImage& elapsedPicture, const QImage& remainingPicture)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    painter.setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
    painter.drawText(QRect(0, 205, 480, 25), Qt::AlignCenter, tr("检测中"));
    painter.setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_COUNTDOWN));
    painter.drawText(QRect(0, 155, 480, 35), Qt::AlignCenter, countdownText(remaining));

    // Pie angles are in sixteenths of a degree: 1440 is 12 o'clock, and a positive span runs
    // anticlockwise. Source mode writes the transparency itself, where normal blending would
    // change nothing.
    const auto erase = [](QImage& image, int span) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(Qt::transparent));
        p.drawPie(image.rect(), 1440, span);
    };
    QImage elapsed = elapsedPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage remainingArc = remainingPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // At ratio 0.25 this clears 270 degrees anticlockwise and keeps the quarter from 12 to 3
    // o'clock; the next call clears just that quarter.
    erase(elapsed, int((360 - 360 * ratio) * 16));
    erase(remainingArc, int(-360 * ratio * 16));
    painter.drawImage(142, 76, elapsed);
    painter.drawImage(142, 76, remainingArc);
}
