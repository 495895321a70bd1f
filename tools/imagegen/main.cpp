// Paints the image pack: every row of the image table (name, width,
// height, kind, options) becomes a PNG of exactly that size, plus a
// "_pressed" twin where the row asks for one.
#include "painting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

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

bool writeImage(const Row& row, bool pressed, const QString& path)
{
    const auto painter = painters().constFind(row.kind);
    if (painter == painters().constEnd() || row.size.isEmpty()) {
        std::fprintf(stderr, "imagegen: cannot paint %s (kind %s)\n", qPrintable(row.name),
                     qPrintable(row.kind));
        return false;
    }
    QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        (*painter)(p, row, pressed);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(path));
    return false;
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
        ok = writeImage(row, false, out + row.name + QStringLiteral(".png")) && ok;
        if (row.pressed)
            ok = writeImage(row, true, out + row.name + QStringLiteral("_pressed.png")) && ok;
    }
    return ok ? 0 : 1;
}
