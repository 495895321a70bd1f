#pragma once

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

// What a person sees cut or covered on a screen: a one-line label whose text
// is wider than the label, a wrapped label whose lines are taller than it,
// two labels with text that cover each other, and a text browser that
// cannot be scrolled whose text runs below its bottom, and a table cell
// whose text is wider than its columns or that is drawn marked. Each finding names the widget
// and its text, so a failing test says what to look at in the gallery.
namespace ScreenFit {

inline QString named(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

inline QRect placeOn(const QWidget* top, const QWidget* widget)
{
    return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

inline QList<QLabel*> textLabels(QWidget* top)
{
    QList<QLabel*> labels;
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (label->isVisibleTo(top) && !label->text().trimmed().isEmpty() &&
            !Qt::mightBeRichText(label->text()))
            labels << label;
    }
    return labels;
}

inline QStringList cutLabels(QWidget* top)
{
    QStringList found;
    for (QLabel* label : textLabels(top)) {
        const QRect box = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags, label->text());
        // A single line may reach a little into the label's padding.
        const int lines = qMax(1, needed.height() / metrics.lineSpacing());
        const bool tooTall = lines > 1 && needed.height() > box.height();
        if (needed.width() > box.width() || tooTall)
            found << QStringLiteral("%1 %2x%3 needs %4x%5: %6")
                         .arg(named(label))
                         .arg(box.width())
                         .arg(box.height())
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(label->text());
    }
    return found;
}

// For browsers that neither scroll nor page: their text is seen whole, from its start.
inline QStringList cutBrowsers(QWidget* top)
{
    QStringList found;
    for (QTextBrowser* browser : top->findChildren<QTextBrowser*>()) {
        if (!browser->isVisibleTo(top) || browser->toPlainText().trimmed().isEmpty())
            continue;
        const int shown = browser->viewport()->height();
        const int needed = qCeil(browser->document()->size().height());
        if (needed > shown || browser->verticalScrollBar()->value() > 0)
            found << QStringLiteral("%1 shows %2 of %3 pixels from %4: %5")
                         .arg(named(browser))
                         .arg(shown)
                         .arg(needed)
                         .arg(browser->verticalScrollBar()->value())
                         .arg(browser->toPlainText().left(40));
    }
    return found;
}

// Cells whose one line of text is wider than the columns they span, less
// the 3 pixels an item view keeps free on either side of a cell's text.
inline QStringList cutCells(QTableWidget* table, int padding = 6)
{
    QStringList found;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            if (!item || item->text().trimmed().isEmpty())
                continue;
            int width = 0;
            for (int c = column; c < column + table->columnSpan(row, column); ++c)
                width += table->columnWidth(c);
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
            const int needed = QFontMetrics(font).horizontalAdvance(item->text());
            if (needed > width - padding)
                found << QStringLiteral("%1 cell %2,%3 %4 needs %5: %6")
                             .arg(named(table))
                             .arg(row)
                             .arg(column)
                             .arg(width - padding)
                             .arg(needed)
                             .arg(item->text());
        }
    }
    return found;
}

// Cells of plain ink drawn with a mark of their own (a current-cell frame,
// a selection's fill): a coloured pixel where only the text's grey and the
// table's background belong. Reads the table as it is painted.
inline QStringList markedCells(QTableWidget* table)
{
    const QImage image = table->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QStringList found;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            if (!item || item->data(Qt::ForegroundRole).isValid())
                continue;
            const QRect cell = table->visualItemRect(item) & table->viewport()->rect();
            int coloured = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (image.pixelColor(QPoint(x, y) * ratio).hsvSaturation() > 40)
                        ++coloured;
            if (coloured > 0)
                found << QStringLiteral("%1 cell %2,%3 has %4 coloured pixels: %5")
                             .arg(named(table))
                             .arg(row)
                             .arg(column)
                             .arg(coloured)
                             .arg(item->text());
        }
    }
    return found;
}

// Labels with text whose drawn text covers another's. The text's own
// rectangle counts, not the label's, so that rows of one form may touch.
inline QStringList overlappingLabels(QWidget* top)
{
    const QList<QLabel*> labels = textLabels(top);
    const auto inked = [top](QLabel* label) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text =
            label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        return text.translated(label->mapTo(top, QPoint(0, 0))) & placeOn(top, label);
    };
    QStringList found;
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            if (inked(labels.at(i)).intersects(inked(labels.at(j))))
                found << named(labels.at(i)) + QStringLiteral(" covers ") + named(labels.at(j)) +
                             QStringLiteral(": ") + labels.at(i)->text() + QStringLiteral(" / ") +
                             labels.at(j)->text();
    return found;
}

// The label findings, for one check of a screen.
inline QStringList labelFaults(QWidget* top)
{
    return cutLabels(top) + overlappingLabels(top);
}

} // namespace ScreenFit
