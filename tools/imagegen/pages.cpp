// Text pictures: long pages laid out as tidy documents (a blue title band,
// numbered sections, bullets, a note box) whose type size is chosen so the
// text fills the page's fixed height, and full-screen step cards.
#include "pagetexts.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

namespace {

enum class BlockType
{
    Title,
    Subtitle,
    Heading,
    Paragraph,
    Bullet,
    Note
};

struct Block
{
    BlockType type;
    QString text;
};

// Turns each non-empty source line into one block, in source order, and strips the prefix that
// gave its type. A line without a known prefix stays a paragraph; so does "#tag", since every
// prefix includes its space.
QList<Block> parseBlocks(const QString& source)
{
    static const QList<QPair<QString, BlockType>> prefixes = {
        {QStringLiteral("## "), BlockType::Heading}, {QStringLiteral("# "), BlockType::Title},
        {QStringLiteral("~ "), BlockType::Subtitle}, {QStringLiteral("- "), BlockType::Bullet},
        {QStringLiteral("> "), BlockType::Note},
    };
    QList<Block> blocks;
    for (const QString& line : source.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        Block block{BlockType::Paragraph, line};
        for (const auto& [prefix, type] : prefixes) {
            if (line.startsWith(prefix)) {
                block = {type, line.mid(prefix.size())};
                break;
            }
        }
        blocks.append(block);
    }
    return blocks;
}

QFont textFont(bool english, qreal pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont f(english ? PageFonts::latin() : PageFonts::chinese());
    // Pixel sizes are whole numbers, so nearby scales can share a font size: a body of 12.75 px is
    // set at 13 px, while the line pitch keeps its fraction.
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(weight);
    return f;
}

// Lays out (and, with a painter, draws) one wrapped, justified paragraph;
// returns its height.
qreal flowText(QPainter* p, const QString& text, const QFont& font, const QColor& colour,
               const QRectF& area, qreal lineHeight, Qt::Alignment align = Qt::AlignJustify)
{
    QTextLayout layout(text, font);
    QTextOption option(align);
    // Breaks between words where possible, but inside a word that is wider than the line, so that
    // nothing runs past the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        // Centres the font's own line height in the fixed pitch. The height of a text thus depends
        // only on its line count: three lines at 22.5 px take 67.5 px in any face.
        line.setPosition(QPointF(0, y + (lineHeight - line.height()) / 2.0));
        y += lineHeight;
    }
    layout.endLayout();
    // Without a painter the text is only measured. The returned height is the same either way,
    // which fitPage() relies on. The height of area is not read, so callers may pass 0.
    if (p) {
        p->setPen(colour);
        layout.draw(p, area.topLeft());
    }
    return y;
}

// The measures of a long page at one type scale.
struct PageStyle
{
    bool english;
    qreal scale;
    qreal width;
    qreal extraGap = 0; // added before every section when the text is short

    qreal body() const { return 15.0 * scale; }
    // At scale 1 this is 22.5 px in the Latin face and 24.75 px in the Chinese one.
    qreal line() const { return body() * (english ? 1.5 : 1.65); }
    qreal margin() const { return 22.0; }
};

// Draws the title band and returns its height. Title and subtitle are found by type wherever they
// stand among the blocks, and the last of each wins.
qreal paintHeader(QPainter* p, const QList<Block>& blocks, const PageStyle& s)
{
    QString title, subtitle;
    for (const Block& b : blocks) {
        if (b.type == BlockType::Title)
            title = b.text;
        else if (b.type == BlockType::Subtitle)
            subtitle = b.text;
    }
    const QFont titleFont = textFont(s.english, 24 * s.scale, QFont::DemiBold);
    const QFont subFont = textFont(s.english, 13 * s.scale);
    const qreal titleLine = 24 * s.scale * 1.4, subLine = 13 * s.scale * 1.5;
    // Allows one line for each: 26 + 33.6 + 23.5 + 22 = 105.1 px at scale 1, or 81.6 px without a
    // subtitle. Titles must stay on one line, because the heights returned by flowText() below are
    // not added in.
    const qreal height = 26 + titleLine + (subtitle.isEmpty() ? 0 : subLine + 4) + 22;
    if (p) {
        const QRectF band(0, 0, s.width, height);
        QLinearGradient g(band.topLeft(), band.bottomRight());
        g.setColorAt(0, Palette::blueTop);
        g.setColorAt(1, Palette::blueBottom);
        p->fillRect(band, g);
        p->fillRect(QRectF(0, height - 4, s.width, 4), QColor(0x12, 0x3E, 0x62));
    }
    const QRectF text(s.margin(), 26, s.width - 2 * s.margin(), titleLine);
    flowText(p, title, titleFont, Qt::white, text, titleLine, Qt::AlignLeft);
    if (!subtitle.isEmpty())
        flowText(p, subtitle, subFont, QColor(0xCF, 0xDF, 0xEE), text.translated(0, titleLine + 4),
                 subLine, Qt::AlignLeft);
    return height;
}

// Takes y as the top of the heading and returns the text height plus 12 px, which leave room for
// the rule drawn 5.5 px below the text. The caller supplies the number, so it has to count the
// headings in order.
qreal paintHeading(QPainter* p, const QString& text, int number, qreal y, const PageStyle& s)
{
    const qreal badge = 22 * s.scale;
    const QFont font = textFont(s.english, 17.5 * s.scale, QFont::DemiBold);
    const qreal lineHeight = qMax(badge, 17.5 * s.scale * 1.4);
    const qreal left = s.margin() + badge + 10;
    if (p) {
        const QRectF circle(s.margin(), y + (lineHeight - badge) / 2, badge, badge);
        p->setPen(Qt::NoPen);
        p->setBrush(Palette::blue);
        p->drawEllipse(circle);
        p->setPen(Qt::white);
        p->setFont(textFont(true, 12.5 * s.scale, QFont::Bold));
        p->drawText(circle, Qt::AlignCenter, QString::number(number));
    }
    const qreal h =
        flowText(p, text, font, Palette::blue, QRectF(left, y, s.width - left - s.margin(), 0),
                 lineHeight, Qt::AlignLeft);
    if (p) {
        p->setPen(QPen(Palette::track, 1.0));
        p->drawLine(QPointF(s.margin(), y + h + 5.5), QPointF(s.width - s.margin(), y + h + 5.5));
    }
    return h + 12;
}

// The dot is centred on the first line only, so it stays beside the start of a bullet that wraps.
qreal paintBullet(QPainter* p, const QString& text, qreal y, const PageStyle& s)
{
    const qreal indent = s.body() * 1.2;
    if (p) {
        p->setPen(Qt::NoPen);
        p->setBrush(Palette::blueTop);
        p->drawEllipse(QPointF(s.margin() + 5, y + s.line() / 2), 3.0 * s.scale, 3.0 * s.scale);
    }
    return flowText(p, text, textFont(s.english, s.body()), Palette::ink,
                    QRectF(s.margin() + indent, y, s.width - 2 * s.margin() - indent, 0), s.line());
}

// The box lies under the text but needs the text's height, so the text is laid out twice: first
// without a painter to measure it, then on top of the finished box. Both passes must use the same
// font, area and pitch.
qreal paintNote(QPainter* p, const QString& text, qreal y, const PageStyle& s)
{
    const qreal pad = 10;
    const QRectF area(s.margin() + 4 + pad, y + pad, s.width - 2 * s.margin() - 4 - 2 * pad, 0);
    const qreal h =
        flowText(nullptr, text, textFont(s.english, s.body()), Palette::ink, area, s.line()) +
        2 * pad;
    if (p) {
        const QRectF box(s.margin(), y, s.width - 2 * s.margin(), h);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xE8, 0xF0, 0xF7));
        p->drawRoundedRect(box, 5, 5);
        p->setBrush(Palette::blueTop);
        p->drawRoundedRect(QRectF(box.left(), box.top(), 4, box.height()), 2, 2);
        flowText(p, text, textFont(s.english, s.body()), Palette::ink, area, s.line());
    }
    return h;
}

// Lays out the whole page; returns the height it needs.
qreal paintBlocks(QPainter* p, const QList<Block>& blocks, const PageStyle& s)
{
    qreal y = paintHeader(p, blocks, s) + 16;
    int section = 0;
    const qreal gap = s.body() * 0.55;
    for (const Block& b : blocks) {
        // Holds y as it was before the switch, so it suits the paragraph case only; a heading
        // first moves y down and then passes y itself.
        const QRectF area(s.margin(), y, s.width - 2 * s.margin(), 0);
        switch (b.type) {
        // Already drawn by paintHeader(). The continue also skips the gap that follows every other
        // block.
        case BlockType::Title:
        case BlockType::Subtitle:
            continue;
        case BlockType::Heading:
            // The first section gets no extra space, so n sections have n - 1 widened gaps, the
            // number fitPage() divides by.
            y += section ? s.body() * 0.9 + s.extraGap : 0;
            y += paintHeading(p, b.text, ++section, y, s);
            break;
        case BlockType::Paragraph:
            y += flowText(p, b.text, textFont(s.english, s.body()), Palette::ink, area, s.line());
            break;
        case BlockType::Bullet:
            y += paintBullet(p, b.text, y, s);
            break;
        case BlockType::Note:
            // The box starts 4 px lower and those 4 px are counted in, so y ends exactly at its
            // bottom edge.
            y += paintNote(p, b.text, y + 4, s) + 4;
            break;
        }
        y += gap;
    }
    return y + 20;
}

void paintPaper(QPainter& p, const QSize& size)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xF3, 0xF6, 0xF9));
    p.fillRect(QRect(QPoint(0, 0), size), g);
}

// The largest type scale at which the page fits its height, then the
// space left over shared out between the sections.
PageStyle fitPage(const QList<Block>& blocks, const QSize& size, bool english)
{
    // extraGap keeps its default of 0, so the search measures the tightest layout at each scale.
    PageStyle style{english, 0.85, qreal(size.width())};
    // Halving the range 14 times narrows it from 0.45 to less than 0.0001. The first try is 1.075;
    // if that fits, the next is 1.1875, otherwise 0.9625. low is the largest scale found to fit,
    // except that its starting value of 0.85 has not been measured yet.
    qreal low = 0.85, high = 1.3;
    for (int i = 0; i < 14; ++i) {
        style.scale = (low + high) / 2;
        (paintBlocks(nullptr, blocks, style) <= size.height() ? low : high) = style.scale;
    }
    // The last scale tried may have been too large, so the style goes back to the one that fits.
    style.scale = low;
    const qreal spare = size.height() - paintBlocks(nullptr, blocks, style);
    int sections = 0;
    for (const Block& b : blocks)
        sections += b.type == BlockType::Heading ? 1 : 0;
    // Reached when even 0.85 is too large. The row fixes the picture's size, so the text must
    // become shorter or the row taller.
    if (spare < 0)
        qFatal("imagegen: the text does not fit its page");
    // Only 80% of the spare height goes into the gaps, so the page still fits: 100 px over 11
    // sections gives 100 * 0.8 / 10 = 8 px each. The cap of one and a half lines limits the gaps
    // of a short text.
    if (sections > 1)
        style.extraGap = qMin(spare * 0.8 / (sections - 1), style.line() * 1.5);
    return style;
}

void paintStepCard(QPainter& p, const QRectF& card)
{
    p.setPen(Qt::NoPen);
    // The faint copy, 2 px lower, is the card's shadow and has to be painted before the card
    // covers it.
    p.setBrush(QColor(0x10, 0x28, 0x40, 22));
    p.drawRoundedRect(card.translated(0, 2), 10, 10);
    p.setBrush(Qt::white);
    p.setPen(QPen(Palette::keyLine, 1.0));
    p.drawRoundedRect(card, 10, 10);
}

void paintStepArt(QPainter& p, const StepPage& page, const QRectF& area)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xF0, 0xF7));
    p.drawEllipse(area);
    paintGlyph(p, page.glyph, area.adjusted(18, 18, -18, -18), Palette::blue, 3.0);
    const QRectF badge(area.right() - 24, area.top() - 2, 28, 28);
    p.setPen(QPen(Qt::white, 2.0));
    p.setBrush(Palette::blueTop);
    p.drawEllipse(badge);
    p.setPen(Qt::white);
    p.setFont(textFont(true, 15, QFont::Bold));
    p.drawText(badge, Qt::AlignCenter, page.badge);
}

} // namespace

void paintStepPage(QPainter& p, const Row& row)
{
    const StepPage page = stepPage(row.option("text"));
    QLinearGradient g(0, 0, 0, row.size.height());
    g.setColorAt(0, Palette::backTop);
    g.setColorAt(1, Palette::backBottom);
    p.fillRect(QRect(QPoint(0, 0), row.size), g);
    if (page.glyph.isEmpty())
        qFatal("imagegen: no step page %s", qPrintable(row.option("text")));
    // The top band stays free for the buttons drawn over the page; the
    // bottom right for the do-not-show-again box of the disc pages.
    const QRectF card(12, 78, row.size.width() - 24, page.footer.isEmpty() ? 176 : 146);
    paintStepCard(p, card);
    paintStepArt(p, page, QRectF(card.left() + 18, card.center().y() - 48, 96, 96));
    // The column starts right of the art and is 136 + 16 px narrower than the card, which leaves
    // 16 px free at the right edge.
    const QRectF text(card.left() + 136, card.top() + 16, card.width() - 152, 0);
    qreal y = text.top();
    // Each text returns the height it used, so what follows moves down when a title or text wraps.
    y += flowText(&p, page.title, textFont(false, 20, QFont::DemiBold), Palette::blue,
                  text.translated(0, y - text.top()), 28, Qt::AlignLeft) +
         4;
    y += flowText(&p, page.text, textFont(false, 15), Palette::ink,
                  text.translated(0, y - text.top()), 24, Qt::AlignLeft) +
         10;
    if (!page.title2.isEmpty()) {
        p.setPen(QPen(Palette::track, 1.0));
        p.drawLine(QPointF(text.left(), y - 5), QPointF(text.right(), y - 5));
        y += flowText(&p, page.title2, textFont(true, 15, QFont::DemiBold), Palette::blue,
                      text.translated(0, y - text.top()), 21, Qt::AlignLeft);
        flowText(&p, page.text2, textFont(true, 13), Palette::label,
                 text.translated(0, y - text.top()), 19, Qt::AlignLeft);
    }
    if (!page.footer.isEmpty()) {
        p.setPen(Palette::label);
        p.setFont(textFont(true, 15, QFont::Medium));
        // Lies below the shortened card, which ends at 78 + 146 = 224.
        p.drawText(QRectF(20, 232, 120, 26), Qt::AlignLeft | Qt::AlignVCenter, page.footer);
    }
}

void paintTextPage(QPainter& p, const Row& row)
{
    const QString lang = row.option("lang");
    // Every language but Chinese is set in the Latin face.
    const bool english = !lang.isEmpty();
    const QList<Block> blocks = parseBlocks(longPageSource(row.option("text"), lang));
    paintPaper(p, row.size);
    // An unknown page or language arrives here as an empty text and ends the whole run.
    if (blocks.isEmpty())
        qFatal("imagegen: no text for page %s", qPrintable(row.name));
    // The page is measured by the same code that then paints it, so the scale and gaps chosen by
    // fitPage() hold for the drawing. A change to any block's height must therefore show in both
    // modes.
    paintBlocks(&p, blocks, fitPage(blocks, row.size, english));
}
