/*
 * Turns the outcome of a print into words for the operator, and starts prints for screens that
 * want an outcome back. thermalPrinter(), printA4() and printThermal() yield an Outcome, and
 * line() gives its text. That text is shown either in a message box by tell() or in a label made
 * by statusLine() and filled by show().
 */
#include "printanswer.h"

#include "export/thermalsender.h"
#include "export/ui/a4page.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"

#include <QCoreApplication>
#include <QLabel>

namespace PrintAnswer {

namespace {

// Right of the buttons at x 7, 125 and 243 (each 112 wide), as tall as they are.
const QRect kStatusPlace(361, 4, 112, 63);
constexpr int kStatusPoints = 12;

// The macro only marks these texts for translation; text() looks them up when they are shown. Both
// must name the same context, or the lookup finds no translation.
const char kPrinted[] = QT_TRANSLATE_NOOP("OutputSelectDialog", "打印完成");
const char kPaperOutText[] = QT_TRANSLATE_NOOP("OutputSelectDialog", "纸已用完，请更换打印纸");
const char kNoPrinter[] = QT_TRANSLATE_NOOP("OutputSelectDialog", "未发现外接打印机");
const char kReconnect[] = QT_TRANSLATE_NOOP("OutputSelectDialog", "请重新插拔打印机数据线");

QString text(const char* source)
{
    return QCoreApplication::translate("OutputSelectDialog", source);
}

} // namespace

Outcome thermalPrinter()
{
    // The port is checked first, so the paper question goes only to an open printer.
    if (!ThermalSender::printerOpen())
        return Outcome::NoPrinter;
    return ThermalSender::paperOut() ? Outcome::PaperOut : Outcome::Printed;
}

void tell(Outcome outcome)
{
    if (outcome == Outcome::NoPrinter) {
        myMessageBoxtwo box(line(outcome), 1, text(kReconnect), QString(), QString(), QString());
        box.exec();
        return;
    }
    myMessageBox box(line(outcome), 1, QString());
    box.exec();
}

Outcome printA4(QPointer<PleaseWaitWidget>& overlay)
{
    return A4Page::printReport(overlay) ? Outcome::Printed : Outcome::NoPrinter;
}

Outcome printThermal(const ReceiptLines::Receipt& receipt, int titleLines, int language)
{
    if (!ThermalSender::printerOpen())
        return Outcome::NoPrinter;
    ThermalSender::send(receipt, titleLines, language);
    // Sent claims no more than that the lines went out; the paper is not asked about on this road.
    return Outcome::Sent;
}

QString line(Outcome outcome)
{
    switch (outcome) {
    case Outcome::PaperOut:
        return text(kPaperOutText);
    case Outcome::NoPrinter:
        return text(kNoPrinter);
    case Outcome::Sent:
        return QString();
    case Outcome::Printed:
        break;
    }
    return text(kPrinted);
}

QLabel* statusLine(QWidget* screen)
{
    auto* status = new QLabel(screen);
    status->setObjectName(QStringLiteral("label_printAnswer"));
    status->setGeometry(kStatusPlace);
    status->setAlignment(Qt::AlignCenter);
    status->setWordWrap(true);
    return status;
}

void show(QLabel* status, Outcome outcome)
{
    const QString shown = line(outcome);
    // Fitting starts from kStatusPoints each time, so a short text gets its size back after a long
    // one. It uses the label's size, which must be set beforehand.
    status->setFont(Fonts::fittedWrapped(Fonts::languageFont(kStatusPoints), shown,
                                         status->contentsRect().size()));
    QPalette palette = status->palette();
    palette.setColor(QPalette::WindowText, outcome == Outcome::Printed || outcome == Outcome::Sent
                                               ? QColor(Qt::black)
                                               : QColor(Qt::red));
    status->setPalette(palette);
    status->setText(shown);
}

} // namespace PrintAnswer
