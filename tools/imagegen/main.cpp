// Paints the image pack: every row of the image table (name, width,
// height, kind, options) becomes a PNG of exactly that size, plus a
// "_pressed" twin where the row asks for one.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

struct Row
{
    QString name;
    QSize size;
    QString kind;
    QHash<QString, QString> options;
    bool pressed = false;
};

// The palette of the whole pack.
const QColor kBlue(25, 84, 131);
const QColor kBlueTop(0x2F, 0x70, 0xA3);
const QColor kBlueBottom(0x16, 0x4A, 0x74);
const QColor kBluePressedTop(0x12, 0x3E, 0x62);
const QColor kBluePressedBottom(0x0E, 0x32, 0x50);
const QColor kKeyTop(Qt::white);
const QColor kKeyBottom(0xE5, 0xEC, 0xF2);
const QColor kKeyLine(0xC5, 0xD3, 0xDF);
const QColor kBackTop(0xFA, 0xFC, 0xFD);
const QColor kBackBottom(0xEA, 0xF0, 0xF5);
const QColor kInk(0x1E, 0x2A, 0x35);

QList<Row> readTable(const QString& path, bool* ok)
{
    QList<Row> rows;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 4) {
            std::fprintf(stderr, "imagegen: bad row: %s\n", qPrintable(line));
            *ok = false;
            continue;
        }
        Row row{f[0], QSize(f[1].toInt(), f[2].toInt()), f[3], {}, false};
        for (int i = 4; i < f.size(); ++i) {
            const int eq = f[i].indexOf(QLatin1Char('='));
            if (f[i] == QLatin1String("pressed"))
                row.pressed = true;
            else if (eq > 0)
                row.options.insert(f[i].left(eq), f[i].mid(eq + 1));
        }
        rows.append(row);
    }
    return rows;
}

void paintKey(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom,
              const QColor& line)
{
    const QRectF r = QRectF(QPointF(1.5, 1.0), QSizeF(size) - QSizeF(3.0, 3.5));
    const qreal radius = qMin<qreal>(7.0, qMin(r.width(), r.height()) / 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(r.translated(0, 1.5), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(line, 1));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
}

void paintBackground(QPainter& p, const QSize& size)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, kBackTop);
    g.setColorAt(1, kBackBottom);
    p.fillRect(QRect(QPoint(), size), g);
}

void paintGlyph(QPainter& p, const QRectF& box, const QString& glyph, const QColor& ink)
{
    p.setPen(QPen(ink, qMax<qreal>(1.0, qMin(box.width(), box.height()) / 12.0), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    const qreal s = qMin(box.width(), box.height()) / 2.0;
    if (glyph == QLatin1String("arrow-left") || glyph == QLatin1String("arrow-right")) {
        const qreal d = glyph.endsWith(QLatin1String("left")) ? 1 : -1;
        p.drawPolyline(QPolygonF({c + QPointF(d * s * 0.3, -s * 0.5), c + QPointF(-d * s * 0.3, 0),
                                  c + QPointF(d * s * 0.3, s * 0.5)}));
    } else if (glyph.startsWith(QLatin1String("bars-"))) {
        const int lit = glyph.mid(5).toInt();
        p.setPen(Qt::NoPen);
        const qreal w = box.width() / 5.0;
        for (int i = 0; i < 4; ++i) {
            const qreal h = box.height() * (i + 1) / 4.0 * 0.85;
            p.setBrush(i < lit ? ink : QColor(0xD6, 0xE0, 0xE9));
            p.drawRect(QRectF(box.left() + i * (w + w / 3.0), box.bottom() - h, w, h));
        }
    } else if (glyph == QLatin1String("lock")) {
        p.setBrush(ink);
        p.drawRect(QRectF(box.left(), box.center().y(), box.width(), box.height() / 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(box.left() + 1, box.top(), box.width() - 2, box.height()), 0, 180 * 16);
    } else if (glyph == QLatin1String("check")) {
        p.drawPolyline(QPolygonF({c + QPointF(-s * 0.5, 0), c + QPointF(-s * 0.1, s * 0.4),
                                  c + QPointF(s * 0.6, -s * 0.5)}));
    } else {
        p.drawEllipse(c, s * 0.7, s * 0.7);
        p.drawLine(c + QPointF(0, -s * 0.4), c + QPointF(0, s * 0.1));
        p.drawPoint(c + QPointF(0, s * 0.35));
    }
}

void paintPage(QPainter& p, const QSize& size, const Row& row)
{
    paintBackground(p, size);
    p.setPen(kInk);
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC")});
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(QRect(QPoint(), size).adjusted(20, 20, -20, -20), Qt::AlignTop | Qt::TextWordWrap,
               row.options.value(QStringLiteral("text")));
}

QImage paint(const Row& row, bool pressed)
{
    QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString& kind = row.kind;
    if (kind == QLatin1String("background")) {
        paintBackground(p, row.size);
    } else if (kind == QLatin1String("key-dark")) {
        paintKey(p, row.size, pressed ? kBluePressedTop : kBlueTop,
                 pressed ? kBluePressedBottom : kBlueBottom, kBlueBottom.darker(120));
    } else if (kind == QLatin1String("key-light")) {
        paintKey(p, row.size, pressed ? kKeyBottom.darker(112) : kKeyTop,
                 pressed ? kKeyBottom.darker(125) : kKeyBottom, kKeyLine);
    } else if (kind == QLatin1String("key-grey")) {
        paintKey(p, row.size, QColor(0x4A, 0x4F, 0x55), QColor(0x2B, 0x2F, 0x33), QColor(0x22, 0x25, 0x28));
    } else if (kind == QLatin1String("icon")) {
        paintGlyph(p, QRectF(QPointF(), QSizeF(row.size)).adjusted(1, 1, -1, -1),
                   row.options.value(QStringLiteral("glyph")), pressed ? Qt::white : kBlue);
    } else if (kind == QLatin1String("page")) {
        paintPage(p, row.size, row);
    }
    return image;
}

bool writeImage(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: analyzer_imagegen TABLE OUTDIR\n");
        return 2;
    }
    bool ok = true;
    const QList<Row> rows = readTable(QString::fromLocal8Bit(argv[1]), &ok);
    const QString out = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/images_43/");
    for (const Row& row : rows) {
        ok = writeImage(paint(row, false), out + row.name + QStringLiteral(".png")) && ok;
        if (row.pressed)
            ok = writeImage(paint(row, true), out + row.name + QStringLiteral("_pressed.png")) && ok;
    }
    return ok ? 0 : 1;
}
