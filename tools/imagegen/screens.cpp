// Whole-screen pictures: the quiet backgrounds, the splash with its neutral
// wordmark, the two-bar progress picture and the two halves of the run ring.
#include "painting.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// The gradient varies only from top to bottom, so one colour spans each row. fillRect takes the
// gradient as an argument, so the painter's own pen and brush stay as they were.
void fillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Faint rings of a reagent disc, the one ornament of the pack.
void paintDiscRings(QPainter& p, const QPointF& centre, qreal from, qreal to, const QColor& ink)
{
    // Pen and brush change below; save and restore keep them from leaking into what the caller
    // paints next.
    p.save();
    p.setBrush(Qt::NoBrush);
    int i = 0;
    // Radii grow by 26 pixels while they stay within `to`, and even rings get the thicker pen.
    // From 70 to 260 that gives eight rings, the last at 252.
    for (qreal r = from; r <= to; r += 26, ++i) {
        p.setPen(QPen(ink, i % 2 ? 1.0 : 2.0));
        p.drawEllipse(centre, r, r);
    }
    p.restore();
}

QFont pageFont(const QString& family, int pixelSize, QFont::Weight weight)
{
    QFont f(family);
    // Sized in pixels, not points, so the text keeps its proportion to the fixed pixel layout
    // whatever the resolution of the paint device.
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

void paintShutdownMark(QPainter& p, const QSize& size)
{
    const QPointF c(size.width() / 2.0, 76);
    // The white fades to fully transparent exactly at the ellipse's radius of 54, so the halo
    // shows no edge against the background.
    QRadialGradient halo(c, 54);
    halo.setColorAt(0, QColor(255, 255, 255, 230));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 54, 54);
    paintGlyph(p, QStringLiteral("power"), QRectF(c - QPointF(28, 28), QSizeF(56, 56)),
               QColor(0x4A, 0x6E, 0x8E), 4.0);
}

// The status band under the splash and under each progress half: black
// status texts are drawn centred on it.
void paintStatusBand(QPainter& p, const QRectF& r)
{
    fillVertical(p, r, QColor(0xF4, 0xF7, 0xFA), QColor(0xE4, 0xEB, 0xF1));
    p.setPen(QPen(Palette::keyLine, 1.0));
    // The half-pixel offset centres the one-pixel pen on the top row of the band; on the whole
    // coordinate it would straddle two rows.
    p.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
}

struct Wordmark
{
    QString title;
    QString titleFamily;
    QString subtitle;
};

Wordmark wordmark(const QString& lang)
{
    if (lang == QLatin1String("zh"))
        return {QStringLiteral("兽用生化分析仪"), PageFonts::chinese(),
                QStringLiteral("VETERINARY CHEMISTRY ANALYZER")};
    if (lang == QLatin1String("en"))
        return {QStringLiteral("Veterinary Analyzer"), PageFonts::latin(),
                QStringLiteral("POINT-OF-CARE BLOOD CHEMISTRY")};
    // Any other language, including an unset option, gets the Latin title alone; the empty
    // subtitle also changes the layout in paintWordmark.
    return {QStringLiteral("Veterinary Analyzer"), PageFonts::latin(), QString()};
}

void paintWordmark(QPainter& p, const QSize& size, const Wordmark& mark)
{
    const QFont title = pageFont(mark.titleFamily, 27, QFont::Medium);
    QFont sub = pageFont(PageFonts::latin(), 10, QFont::Medium);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    // Measured with the font it is drawn in, so logo, gap and title can be centred as one group.
    // With a width of 480 and a title of 240, the group is 300 wide, the logo starts at 90 and the
    // title at 150.
    const qreal titleWidth = QFontMetricsF(title).horizontalAdvance(mark.title);
    const qreal logo = 46, gap = 14;
    const qreal left = (size.width() - (logo + gap + titleWidth)) / 2.0;
    // Without a subtitle the logo and title sit 8 pixels lower, taking up part of the space it
    // leaves.
    const qreal top = mark.subtitle.isEmpty() ? 46 : 38;
    paintGlyph(p, QStringLiteral("disc"), QRectF(left, top, logo, logo), Qt::white, 3.0);
    p.setPen(Qt::white);
    p.setFont(title);
    p.drawText(QRectF(left + logo + gap, top, titleWidth + 4, logo),
               Qt::AlignLeft | Qt::AlignVCenter, mark.title);
    if (mark.subtitle.isEmpty())
        return;
    p.setPen(QColor(0xBF, 0xD3, 0xE6));
    p.setFont(sub);
    p.drawText(QRectF(0, top + logo + 8, size.width(), 16), Qt::AlignHCenter | Qt::AlignTop,
               mark.subtitle);
}

} // namespace

void paintBackground(QPainter& p, const Row& row)
{
    const QRectF r(QPointF(0, 0), QSizeF(row.size));
    const QString variant = row.option("variant");
    if (variant == QLatin1String("keyboard")) {
        fillVertical(p, r, QColor(0xE6, 0xEC, 0xF2), QColor(0xD3, 0xDE, 0xE8));
        return;
    }
    fillVertical(p, r, Palette::backTop, Palette::backBottom);
    // The ring centre lies below the bottom edge, so only arcs rise into the picture. A variant
    // not named here keeps the plain gradient.
    if (variant == QLatin1String("quiet"))
        paintDiscRings(p, QPointF(r.width() - 40, r.height() + 30), 70, 260,
                       QColor(0x19, 0x54, 0x83, 10));
    else if (variant == QLatin1String("shutdown"))
        paintShutdownMark(p, row.size);
}

void paintSplash(QPainter& p, const Row& row)
{
    const QRectF r(QPointF(0, 0), QSizeF(row.size));
    const QRectF brand(0, 0, r.width(), 228);
    QLinearGradient g(brand.topLeft(), brand.bottomLeft());
    g.setColorAt(0, QColor(0x2A, 0x6A, 0x9C));
    g.setColorAt(1, QColor(0x12, 0x3F, 0x64));
    p.fillRect(brand, g);
    paintDiscRings(p, QPointF(r.width() - 30, 200), 60, 240, QColor(255, 255, 255, 14));
    paintWordmark(p, row.size, wordmark(row.option("lang")));
    // Must come after the rings: centred at y 200 with radii from 60 up, they all reach below 228,
    // and this band paints over that part.
    paintStatusBand(p, QRectF(0, 228, r.width(), r.height() - 228));
}

void paintProgress(QPainter& p, const Row& row)
{
    // Two halves of identical layout are stacked, the empty bar above and the filled one below. At
    // a height of 88 the bars start at y 37 and 81, each ending 2 pixels above the bottom of its
    // half.
    const qreal half = row.size.height() / 2.0;
    const qreal w = row.size.width();
    for (int filled = 0; filled < 2; ++filled) {
        const QRectF band(0, filled * half, w, half);
        paintStatusBand(p, band);
        const QRectF bar(16, band.top() + half - 7, w - 32, 5);
        // paintStatusBand leaves its line pen set, which would outline the bar.
        p.setPen(Qt::NoPen);
        if (filled) {
            QLinearGradient g(bar.topLeft(), bar.bottomLeft());
            g.setColorAt(0, Palette::blueTop);
            g.setColorAt(1, Palette::blueBottom);
            p.setBrush(g);
        } else {
            p.setBrush(Palette::track);
        }
        p.drawRoundedRect(bar, 2.5, 2.5);
    }
}

void paintRing(QPainter& p, const Row& row)
{
    const QPointF c(row.size.width() / 2.0, row.size.height() / 2.0);
    // The pen straddles the path, so half its width comes off: a radius of 79 makes the ring cover
    // 72 to 86 pixels from the centre.
    const qreal width = 14, radius = 86 - width / 2;
    QPen pen(Palette::track, width, Qt::SolidLine, Qt::FlatCap);
    if (row.option("part") == QLatin1String("elapsed")) {
        // The sweep starts at twelve o'clock, and its first and last colours match so that no seam
        // shows there; the middle colour falls at the bottom.
        QConicalGradient g(c, 90);
        g.setColorAt(0, Palette::blueTop);
        g.setColorAt(0.5, Palette::blue);
        g.setColorAt(1, Palette::blueTop);
        pen.setBrush(g);
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius, radius);
}
