#pragma once

// The painters of the image pack. Each one paints a whole picture of the
// row's size; `pressed` asks for the held look of a button.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

struct Row
{
    QString name;
    QSize size;
    QString kind;
    QHash<QString, QString> options;
    bool pressed = false;

    QString option(const char* key) const { return options.value(QLatin1String(key)); }
};

namespace Palette {
const QColor blue(25, 84, 131);
const QColor blueTop(0x2F, 0x70, 0xA3);
const QColor blueBottom(0x16, 0x4A, 0x74);
const QColor bluePressedTop(0x12, 0x3E, 0x62);
const QColor bluePressedBottom(0x0E, 0x32, 0x50);
const QColor keyTop(Qt::white);
const QColor keyBottom(0xE5, 0xEC, 0xF2);
const QColor keyLine(0xC5, 0xD3, 0xDF);
const QColor keyPressedTop(0xD3, 0xDE, 0xE8);
const QColor keyPressedBottom(0xC2, 0xD0, 0xDC);
const QColor backTop(0xFA, 0xFC, 0xFD);
const QColor backBottom(0xEA, 0xF0, 0xF5);
const QColor ink(0x1E, 0x2A, 0x35);
const QColor label(96, 93, 92);
const QColor track(0xD6, 0xE0, 0xE9);
const QColor off(0x9A, 0xA6, 0xB2);
const QColor green(0x2E, 0x8B, 0x57);
const QColor amber(0xE0, 0xA1, 0x00);
const QColor red(0xC6, 0x28, 0x28);
} // namespace Palette

// Font families of the pictures that carry text.
namespace PageFonts {
inline QString latin()
{
    return QStringLiteral("Noto Sans");
}
inline QString chinese()
{
    return QStringLiteral("Noto Sans CJK SC");
}
} // namespace PageFonts

// Keys, tiles, check boxes and fields (keys.cpp).
void paintKeyRow(QPainter& p, const Row& row, bool pressed);
void paintCheckbox(QPainter& p, const Row& row);
void paintField(QPainter& p, const Row& row);

// Line pictograms in one stroke (glyphs.cpp): drawn on a 24-unit grid
// scaled to `box`, or fitted so the drawing itself fills `box`; `stroke`
// is in pixels.
enum class GlyphScale
{
    Grid,
    Fit
};
void paintGlyph(QPainter& p, const QString& glyph, const QRectF& box, const QColor& ink,
                qreal stroke, GlyphScale scale = GlyphScale::Grid);
void paintIcon(QPainter& p, const Row& row, bool pressed);
// The red stroke across an icon that shows a state is off.
void paintOffStroke(QPainter& p, const QRectF& box, qreal stroke);
// The pictogram stroke for a glyph of `extent` pixels.
qreal strokeFor(qreal extent);

// Whole screens: backgrounds, splash, progress bar, run ring (screens.cpp).
void paintBackground(QPainter& p, const Row& row);
void paintSplash(QPainter& p, const Row& row);
void paintProgress(QPainter& p, const Row& row);
void paintRing(QPainter& p, const Row& row);

// Full-screen step pages and long text pages (pages.cpp).
void paintStepPage(QPainter& p, const Row& row);
void paintTextPage(QPainter& p, const Row& row);
