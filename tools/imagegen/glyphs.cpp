// The pictograms: line drawings on a 24-unit grid, scaled into their box
// and stroked with one pen, so every icon of the pack shares one weight.
#include "painting.h"

#include <QFont>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

// Both paths use the 24-unit grid with y growing downwards. paintGlyph() draws the line first and
// the solid over it.
struct Shape
{
    QPainterPath line;  // stroked
    QPainterPath solid; // filled
};

QRectF circle(qreal cx, qreal cy, qreal r)
{
    return QRectF(cx - r, cy - r, 2 * r, 2 * r);
}

QPainterPath disk(qreal cx, qreal cy, qreal r)
{
    QPainterPath path;
    path.addEllipse(circle(cx, cy, r));
    return path;
}

// Starts a subpath of its own, so nothing joins it to what the path held before. The list must
// hold at least one point, since the first is read unchecked.
void addPolyline(QPainterPath& path, std::initializer_list<QPointF> points, bool closed = false)
{
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    if (closed)
        path.closeSubpath();
}

// Angles are in degrees, counterclockwise from three o'clock; a negative span runs clockwise. The
// move to the arc's start matters, because arcTo() alone would draw a line there from the current
// position.
void addArc(QPainterPath& path, const QRectF& rect, qreal startDeg, qreal spanDeg)
{
    path.arcMoveTo(rect, startDeg);
    path.arcTo(rect, startDeg, spanDeg);
}

// Two short wings behind `tip`, for a line that arrives in `direction`.
void addArrowHead(QPainterPath& path, const QPointF& tip, QPointF direction, qreal size)
{
    // The direction may have any length except zero, which would divide by zero here. For tip (10,
    // 10), direction (1, 0) and size 2, the wings start at (8, 11.6) and (8, 8.4) and meet at the
    // tip.
    const qreal len = std::hypot(direction.x(), direction.y());
    direction /= len;
    const QPointF normal(-direction.y(), direction.x());
    const QPointF back = tip - direction * size;
    addPolyline(path, {back + normal * size * 0.8, tip, back - normal * size * 0.8});
}

Shape search()
{
    Shape s;
    s.line.addEllipse(circle(10.2, 10.2, 6.6));
    // The handle starts about 6.9 units from the lens centre, just outside the 6.6 radius, so the
    // two strokes meet without the handle entering the lens.
    addPolyline(s.line, {{15.1, 15.1}, {20.8, 20.8}});
    return s;
}

Shape gear()
{
    Shape s;
    const qreal outer = 10.0, root = 7.4;
    QPolygonF teeth;
    // Each tooth adds four corners around its middle angle: 30 degrees wide at the root and 17 at
    // the tip. Tooth 0 ends at 15 degrees and tooth 1 begins at 30, which leaves a 15 degree
    // valley. The sine is subtracted because y grows downwards.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 45.0;
        const qreal profile[4][2] = {{root, -15.0}, {outer, -8.5}, {outer, 8.5}, {root, 15.0}};
        for (const auto& [r, d] : profile)
            teeth << QPointF(12 + r * qCos(qDegreesToRadians(a + d)),
                             12 - r * qSin(qDegreesToRadians(a + d)));
    }
    s.line.addPolygon(teeth);
    // addPolygon() leaves the outline open; this joins the last tooth to the first.
    s.line.closeSubpath();
    s.line.addEllipse(circle(12, 12, 3.3));
    return s;
}

Shape help()
{
    Shape s;
    s.line.addEllipse(circle(12, 12, 10));
    s.line.moveTo(9.1, 9.6);
    s.line.cubicTo(9.1, 6.0, 14.9, 6.0, 14.9, 9.4);
    s.line.cubicTo(14.9, 11.6, 12.0, 11.8, 12.0, 14.2);
    // The point is filled rather than stroked, so its size follows the grid and not the pen width.
    s.solid.addEllipse(circle(12, 17.6, 1.5));
    return s;
}

Shape flask()
{
    Shape s;
    addPolyline(s.line, {{8.6, 2.6}, {15.4, 2.6}});
    s.line.moveTo(10, 2.6);
    s.line.lineTo(10, 9.4);
    s.line.lineTo(4.3, 19.0);
    s.line.quadTo(3.5, 21.2, 5.8, 21.2);
    s.line.lineTo(18.2, 21.2);
    s.line.quadTo(20.5, 21.2, 19.7, 19.0);
    s.line.lineTo(14, 9.4);
    s.line.lineTo(14, 2.6);
    addPolyline(s.line, {{8.7, 16.4}, {11.1, 18.6}, {15.5, 13.8}});
    return s;
}

Shape power()
{
    Shape s;
    // The arc runs from 122 to 418 degrees, which is 58, leaving a 64 degree gap centred on the
    // top for the upright bar.
    addArc(s.line, circle(12, 13, 8.6), 122, 296);
    addPolyline(s.line, {{12, 2.4}, {12, 11.6}});
    return s;
}

Shape switchUser()
{
    Shape s;
    s.line.addEllipse(circle(9.2, 8.0, 3.9));
    s.line.moveTo(2.2, 21.0);
    s.line.cubicTo(2.2, 14.6, 16.2, 14.6, 16.2, 21.0);
    addArc(s.line, circle(18.2, 9.6, 4.2), 100, -220);
    // The tip lies on the start of the arc, at 100 degrees, and the direction runs against the way
    // the arc was drawn, so the head points out of its open end.
    addArrowHead(s.line, QPointF(17.5, 5.45), QPointF(-1.0, 0.25), 2.2);
    return s;
}

Shape chevron(bool left)
{
    Shape s;
    // The sign mirrors the shape about x = 12: left runs 15.6, 8.4, 15.6 and right runs 8.4, 15.6,
    // 8.4.
    const qreal d = left ? 1.0 : -1.0;
    addPolyline(s.line, {{12 + 3.6 * d, 4.8}, {12 - 3.6 * d, 12}, {12 + 3.6 * d, 19.2}});
    return s;
}

Shape backspace()
{
    Shape s;
    addPolyline(s.line, {{8.6, 5}, {21.4, 5}, {21.4, 19}, {8.6, 19}, {2.4, 12}}, true);
    addPolyline(s.line, {{11.8, 9.0}, {17.4, 15.0}});
    addPolyline(s.line, {{17.4, 9.0}, {11.8, 15.0}});
    return s;
}

Shape dot()
{
    Shape s;
    s.solid.addEllipse(circle(12, 13.5, 3.4));
    return s;
}

// The first point is not repeated at the end, so whoever strokes this outline must close the
// subpath.
QPolygonF shiftArrow()
{
    return QPolygonF({{12, 2.6},
                      {20.6, 11.6},
                      {15.8, 11.6},
                      {15.8, 18.6},
                      {8.2, 18.6},
                      {8.2, 11.6},
                      {3.4, 11.6}});
}

Shape shift(bool on)
{
    Shape s;
    // The filled arrow is stroked as well, so it has the same outer edge as the hollow one. The
    // bar below extends the bounds from y 18.6 to 22.4: on the grid both arrows have the same
    // size, but fitted into a square box this one would come out smaller.
    if (on) {
        s.solid.addPolygon(shiftArrow());
        s.line.addPolygon(shiftArrow());
        s.line.closeSubpath();
        addPolyline(s.line, {{8.2, 22.4}, {15.8, 22.4}});
    } else {
        s.line.addPolygon(shiftArrow());
        s.line.closeSubpath();
    }
    return s;
}

Shape space()
{
    Shape s;
    addPolyline(s.line, {{1.5, 12.5}, {1.5, 17.5}, {22.5, 17.5}, {22.5, 12.5}});
    return s;
}

Shape wifi()
{
    Shape s;
    // Each arc is the upper quarter of a circle, from 45 to 135 degrees, and all share the dot's
    // centre.
    for (qreal r : {4.4, 8.8, 13.2})
        addArc(s.line, circle(12, 19.6, r), 45, 90);
    s.solid.addEllipse(circle(12, 19.6, 1.8));
    return s;
}

Shape threeG()
{
    Shape s;
    s.line.addRoundedRect(QRectF(2.2, 5.0, 19.6, 14.0), 2.5, 2.5);
    QFont font(PageFonts::latin());
    font.setPixelSize(10);
    font.setBold(true);
    // The text becomes a path, so it scales with the rest of the drawing. It is laid out at the
    // origin and then moved by the centre of its real bounds, which centres it whatever the font's
    // metrics are.
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("3G"));
    const QRectF b = text.boundingRect();
    s.solid.addPath(text.translated(12 - b.center().x(), 12 - b.center().y()));
    return s;
}

Shape link()
{
    Shape s;
    s.line.addRoundedRect(QRectF(2.2, 4.2, 8.6, 7.0), 1.2, 1.2);
    s.line.addRoundedRect(QRectF(13.2, 12.8, 8.6, 7.0), 1.2, 1.2);
    // The connector leaves the middle of the first box's right edge, 2.2 + 8.6 = 10.8, and enters
    // the middle of the second box's top, 13.2 + 4.3 = 17.5.
    addPolyline(s.line, {{10.8, 7.7}, {17.5, 7.7}, {17.5, 12.8}});
    return s;
}

Shape cloud()
{
    Shape s;
    QPainterPath base;
    base.addRect(QRectF(7.4, 12.8, 10.0, 6.0));
    // The union leaves one outer contour; separate ellipses would show their inner arcs when
    // stroked. The outer disks and the rectangle all reach down to y 18.8, which gives the cloud
    // its flat base.
    s.line = disk(7.4, 14.6, 4.2)
                 .united(disk(12.6, 10.6, 5.6))
                 .united(disk(17.4, 14.2, 4.6))
                 .united(base);
    return s;
}

Shape cellular()
{
    Shape s;
    addPolyline(s.line, {{8.4, 21.6}, {12, 11.8}, {15.6, 21.6}});
    addPolyline(s.line, {{9.7, 18.2}, {14.3, 18.2}});
    s.solid.addEllipse(circle(12, 8.6, 1.9));
    // The spans 140 to 220 and -40 to 40 degrees open to the left and the right of the mast's
    // head.
    for (qreal r : {4.6, 8.4}) {
        addArc(s.line, circle(12, 8.6, r), 140, 80);
        addArc(s.line, circle(12, 8.6, r), -40, 80);
    }
    return s;
}

Shape update()
{
    Shape s;
    // The arc covers 40 to 330 degrees and leaves 70 open. The arrow sits at the 40 degree end,
    // and (sin, cos) is the clockwise tangent in y-down coordinates, so it points into the gap.
    addArc(s.line, circle(12, 12, 7.6), 40, 290);
    const qreal a = qDegreesToRadians(40.0);
    addArrowHead(s.line, QPointF(12 + 7.6 * qCos(a), 12 - 7.6 * qSin(a)), QPointF(qSin(a), qCos(a)),
                 3.0);
    return s;
}

Shape check()
{
    Shape s;
    addPolyline(s.line, {{4.6, 12.6}, {9.8, 17.8}, {19.6, 6.8}});
    return s;
}

Shape disc()
{
    Shape s;
    s.line.addEllipse(circle(12, 12, 10.2));
    s.line.addEllipse(circle(12, 12, 2.6));
    for (int i = 0; i < 8; ++i) {
        // The 22.5 degree offset keeps the holes off the horizontal and vertical axes.
        const qreal a = qDegreesToRadians(i * 45.0 + 22.5);
        s.solid.addEllipse(circle(12 + 6.7 * qCos(a), 12 - 6.7 * qSin(a), 1.3));
    }
    return s;
}

Shape pipette()
{
    Shape s;
    addPolyline(s.line, {{15.6, 4.6}, {19.4, 8.4}, {8.6, 19.2}, {4.8, 15.4}}, true);
    addPolyline(s.line, {{17.5, 2.5}, {21.5, 6.5}});
    addPolyline(s.line, {{6.7, 17.3}, {3.0, 21.0}});
    return s;
}

Shape report()
{
    Shape s;
    addPolyline(s.line,
                {{14.6, 2.6}, {5.0, 2.6}, {5.0, 21.4}, {19.0, 21.4}, {19.0, 7.0}, {14.6, 2.6}},
                true);
    addPolyline(s.line, {{14.6, 2.6}, {14.6, 7.0}, {19.0, 7.0}});
    for (qreal y : {11.0, 14.5, 18.0})
        addPolyline(s.line, {{8.2, y}, {15.8, y}});
    return s;
}

// The instrument with its drawer out and a disc lying on the tray.
Shape drawer()
{
    Shape s;
    s.line.addRoundedRect(QRectF(2.4, 2.6, 19.2, 9.4), 1.8, 1.8);
    addPolyline(s.line, {{14.6, 7.3}, {18.4, 7.3}});
    addPolyline(s.line, {{4.4, 13.4}, {4.4, 20.6}, {19.6, 20.6}, {19.6, 13.4}});
    s.line.addEllipse(QRectF(7.0, 15.2, 10.0, 3.0));
    return s;
}

// The table holds functions, not finished shapes, so a drawing is built only when asked for; the
// 3G one needs a font. Shapes that take an argument are wrapped in lambdas. A new pictogram needs
// an entry here to be found by name.
const QHash<QString, std::function<Shape()>>& shapes()
{
    static const QHash<QString, std::function<Shape()>> table = {
        {QStringLiteral("search"), search},
        {QStringLiteral("gear"), gear},
        {QStringLiteral("help"), help},
        {QStringLiteral("flask"), flask},
        {QStringLiteral("power"), power},
        {QStringLiteral("switch-user"), switchUser},
        {QStringLiteral("chevron-left"), [] { return chevron(true); }},
        {QStringLiteral("chevron-right"), [] { return chevron(false); }},
        {QStringLiteral("backspace"), backspace},
        {QStringLiteral("dot"), dot},
        {QStringLiteral("shift"), [] { return shift(false); }},
        {QStringLiteral("shift-on"), [] { return shift(true); }},
        {QStringLiteral("space"), space},
        {QStringLiteral("wifi"), wifi},
        {QStringLiteral("3g"), threeG},
        {QStringLiteral("link"), link},
        {QStringLiteral("cloud"), cloud},
        {QStringLiteral("cellular"), cellular},
        {QStringLiteral("update"), update},
        {QStringLiteral("check"), check},
        {QStringLiteral("disc"), disc},
        {QStringLiteral("pipette"), pipette},
        {QStringLiteral("report"), report},
        {QStringLiteral("drawer"), drawer},
    };
    return table;
}

// Signal bars of four strengths: the lit bars in the ink, the rest quiet.
void paintBars(QPainter& p, const QRectF& box, int lit, const QColor& ink, const QColor& unlit)
{
    // Four bars and three gaps of 0.45 bar widths make 5.35 widths. A box 53.5 wide gives bars of
    // 10, starting at 0, 14.5, 29 and 43.5, so the last ends exactly at the right edge.
    const qreal w = box.width() / (4 + 3 * 0.45);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // The bars grow by quarters of the box height and stand on its bottom edge.
        const qreal h = box.height() * (i + 1) / 4.0;
        p.setBrush(i < lit ? ink : unlit);
        p.drawRoundedRect(QRectF(box.left() + i * w * 1.45, box.bottom() - h, w, h), 1.2, 1.2);
    }
}

// The lock over the bars of a secured network: too small for the grid.
void paintLock(QPainter& p, const QRectF& box, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(
        QRectF(box.left(), box.top() + box.height() * 0.42, box.width(), box.height() * 0.58), 1.0,
        1.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.3));
    // The shackle is a half circle, given in sixteenths of a degree, with its top lowered by half
    // the 1.3 pen so the stroke stays in the box. The two short legs carry it from 0.35 to 0.45 of
    // the height, past the body's top at 0.42, so no gap shows.
    const qreal w = box.width() * 0.6;
    p.drawArc(QRectF(box.center().x() - w / 2, box.top() + 0.65, w, box.height() * 0.7), 0,
              180 * 16);
    p.drawLine(QPointF(box.center().x() - w / 2, box.top() + box.height() * 0.35),
               QPointF(box.center().x() - w / 2, box.top() + box.height() * 0.45));
    p.drawLine(QPointF(box.center().x() + w / 2, box.top() + box.height() * 0.35),
               QPointF(box.center().x() + w / 2, box.top() + box.height() * 0.45));
}

// The order decides: a held icon is white whatever its options say, and an explicit white ink wins
// over the "off" tone.
QColor iconInk(const Row& row, bool pressed)
{
    if (pressed)
        return Qt::white;
    const QString ink = row.option("ink");
    if (ink == QLatin1String("white"))
        return Qt::white;
    if (row.option("tone") == QLatin1String("off"))
        return Palette::off;
    return Palette::blue;
}

} // namespace

qreal strokeFor(qreal extent)
{
    if (extent >= 24)
        return 3.0;
    return extent >= 16 ? 2.0 : 1.5;
}

void paintGlyph(QPainter& p, const QString& glyph, const QRectF& box, const QColor& ink,
                qreal stroke, GlyphScale scale)
{
    const auto make = shapes().constFind(glyph);
    // An unknown name ends the program, so a misspelt glyph cannot leave an empty picture behind.
    if (make == shapes().constEnd())
        qFatal("imagegen: no pictogram %s", qPrintable(glyph));
    const Shape shape = (*make)();
    // On the grid every pictogram keeps its drawn size; fitted, the drawing
    // itself fills the box (the small icons need every pixel).
    QRectF from(0, 0, 24, 24);
    QRectF to = box;
    if (scale == GlyphScale::Fit) {
        // These bounds leave out the pen width, so the box gives up half a stroke on each side.
        // The smaller ratio keeps the proportions, and the result is centred. The 21 by 5 space
        // mark in a 47 by 15 box with stroke 3 has 44 by 12 to fill: the factor is 44 / 21, and it
        // comes out 44 by about 10.5.
        from = shape.line.boundingRect().united(shape.solid.boundingRect());
        to = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
        const qreal k = qMin(to.width() / from.width(), to.height() / from.height());
        to = QRectF(to.center() - QPointF(from.width(), from.height()) * k / 2, from.size() * k);
    }
    // The steps apply to a point in reverse: corner to the origin, scale, then move to the target.
    // On the grid each axis has its own factor, so only a square box keeps the proportions. The
    // paths are mapped instead of the painter, so the stroke is not scaled.
    QTransform t;
    t.translate(to.left(), to.top());
    t.scale(to.width() / from.width(), to.height() / from.height());
    t.translate(-from.left(), -from.top());
    p.save();
    p.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t.map(shape.line));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(t.map(shape.solid));
    p.restore();
}

void paintOffStroke(QPainter& p, const QRectF& box, qreal stroke)
{
    p.save();
    p.setPen(QPen(Palette::red, stroke, Qt::SolidLine, Qt::RoundCap));
    // The ends are drawn in by one stroke width so that the round caps stay inside the box.
    p.drawLine(QPointF(box.left() + stroke, box.bottom() - stroke),
               QPointF(box.right() - stroke, box.top() + stroke));
    p.restore();
}

void paintIcon(QPainter& p, const Row& row, bool pressed)
{
    const QRectF full = QRectF(QPointF(0, 0), QSizeF(row.size)).adjusted(1, 1, -1, -1);
    const QString glyph = row.option("glyph");
    const QColor ink = iconInk(row, pressed);
    // "bars-3" lights three bars; a suffix that is not a number reads as 0 and lights none. Bars
    // and lock are painted directly and return before the table lookup, which has no entry for
    // them.
    if (glyph.startsWith(QLatin1String("bars-"))) {
        paintBars(p, full, glyph.mid(5).toInt(), ink,
                  pressed ? QColor(255, 255, 255, 90) : Palette::track);
        return;
    }
    if (glyph == QLatin1String("lock")) {
        paintLock(p, QRectF(QPointF(0, 0), QSizeF(row.size)), ink);
        return;
    }
    const qreal stroke = strokeFor(qMin(full.width(), full.height()));
    paintGlyph(p, glyph, full, ink, stroke, GlyphScale::Fit);
    if (row.option("tone") == QLatin1String("off")) {
        // The stroke crosses a centred square on the shorter side, so it stays at 45 degrees on a
        // wide icon. A 60 by 40 row leaves 58 by 38, and the square runs from x 11 to 49. It is
        // painted last, to lie over the glyph.
        const qreal extent = qMin(full.width(), full.height());
        paintOffStroke(
            p, QRectF(full.center() - QPointF(extent / 2, extent / 2), QSizeF(extent, extent)),
            stroke);
    }
}
