#include "thermalraster.h"

#include "widgets/fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace ThermalRaster {

namespace {

constexpr int kLineDots = 24;
constexpr int kGlyphPixels = 20;

} // namespace

PrinterCtl::Raster paint(const QString& text, int magnification)
{
    QFont font = Fonts::font(Fonts::languageFamily(), kGlyphPixels);
    font.setPixelSize(kGlyphPixels);
    const QFontMetrics metrics(font);
    const int scale = qMax(1, magnification);
    const int width = qMax(1, metrics.horizontalAdvance(text) * scale);
    QImage image(width, kLineDots, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, 1.0);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width / scale, kLineDots), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();

    PrinterCtl::Raster raster;
    raster.width = width;
    raster.height = kLineDots;
    const int rowBytes = (width + 7) / 8;
    raster.rows = QByteArray(rowBytes * kLineDots, '\0');
    for (int y = 0; y < kLineDots; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] < 128)
                raster.rows[y * rowBytes + x / 8] =
                    char(raster.rows.at(y * rowBytes + x / 8) | (0x80 >> (x % 8)));
        }
    }
    return raster;
}

} // namespace ThermalRaster
