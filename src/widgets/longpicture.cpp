#include "longpicture.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QTextObjectInterface>
#include <QVector>

namespace {

struct Page
{
    int width = 0;
    QVector<int> heights; // of each strip, from the top
};

// The strips' sizes, read from their headers once a run: the layout asks
// for a page's size at every opening.
const Page& pageOf(const QString& page)
{
    static QHash<QString, Page> known;
    auto found = known.constFind(page);
    if (found != known.constEnd())
        return *found;
    Page measured;
    for (int i = 0;; ++i) {
        // A strip whose header cannot be read ends the page there.
        const QSize size = QImageReader(LongPicture::stripFile(page, i)).size();
        if (!size.isValid() || size.isEmpty())
            break;
        measured.width = qMax(measured.width, size.width());
        measured.heights.append(size.height());
    }
    return *known.insert(page, measured);
}

// Draws a page of the browser's text a strip at a time, only the strips
// within the painter's clip (the part of the view being painted).
class StripDrawer : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    // As the rich text's own images are: a layout with a paint device of
    // its own scales a picture by that device's dpi over the screen's.
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override
    {
        QSize page = LongPicture::size(format.toImageFormat().name());
        if (!page.isValid())
            return QSizeF(0, 0);
        if (const QPaintDevice* device = document->documentLayout()->paintDevice())
            page *= qreal(device->logicalDpiY()) / screenDpi();
        return page;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override
    {
        const QString page = format.toImageFormat().name();
        const QSize whole = LongPicture::size(page);
        if (!whole.isValid())
            return;
        const QRectF painted = painter->hasClipping() ? rect & painter->clipBoundingRect() : rect;
        const qreal scale = rect.height() / whole.height();
        const QVector<int>& heights = pageOf(page).heights;
        qreal top = rect.top();
        for (int i = 0; i < heights.size() && top < painted.bottom(); ++i) {
            const QRectF strip(rect.left(), top, rect.width(), heights[i] * scale);
            top += heights[i] * scale;
            if (!strip.intersects(painted))
                continue;
            const QPixmap pixmap = LongPicture::strip(page, i);
            if (!pixmap.isNull())
                painter->drawPixmap(strip, pixmap, pixmap.rect());
        }
    }

private:
    // The dpi rich text takes for the screen's.
    static qreal screenDpi()
    {
        if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
            return 96;
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInchY()) : 100;
    }
};

} // namespace

QString LongPicture::stripFile(const QString& page, int index)
{
    const QString suffix = QStringLiteral(".png");
    const QString base = page.endsWith(suffix) ? page.chopped(suffix.size()) : page;
    return QStringLiteral("%1.%2.png").arg(base).arg(index);
}

bool LongPicture::exists(const QString& page)
{
    return QFile::exists(stripFile(page, 0));
}

QSize LongPicture::size(const QString& page)
{
    const Page& p = pageOf(page);
    int height = 0;
    for (const int h : p.heights)
        height += h;
    return height > 0 ? QSize(p.width, height) : QSize();
}

int LongPicture::stripCount(const QString& page)
{
    return int(pageOf(page).heights.size());
}

QPixmap LongPicture::strip(const QString& page, int index)
{
    // A strip that would not decode is not tried again at every paint.
    static QSet<QString> broken;
    const QString file = stripFile(page, index);
    QPixmap pixmap;
    if (QPixmapCache::find(file, &pixmap) || broken.contains(file))
        return pixmap;
    pixmap = QPixmap::fromImage(QImageReader(file).read());
    if (pixmap.isNull())
        broken.insert(file);
    else
        QPixmapCache::insert(file, pixmap);
    return pixmap;
}

QImage LongPicture::whole(const QString& page)
{
    const QSize total = size(page);
    if (total.isEmpty())
        return QImage();
    QImage image(total, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    int top = 0;
    const QVector<int>& heights = pageOf(page).heights;
    for (int i = 0; i < heights.size(); ++i) {
        painter.drawImage(QPoint(0, top), QImage(stripFile(page, i)));
        top += heights[i];
    }
    return image;
}

void LongPicture::show(QTextBrowser* browser, const QString& page)
{
    if (!browser->findChild<StripDrawer*>()) {
        browser->document()->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                               new StripDrawer(browser));
    }
    browser->insertHtml(QStringLiteral("<img src='%1' alt='My Image' />").arg(page));
}

#include "longpicture.moc"
