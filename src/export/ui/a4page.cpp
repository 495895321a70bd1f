/*
 * Draws an A4 report into a PDF through a QPainter on a QPrinter, and hands the finished file to
 * the printer. The constructor prepares printer, painter and font; drawing calls follow, and
 * finish() or the destructor ends them. m_font is the shared state: wrapping and measuring read it
 * directly, while applyFont() passes it to the painter. With no active painter the drawing calls
 * return without effect, so callers need no check of their own.
 */
#include "a4page.h"

#include "instrument/a4printerctl.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "widgets/fonts.h"
#include "widgets/pleasewaitwidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextLayout>

const char A4Page::kPdfFile[] = "./report.pdf";
const char A4Page::kRasterFile[] = "./report.pbm";

namespace {

constexpr int kResolution = 300;
constexpr double kMarginMm = 8.0;

} // namespace

A4Page::A4Page(QWidget* owner)
    : m_overlay(new PleaseWaitWidget(QCoreApplication::translate("A4Page", "打印中"), 0, owner)),
      m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    // The events are processed at once so that the overlay can paint before the set-up and drawing
    // keep the event loop waiting.
    m_overlay->show();
    QCoreApplication::processEvents();
    const QString pdf = SystemPaths::map(QString::fromLatin1(kPdfFile));
    for (const QString& stale : {pdf, SystemPaths::map(QString::fromLatin1(kRasterFile))}) {
        if (QFile::exists(stale))
            QFile::remove(stale);
    }
    m_printer->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                              QPageLayout::Millimeter);
    m_printer->setResolution(kResolution);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdf);
    if (!m_painter.begin(m_printer.get()))
        qWarning() << "the A4 report cannot be written:" << pdf;
    m_font = Fonts::languageFont(16);
    applyFont();
}

A4Page::~A4Page()
{
    finish();
}

void A4Page::setFontSize(int points)
{
    m_font.setPointSize(points);
    applyFont();
}

void A4Page::setItalic(bool italic)
{
    m_font.setItalic(italic);
    applyFont();
}

void A4Page::applyFont()
{
    // m_font itself changes even without an active painter, since wrap() still measures with it.
    if (isActive())
        m_painter.setFont(m_font);
}

bool A4Page::isActive() const
{
    return m_painter.isActive();
}

void A4Page::text(int x, int y, const QString& text)
{
    if (!isActive())
        return;
    const QStringList lines = wrap(text, printableWidth() - x);
    // Metrics are taken for the printer: at its 300 dpi a font has other pixel sizes than on the
    // screen.
    const int spacing = QFontMetrics(m_font, m_printer.get()).lineSpacing();
    for (int i = 0; i < lines.size(); ++i)
        m_painter.drawText(QPoint(x, y + i * spacing), lines.at(i));
}

void A4Page::cell(int x, int y, int right, const QString& text)
{
    if (!isActive())
        return;
    const QFontMetrics metrics(m_font, m_printer.get());
    m_painter.drawText(QPoint(x, y), metrics.elidedText(text.trimmed(), Qt::ElideRight, right - x));
}

void A4Page::fittedText(const QRect& area, const QString& text, int smallest)
{
    if (!isActive())
        return;
    const QFont kept = m_font;
    // From the top of the first line to the last baseline: ascent 40 and spacing 50 give 140 for
    // three lines. The last line's descent is left out, as it hangs below the area.
    const auto height = [this](int lines) {
        const QFontMetrics metrics(m_font, m_printer.get());
        return metrics.ascent() + (lines - 1) * metrics.lineSpacing();
    };
    QStringList lines = wrap(text, area.width());
    // wrap() measures with m_font, so the text is wrapped anew at each size and may need fewer
    // lines. The loop ends at `smallest` even if the text is still too tall; its first lines then
    // stand above the area.
    while (m_font.pointSize() > smallest &&
           height(int(lines.size())) > area.bottom() - area.top()) {
        m_font.setPointSize(m_font.pointSize() - 1);
        lines = wrap(text, area.width());
    }
    applyFont();
    const int spacing = QFontMetrics(m_font, m_printer.get()).lineSpacing();
    // With bottom 3200, spacing 50 and three lines, the baselines are 3100, 3150 and 3200.
    for (int i = 0; i < lines.size(); ++i)
        m_painter.drawText(
            QPoint(area.left(), area.bottom() - (int(lines.size()) - 1 - i) * spacing),
            lines.at(i));
    m_font = kept;
    applyFont();
}

QRect A4Page::closingRemark(int x) const
{
    const int signersDescent = 12;
    // A QRect includes both corners given here, so bottom() is exactly the baseline 3200 and
    // fittedText() has 3200 - 3152 = 48 pixels of height.
    return QRect(QPoint(x, 3140 + signersDescent), QPoint(printableWidth(), 3200));
}

int A4Page::printableWidth() const
{
    // A4 is 210 mm wide; less two margins of 8 mm that is 194 mm, about 2291 pixels at 300 dpi.
    return m_printer->pageLayout().paintRectPixels(kResolution).width();
}

QStringList A4Page::wrap(const QString& text, int width) const
{
    QTextLayout layout(text, m_font, m_printer.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it is set before textLength() is
        // read. qMax keeps it positive when a caller's x lies at or past the right edge.
        line.setLineWidth(qMax(1, width));
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

void A4Page::band(int x, int y, int width, int height, const QString& text)
{
    if (isActive())
        m_painter.drawText(QRect(x, y, width, height), Qt::AlignCenter, text);
}

void A4Page::rule(int y, bool dashed)
{
    if (!isActive())
        return;
    QPen pen;
    pen.setWidth(1);
    // Dash lengths count in pen widths, so at width 1 they are pixels.
    if (dashed)
        pen.setDashPattern({15, 9, 15, 9});
    m_painter.setPen(pen);
    m_painter.drawLine(0, y, kRuleEnd, y);
}

void A4Page::line(int x1, int y1, int x2, int y2)
{
    if (!isActive())
        return;
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.drawLine(x1, y1, x2, y2);
}

void A4Page::box(const QRect& rect, const QColor& fill)
{
    if (!isActive())
        return;
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    m_painter.drawRect(rect);
    // The brush stays with the painter, so it is cleared to keep later shapes unfilled.
    m_painter.setBrush(Qt::NoBrush);
}

void A4Page::newPage()
{
    if (isActive())
        m_printer->newPage();
}

void A4Page::finish()
{
    // The destructor calls this again after a call by hand; only the first one acts.
    if (m_finished)
        return;
    m_finished = true;
    SystemCommand::execute(QStringLiteral("sync"));
    if (isActive())
        m_painter.end();
}

PleaseWaitWidget* A4Page::overlay() const
{
    return m_overlay;
}

bool A4Page::printReport(QPointer<PleaseWaitWidget>& overlay)
{
    A4PrinterCtl::a4PrinterChoose();
    const bool printed = A4PrinterCtl::printReport();
    // Closed whether or not a printer took the file. The QPointer is null if the overlay was
    // already deleted.
    if (overlay)
        overlay->close();
    overlay = nullptr;
    return printed;
}
