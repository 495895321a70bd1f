// Keys of every kind: the deep-blue keys under white captions, light keys
// under black ones, the charcoal key of an unavailable action, the list
// row, and the check boxes and the input field.
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct KeyLook
{
    QColor top;
    QColor bottom;
    QColor line;
    int highlight; // alpha of the white line under the top edge
    QColor glyph;
};

// One look per key kind, normal and held. The held look keeps the shape
// and darkens clearly, so a finger sees its key answer.
KeyLook keyLook(const QString& kind, bool pressed)
{
    using namespace Palette;
    if (kind == QLatin1String("key-dark")) {
        return pressed ? KeyLook{bluePressedTop, bluePressedBottom, QColor(0x0A, 0x28, 0x40), 30,
                                 Qt::white}
                       : KeyLook{blueTop, blueBottom, QColor(0x12, 0x3E, 0x62), 90, Qt::white};
    }
    if (kind == QLatin1String("key-option")) {
        // An option not chosen: a quieter slate, still dark enough for white.
        return pressed ? KeyLook{QColor(0x3B, 0x55, 0x6C), QColor(0x2F, 0x46, 0x5A),
                                 QColor(0x26, 0x39, 0x4A), 30, Qt::white}
                       : KeyLook{QColor(0x5B, 0x7A, 0x96), QColor(0x46, 0x63, 0x7D),
                                 QColor(0x3B, 0x55, 0x6C), 80, Qt::white};
    }
    if (kind == QLatin1String("key-grey")) {
        // Charcoal: the grey caption of an unavailable action still reads.
        return KeyLook{QColor(0x33, 0x38, 0x3D), QColor(0x20, 0x23, 0x26), QColor(0x17, 0x19, 0x1B),
                       45, off};
    }
    if (kind == QLatin1String("key-row") && pressed) {
        // The held list row carries white texts (row buttons) and black
        // captions (name buttons): a mid blue that reads under both.
        return KeyLook{QColor(80, 122, 162), QColor(78, 120, 160), QColor(0x3B, 0x62, 0x88), 40,
                       Qt::white};
    }
    if (kind == QLatin1String("key-row"))
        return KeyLook{keyTop, QColor(0xEE, 0xF3, 0xF7), keyLine, 255, blue};
    return pressed ? KeyLook{keyPressedTop, keyPressedBottom, QColor(0xA9, 0xBB, 0xCB), 120, blue}
                   : KeyLook{keyTop, keyBottom, keyLine, 255, blue};
}

QRectF keyBody(const QSize& size)
{
    return QRectF(1.0, 0.5, size.width() - 2.0, size.height() - 3.0);
}

qreal keyRadius(const QRectF& body)
{
    return qMin<qreal>(7.0, qMin(body.width(), body.height()) / 3.0);
}

void paintShadow(QPainter& p, const QRectF& body, qreal radius, bool pressed)
{
    p.setPen(Qt::NoPen);
    const int alpha = pressed ? 18 : 30;
    p.setBrush(QColor(0x10, 0x28, 0x40, alpha / 2));
    p.drawRoundedRect(body.translated(0, 2.0), radius, radius);
    p.setBrush(QColor(0x10, 0x28, 0x40, alpha));
    p.drawRoundedRect(body.translated(0, 1.0), radius, radius);
}

void paintBody(QPainter& p, const QRectF& body, const KeyLook& look)
{
    const qreal radius = keyRadius(body);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, look.top);
    g.setColorAt(1, look.bottom);
    p.setBrush(g);
    p.setPen(QPen(look.line, 1.0));
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, look.highlight), 1.0));
    p.drawLine(QPointF(body.left() + radius, body.top() + 1.5),
               QPointF(body.right() - radius, body.top() + 1.5));
}

// The chosen option's mark: a check in a soft badge left of the caption.
void paintCheckMark(QPainter& p, const QRectF& body, const QColor& ink)
{
    const qreal d = qMin<qreal>(24.0, body.height() - 12.0);
    const QRectF badge(body.left() + 12.0, body.center().y() - d / 2.0, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 46));
    p.drawEllipse(badge);
    paintGlyph(p, QStringLiteral("check"), badge.adjusted(3, 3, -3, -3), ink, 2.5);
}

} // namespace

void paintKeyRow(QPainter& p, const Row& row, bool pressed)
{
    const KeyLook look = keyLook(row.kind, pressed);
    const QRectF body = keyBody(row.size);
    paintShadow(p, body, keyRadius(body), pressed);
    paintBody(p, body, look);
    if (row.option("mark") == QLatin1String("check"))
        paintCheckMark(p, body, look.glyph);
    const QString glyph = row.option("glyph");
    if (glyph.isEmpty())
        return;
    const qreal extent = qRound(qMin(body.width(), body.height()) * 0.6);
    QRectF box(body.center() - QPointF(extent / 2.0, extent / 2.0), QSizeF(extent, extent));
    if (glyph == QLatin1String("space")) // the space bar's mark runs wide
        box = QRectF(body.center() - QPointF(extent * 1.3, extent / 4.0),
                     QSizeF(extent * 2.6, extent / 2.0));
    const QString tone = row.option("tone");
    QColor ink = look.glyph;
    if (tone == QLatin1String("off"))
        ink = pressed ? Palette::off.darker(125) : Palette::off;
    else if (tone == QLatin1String("red"))
        ink = Palette::red;
    paintGlyph(p, glyph, box, ink, strokeFor(extent),
               glyph == QLatin1String("space") ? GlyphScale::Fit : GlyphScale::Grid);
    if (row.option("cross") == QLatin1String("red"))
        paintOffStroke(p, box.adjusted(-3, -3, 3, 3), strokeFor(extent));
}

void paintCheckbox(QPainter& p, const Row& row)
{
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(row.size)).adjusted(1.5, 1.0, -1.5, -2.0);
    const bool on = row.option("state") == QLatin1String("on");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x28, 0x40, 26));
    p.drawRoundedRect(box.translated(0, 1.0), 6, 6);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, on ? Palette::blueTop : Palette::keyTop);
    g.setColorAt(1, on ? Palette::blueBottom : QColor(0xEE, 0xF3, 0xF7));
    p.setBrush(g);
    p.setPen(QPen(on ? QColor(0x12, 0x3E, 0x62) : QColor(0xA9, 0xBB, 0xCB), 1.0));
    p.drawRoundedRect(box, 6, 6);
    if (on)
        paintGlyph(p, QStringLiteral("check"), box.adjusted(6, 6, -6, -6), Qt::white, 4.0);
}

void paintField(QPainter& p, const Row& row)
{
    const QRectF r(QPointF(0, 0), QSizeF(row.size));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xF1, 0xF5, 0xF9));
    g.setColorAt(0.18, Qt::white);
    g.setColorAt(1, QColor(0xFA, 0xFC, 0xFD));
    p.fillRect(r, g);
}
