// The generated image pack as the screens meet it: every picture of the
// table is in the resources at its size (a button takes its size from its
// picture), held looks are darker, captions read on their pictures, no
// picture is a flat block, and the pictures said to be missing stay so.
// Contact sheets of the whole pack land in the gallery.
#include "testroot.h"
#include "uitest.h"

#include "widgets/fonts.h"
#include "widgets/longpicture.h"
#include "widgets/picturesahead.h"
#include "widgets/vxlpushbutton.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>
#include <QtTest>

#include <functional>

namespace {

struct PackRow
{
    QString name;
    QSize size;
    QString kind;
    QHash<QString, QString> options;
    bool pressed = false;

    QString path(bool held = false) const
    {
        return QStringLiteral(":/images_43/%1%2.png")
            .arg(name, held ? QStringLiteral("_pressed") : QString());
    }
    // A long page is put together from its strips.
    QImage image(bool held = false) const
    {
        return isPage() ? LongPicture::whole(path()) : QImage(path(held));
    }
    bool isPage() const { return kind == QLatin1String("page"); }
    bool isButton() const { return kind.startsWith(QLatin1String("key-")); }
    // A button without a pictogram carries a caption over its centre.
    bool carriesCaption() const { return isButton() && !options.contains(QStringLiteral("glyph")); }
};

QList<PackRow> readTable()
{
    QList<PackRow> rows;
    QFile file(QStringLiteral(":/images_43.table"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        PackRow row{f.value(0), QSize(f.value(1).toInt(), f.value(2).toInt()), f.value(3), {}};
        for (const QString& option : f.mid(4)) {
            if (option == QLatin1String("pressed"))
                row.pressed = true;
            else
                row.options.insert(option.section(QLatin1Char('='), 0, 0),
                                   option.section(QLatin1Char('='), 1));
        }
        rows.append(row);
    }
    return rows;
}

qreal channel(int c)
{
    const qreal s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : qPow((s + 0.055) / 1.055, 2.4);
}

// WCAG relative luminance.
qreal luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

qreal contrast(qreal a, qreal b)
{
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The picture as the eye sees it: over white, or drawn in the middle of
// the row picture it sits on.
QImage composed(const QImage& picture, const QImage& backdrop = QImage())
{
    QImage out(backdrop.isNull() ? picture.size() : backdrop.size(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, backdrop);
    p.drawImage(QPoint(out.width() - picture.width(), out.height() - picture.height()) / 2,
                picture);
    return out;
}

qreal meanLuminance(const QImage& image)
{
    qreal sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += luminance(image.pixelColor(x, y));
    return sum / (image.width() * image.height());
}

// The lowest contrast of `ink` against any pixel of the picture's centre
// (the middle half in both directions), where the caption label sits.
qreal worstCentreContrast(const QImage& picture, const QColor& ink)
{
    const QImage seen = composed(picture);
    const QRect centre(seen.width() / 4, seen.height() / 4, seen.width() / 2, seen.height() / 2);
    qreal worst = 100;
    for (int y = centre.top(); y <= centre.bottom(); ++y)
        for (int x = centre.left(); x <= centre.right(); ++x)
            worst = qMin(worst, contrast(luminance(ink), luminance(seen.pixelColor(x, y))));
    return worst;
}

// The share of the picture taken by its most common colour.
qreal dominantShare(const QImage& image)
{
    QHash<QRgb, int> counts;
    int top = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            top = qMax(top, ++counts[image.pixel(x, y)]);
    return qreal(top) / (image.width() * image.height());
}

QList<QImage> allPictures(const QList<PackRow>& rows, QStringList* names)
{
    QList<QImage> pictures;
    for (const PackRow& row : rows) {
        pictures << row.image();
        *names << row.path();
        if (row.pressed) {
            pictures << row.image(true);
            *names << row.path(true);
        }
    }
    return pictures;
}

} // namespace

class TestImagePack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowIsPaintedAtItsSize();
    void buttonsHaveDarkerHeldTwins();
    void captionsReadOnTheirPictures();
    void noPictureIsAFlatBlock();
    void picturesTheScreensComposeFitTogether();
    void absentPicturesStayAbsent();
    void picturesReadAheadAreTheDecodedOnes();
    void contactSheets();

private:
    std::unique_ptr<TestRoot> m_root;
    QList<PackRow> m_rows;
};

void TestImagePack::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
    m_rows = readTable();
    QVERIFY2(m_rows.size() > 50, "the image table is not among the resources");
}

void TestImagePack::everyRowIsPaintedAtItsSize()
{
    QStringList faults;
    for (const PackRow& row : m_rows) {
        for (bool held : {false, true}) {
            if (held && !row.pressed)
                continue;
            const QImage image = row.image(held);
            if (image.size() != row.size || row.size.isEmpty())
                faults << QStringLiteral("%1 is %2x%3, not %4x%5")
                              .arg(row.path(held))
                              .arg(image.width())
                              .arg(image.height())
                              .arg(row.size.width())
                              .arg(row.size.height());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestImagePack::buttonsHaveDarkerHeldTwins()
{
    QStringList faults;
    for (const PackRow& row : m_rows) {
        // An unavailable action has no held look: the button draws nothing
        // while held.
        const bool wantsTwin = row.isButton() && row.name != QLatin1String("button_x");
        if (wantsTwin != (row.isButton() && row.pressed))
            faults << row.name + QStringLiteral(": held twin wanted ") +
                          (wantsTwin ? QStringLiteral("yes") : QStringLiteral("no"));
        if (!row.pressed)
            continue;
        // An icon of a list row is held together with its row: the two
        // make the look a finger sees.
        const QString on = row.options.value(QStringLiteral("on"));
        QImage backdrop, heldBackdrop;
        if (!on.isEmpty()) {
            backdrop.load(QStringLiteral(":/images_43/%1.png").arg(on));
            heldBackdrop.load(QStringLiteral(":/images_43/%1_pressed.png").arg(on));
        }
        const qreal normal = meanLuminance(composed(QImage(row.path()), backdrop));
        const qreal held = meanLuminance(composed(QImage(row.path(true)), heldBackdrop));
        if (held >= normal)
            faults << QStringLiteral("%1: held %2 not darker than %3")
                          .arg(row.name)
                          .arg(held)
                          .arg(normal);
    }
    QVERIFY(!QFile::exists(QStringLiteral(":/images_43/button_x_pressed.png")));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestImagePack::captionsReadOnTheirPictures()
{
    struct Case
    {
        QString picture;
        QColor ink;
    };
    QList<Case> cases;
    for (const PackRow& row : m_rows) {
        if (!row.carriesCaption())
            continue;
        const QColor ink = VXLPushButton::captionColour(QStringLiteral(":/images_43/") + row.name);
        QVERIFY2(ink.isValid(), qPrintable(row.name));
        // The caption keeps its colour while the button is held.
        cases << Case{row.path(), ink};
        if (row.pressed)
            cases << Case{row.path(true), ink};
    }
    // The row buttons of the settings and Wi-Fi lists write black texts on
    // the row and white ones on the held row.
    cases << Case{QStringLiteral(":/images_43/wifi_background_pressed.png"), Qt::white};
    QStringList faults;
    for (const Case& c : cases) {
        const qreal worst = worstCentreContrast(QImage(c.picture), c.ink);
        if (worst < 4.5)
            faults << QStringLiteral("%1 with %2: %3:1")
                          .arg(c.picture, c.ink.name())
                          .arg(worst, 0, 'f', 2);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestImagePack::noPictureIsAFlatBlock()
{
    QStringList faults;
    QStringList names;
    const QList<QImage> pictures = allPictures(m_rows, &names);
    for (int i = 0; i < pictures.size(); ++i) {
        const qreal share = pictures[i].isNull() ? 1.0 : dominantShare(pictures[i]);
        if (share > 0.95)
            faults << QStringLiteral("%1: one colour covers %2%")
                          .arg(names[i])
                          .arg(qRound(share * 100));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestImagePack::picturesTheScreensComposeFitTogether()
{
    // The splash draws the lower half of the progress picture as the filled
    // bar and the upper half as the empty one.
    const QImage bar(QStringLiteral(":/images_43/progressbar.png"));
    const int half = bar.height() / 2;
    QVERIFY(meanLuminance(bar.copy(0, half, bar.width(), half)) <
            meanLuminance(bar.copy(0, 0, bar.width(), half)) - 0.01);
    // The run screen draws the elapsed arc over the remaining track and its
    // time inside the ring: both pictures are clear inside and outside.
    for (const QString& name : {QStringLiteral("checkprocess1"), QStringLiteral("checkprocess2")}) {
        const QImage ring(QStringLiteral(":/images_43/%1.png").arg(name));
        QCOMPARE(qAlpha(ring.pixel(98, 98)), 0);
        QCOMPARE(qAlpha(ring.pixel(2, 2)), 0);
        QCOMPARE(qAlpha(ring.pixel(98, 98 - 80)), 255);
    }
    QVERIFY(luminance(QImage(QStringLiteral(":/images_43/checkprocess2.png")).pixelColor(98, 18)) <
            luminance(QImage(QStringLiteral(":/images_43/checkprocess1.png")).pixelColor(98, 18)));
    // The splash writes its warming hint in white across y 121 to 165 on
    // the brand picture.
    for (const QString& name :
         {QStringLiteral("initbackground"), QStringLiteral("initbackground_other"),
          QStringLiteral("initbackground_oem")}) {
        const QImage brand(QStringLiteral(":/images_43/%1.png").arg(name));
        QVERIFY2(worstCentreContrast(brand.copy(0, 110, 480, 66), Qt::white) >= 4.5,
                 qPrintable(name));
    }
}

void TestImagePack::absentPicturesStayAbsent()
{
    for (const char* path : {":/images/hospitaledit.png", ":/images/lineEdit_input.png"})
        QVERIFY2(!QFile::exists(QLatin1String(path)), path);
}

// The pictures a screen draws are decoded ahead, each the picture a screen
// would decode itself; the start-up's and the seldom shown ones are not.
void TestImagePack::picturesReadAheadAreTheDecodedOnes()
{
    QPixmapCache::clear();
    const auto cached = [](const QString& file) {
        QPixmap kept;
        return QPixmapCache::find(file, &kept) ? kept : QPixmap();
    };
    PicturesAhead::start();
    const QString last = QStringLiteral(":/images_43/checkprocess2.png");
    QTRY_VERIFY(!cached(last).isNull());
    for (const PackRow& row : m_rows) {
        const QPixmap kept = cached(row.path());
        const bool seldom = row.isPage() || row.kind == QLatin1String("splash") ||
                            row.kind == QLatin1String("progress") ||
                            row.kind == QLatin1String("steppage");
        QVERIFY2(kept.isNull() == seldom, qPrintable(row.name));
        if (!seldom)
            QCOMPARE(kept.toImage(), QPixmap(row.path()).toImage());
        QVERIFY2(cached(row.path(true)).isNull(), qPrintable(row.name));
    }
}

namespace {

// Lays pictures out in rows, each with its name and size under it.
class SheetBuilder
{
public:
    explicit SheetBuilder(int width) : m_width(width) {}

    void add(const QString& label, const QImage& image) { m_items.append({label, image}); }

    QImage render() const
    {
        const QFont font = Fonts::font(QStringLiteral("Noto Sans"), 7);
        const int labelHeight = QFontMetrics(font).height() + 4, pad = 12;
        QList<QRect> places;
        int x = pad, y = pad, rowHeight = 0;
        for (const Item& item : m_items) {
            const QSize cell = item.image.size().expandedTo(QSize(90, 0)) + QSize(0, labelHeight);
            if (x + cell.width() > m_width - pad && x > pad) {
                x = pad;
                y += rowHeight + pad;
                rowHeight = 0;
            }
            places << QRect(QPoint(x, y), cell);
            x += cell.width() + pad;
            rowHeight = qMax(rowHeight, cell.height());
        }
        QImage sheet(m_width, y + rowHeight + pad, QImage::Format_ARGB32);
        sheet.fill(QColor(0xDD, 0xE4, 0xEA));
        QPainter p(&sheet);
        p.setFont(font);
        for (int i = 0; i < m_items.size(); ++i) {
            const Item& item = m_items[i];
            const QRect picture(places[i].topLeft(), item.image.size());
            p.drawImage(picture.topLeft(), item.image);
            p.setPen(QColor(0x1E, 0x2A, 0x35));
            p.drawText(
                QRect(places[i].left(), picture.bottom() + 2, places[i].width(), labelHeight),
                Qt::AlignLeft | Qt::AlignTop, item.label);
        }
        return sheet;
    }

private:
    struct Item
    {
        QString label;
        QImage image;
    };
    int m_width;
    QList<Item> m_items;
};

void saveSheet(const QImage& sheet, const QString& name)
{
    QLabel view;
    view.setPixmap(QPixmap::fromImage(sheet));
    view.resize(sheet.size());
    UiTest::saveToGallery(&view, QStringLiteral("imagepack"), name);
}

// How the splash shows its progress: the brand picture, the filled half of
// the bar up to the fraction, the empty half after it, and the status line.
QImage splashAt(qreal fraction)
{
    QImage screen(QStringLiteral(":/images_43/initbackground.png"));
    const QImage bar(QStringLiteral(":/images_43/progressbar.png"));
    const int half = bar.height() / 2, x = int(bar.width() * fraction);
    QPainter p(&screen);
    p.drawImage(QRect(0, 228, bar.width(), half), bar, QRect(0, half, bar.width(), half));
    p.drawImage(QPoint(x, 228), bar, QRect(x, 0, bar.width() - x, half));
    p.setFont(Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), 19));
    p.drawText(QRect(0, 228, 480, 44), Qt::AlignCenter, QStringLiteral("系统自检中..."));
    p.setPen(Qt::white);
    p.setFont(Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), 16));
    p.drawText(QRect(0, 121, 480, 44), Qt::AlignCenter,
               QStringLiteral("环境温度较低时，系统升温时间会延长。"));
    return screen;
}

// A picture as the sheet shows it: a button with a sample caption in its
// caption colour, an icon over the row or bar it is drawn on.
QImage sheetPicture(const PackRow& row, bool held)
{
    QImage image = row.image(held);
    const QString on = row.options.value(QStringLiteral("on"));
    if (!on.isEmpty()) {
        const QImage backdrop(QStringLiteral(":/images_43/%1%2.png")
                                  .arg(on, held ? QStringLiteral("_pressed") : QString()));
        image = composed(image, backdrop.copy(backdrop.width() - 60, 0, 56, backdrop.height()));
    } else if (row.options.value(QStringLiteral("ink")) == QLatin1String("white")) {
        // The calendar bar and the network choice buttons are blue.
        QImage blue(image.size(), QImage::Format_ARGB32);
        blue.fill(QColor(57, 87, 137));
        image = composed(image, blue);
    }
    if (row.isPage())
        image = image.scaledToHeight(qMin(image.height(), 1300), Qt::SmoothTransformation);
    if (row.carriesCaption()) {
        QPainter p(&image);
        p.setPen(VXLPushButton::captionColour(QStringLiteral(":/images_43/") + row.name));
        QFont font = Fonts::font(QStringLiteral("Noto Sans SC,Noto Sans"), 19);
        font.setPixelSize(qMin(25, row.size.height() / 2));
        p.setFont(font);
        p.drawText(QRect(QPoint(0, 0), row.size), Qt::AlignCenter, QStringLiteral("确 定"));
    }
    return image;
}

} // namespace

void TestImagePack::contactSheets()
{
    SheetBuilder keys(1000), small(1000), screens(1000), pages(1000);
    for (const PackRow& row : m_rows) {
        SheetBuilder& sheet = row.isButton()            ? keys
                              : row.isPage()            ? pages
                              : row.size.width() >= 480 ? screens
                                                        : small;
        sheet.add(
            QStringLiteral("%1 %2x%3").arg(row.name).arg(row.size.width()).arg(row.size.height()),
            sheetPicture(row, false));
        if (row.pressed)
            sheet.add(QStringLiteral("  _pressed"), sheetPicture(row, true));
    }
    saveSheet(keys.render(), QStringLiteral("ImagePack_buttons"));
    saveSheet(small.render(), QStringLiteral("ImagePack_icons"));
    saveSheet(screens.render(), QStringLiteral("ImagePack_screens"));
    saveSheet(pages.render(), QStringLiteral("ImagePack_pages"));
    saveSheet(splashAt(4.0 / 9.0), QStringLiteral("Splash_stage4"));
}

QTEST_MAIN(TestImagePack)
#include "tst_imagepack.moc"
