// Paints the image pack: every row of the image table (name, width,
// height, kind, options) becomes a PNG of exactly that size, plus a
// "_pressed" twin where the row asks for one; a long page becomes strips
// of STRIP_ROWS rows.
#include "painting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Makes one Row from each table line; blank lines and lines opening with # are skipped. A line
// with fewer than four fields is reported and clears *ok, but reading goes on, so the good rows
// are still painted and only the exit status tells of the bad one. If the file cannot be opened,
// *ok is false and the list is empty.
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
        // toInt() gives 0 for text that is no number; paintImage() later refuses such an empty
        // size and reports the row.
        Row row{f[0], QSize(f[1].toInt(), f[2].toInt()), f[3], {}, false};
        for (int i = 4; i < f.size(); ++i) {
            // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". A value cannot
            // hold a space, because the line was cut at spaces. A word without '=' other than
            // "pressed" is ignored, and so is one that begins with '='.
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

using Painter = std::function<void(QPainter&, const Row&, bool pressed)>;

// Every kind of picture the table may name, with its painter.
const QHash<QString, Painter>& painters()
{
    static const QHash<QString, Painter> table = {
        {QStringLiteral("key-dark"), paintKeyRow},
        {QStringLiteral("key-option"), paintKeyRow},
        {QStringLiteral("key-grey"), paintKeyRow},
        {QStringLiteral("key-light"), paintKeyRow},
        {QStringLiteral("key-row"), paintKeyRow},
        {QStringLiteral("icon"), paintIcon},
        {QStringLiteral("checkbox"), [](QPainter& p, const Row& r, bool) { paintCheckbox(p, r); }},
        {QStringLiteral("field"), [](QPainter& p, const Row& r, bool) { paintField(p, r); }},
        {QStringLiteral("background"),
         [](QPainter& p, const Row& r, bool) { paintBackground(p, r); }},
        {QStringLiteral("splash"), [](QPainter& p, const Row& r, bool) { paintSplash(p, r); }},
        {QStringLiteral("progress"), [](QPainter& p, const Row& r, bool) { paintProgress(p, r); }},
        {QStringLiteral("ring"), [](QPainter& p, const Row& r, bool) { paintRing(p, r); }},
        {QStringLiteral("steppage"), [](QPainter& p, const Row& r, bool) { paintStepPage(p, r); }},
        {QStringLiteral("page"), [](QPainter& p, const Row& r, bool) { paintTextPage(p, r); }},
    };
    return table;
}

QImage paintImage(const Row& row, bool pressed)
{
    const auto painter = painters().constFind(row.kind);
    if (painter == painters().constEnd() || row.size.isEmpty()) {
        std::fprintf(stderr, "imagegen: cannot paint %s (kind %s)\n", qPrintable(row.name),
                     qPrintable(row.kind));
        return QImage();
    }
    QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before the painter blends
    // onto it.
    image.fill(Qt::transparent);
    {
        // The inner block destroys the painter, and so finishes the drawing, before the image is
        // handed on.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        (*painter)(p, row, pressed);
    }
    return image;
}

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reads whole 32-bit pixels, so the image must be in a 32-bit ARGB format, as paintImage()
        // makes it.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

bool save(const QImage& image, const QString& path)
{
    // A row name may contain '/', so the folder is made for each file. If that fails, the save
    // below fails too and is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(path));
    return false;
}

// An opaque picture (a background, a page) is written without an alpha
// channel, which every screen would decode and blend for nothing.
QImage painted(const Row& row, bool pressed)
{
    const QImage image = paintImage(row, pressed);
    // The null test has to come first: opaque() has no pixel to object to in a null image and
    // returns true.
    return !image.isNull() && opaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
}

bool writeImage(const Row& row, bool pressed, const QString& path)
{
    const QImage image = painted(row, pressed);
    return !image.isNull() && save(image, path);
}

// A long page goes out in strips of `strip` rows from its top, "NAME.0.png"
// on: a screen decodes only the strips it shows.
bool writeStrips(const Row& row, int strip, const QString& base)
{
    const QImage image = painted(row, false);
    if (image.isNull())
        return false;
    bool ok = true;
    // Needs strip > 0, which main() checks, or top would never move. A page of 2500 rows with a
    // strip of 1000 gives parts of 1000, 1000 and 500 rows, numbered 0 to 2.
    for (int i = 0, top = 0; top < image.height(); ++i, top += strip) {
        const QImage part = image.copy(0, top, image.width(), qMin(strip, image.height() - top));
        // save() stands to the left of && so that the strips after a failed one are still written;
        // main() orders its calls the same way.
        ok = save(part, QStringLiteral("%1.%2.png").arg(base).arg(i)) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any text is painted. It also takes Qt's own options, such as -platform,
    // out of argc, which is why the arguments are counted after it.
    QGuiApplication app(argc, argv);
    const int strip = argc == 4 ? atoi(argv[3]) : 0;
    if (argc != 4 || strip <= 0) {
        std::fprintf(stderr, "usage: analyzer_imagegen TABLE OUTDIR STRIP_ROWS\n");
        return 2;
    }
    bool ok = true;
    const QList<Row> rows = readTable(QString::fromLocal8Bit(argv[1]), &ok);
    const QString out = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/images_43/");
    for (const Row& row : rows) {
        // Only this kind is cut into strips, and the pressed flag is not looked at for it.
        if (row.kind == QLatin1String("page")) {
            ok = writeStrips(row, strip, out + row.name) && ok;
            continue;
        }
        ok = writeImage(row, false, out + row.name + QStringLiteral(".png")) && ok;
        if (row.pressed)
            ok = writeImage(row, true, out + row.name + QStringLiteral("_pressed.png")) && ok;
    }
    return ok ? 0 : 1;
}
