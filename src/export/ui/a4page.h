#pragma once

#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QString>

#include <memory>

class PleaseWaitWidget;
class QPrinter;
class QWidget;

// One A4 report page drawn into "./report.pdf": 300 dpi, 8 mm margins,
// coordinates in device pixels of the printable area. Making a page shows
// the busy overlay "打印中" over its owner and removes the previous
// "./report.pdf" and "./report.pbm"; finish() syncs and completes the file.
// A file that cannot be written is logged and drawing goes on without it,
// so the report's road does not stop. printReport() hands the file to the
// A4 printer and closes the overlay.
class A4Page
{
public:
    static const char kPdfFile[];    // "./report.pdf"
    static const char kRasterFile[]; // "./report.pbm"
    static const int kRuleEnd = 2300;

    explicit A4Page(QWidget* owner);
    ~A4Page();

    // Font family by language, size in points.
    void setFontSize(int points);
    void setItalic(bool italic);
    // A text on one baseline from (x, y); what would pass the printable
    // width goes on below, one line spacing down for each further line.
    void text(int x, int y, const QString& text);
    // A text on one baseline from (x, y) that ends before `right`: one too
    // long for its column is shortened with an ellipsis.
    void cell(int x, int y, int right, const QString& text);
    // The width between the margins, in device pixels.
    int printableWidth() const;
    // The text broken into lines of at most `width` pixels in the current
    // font: at word boundaries, inside a word only where it alone is wider.
    QStringList wrap(const QString& text, int width) const;
    // A text inside `area`, its last line standing on the area's bottom and
    // its first reaching no higher than the area's top: wrapped within the
    // area's width, and a point smaller at a time, to no less than
    // `smallest`, until its lines fit. Lines go up from the bottom so that
    // a rule just below stays clear. The page's font is kept for what follows.
    void fittedText(const QRect& area, const QString& text, int smallest = 6);
    // A text centred in the band (x, y, width, height).
    void band(int x, int y, int width, int height, const QString& text);
    // The room of the closing remark right of `x`: under the signers' row
    // (baseline 3140), its baseline 3200, above the dashed rule at 3220.
    QRect closingRemark(int x) const;
    // A rule from x 0 to 2300, solid or dashed (15, 9).
    void rule(int y, bool dashed = false);
    // A line and a rectangle (filled with `fill` when it is valid) in the
    // solid pen of width 1.
    void line(int x1, int y1, int x2, int y2);
    void box(const QRect& rect, const QColor& fill = QColor());
    // Continues on a new page.
    void newPage();
    bool isActive() const;
    // Syncs the file systems and completes the file.
    void finish();
    // The overlay the page showed; it stays up after finish().
    PleaseWaitWidget* overlay() const;

    // Chooses the A4 printer, prints the file and closes `overlay`; false
    // when no known printer took it.
    static bool printReport(QPointer<PleaseWaitWidget>& overlay);

private:
    void applyFont();

    QPointer<PleaseWaitWidget> m_overlay;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    bool m_finished = false;
};
