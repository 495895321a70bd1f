/*
 * Prints a receipt on the thermal printer, in one of two orders. Code-page languages print from
 * the first line to the last, with the item lines in Chinese mode between a head and a foot in the
 * language's own table; the others print `lines` alone, last line first. send fits the lines to
 * the paper, picks the order and feeds the paper afterwards, all through the one PrinterCtl
 * instance.
 */
#include "thermalsender.h"

#include "instrument/printerctl.h"

namespace ThermalSender {

namespace {

constexpr char kFeed = 50;
constexpr char kLineSpacing = 6;
// Serves both as the magnification for fitting the titles and as the font they print in; the two
// must agree, or titles are broken for the wrong width.
constexpr int kTitleFont = 2;

// The set-up sequence; a language whose texts have a code table but that
// selects none (Czech) selects that table too, so its letters print as
// they were encoded.
void setUp(PrinterCtl* printer, int language)
{
    printer->Reset();
    printer->Setcanclemode();
    printer->Setcodepage();
    const int table = PrinterCtl::printTableForLanguage(language);
    if (PrinterCtl::codeTableForLanguage(language) < 0 && table > 0)
        printer->selectCodeTable(table);
    printer->Setprintmode(0);
    printer->Setdirection(0);
}

void sendCodePage(PrinterCtl* printer, const ReceiptLines::Receipt& receipt, int language)
{
    const int table = PrinterCtl::printTableForLanguage(language);
    setUp(printer, language);
    for (const QString& line : receipt.lines)
        printer->LPrintText(line, table);
    for (const QString& line : receipt.itemLines) {
        printer->Reset();
        printer->SetArray(kLineSpacing);
        printer->SetFont(1);
        printer->Setdirection(0);
        printer->LPrintText(line, PrinterCtl::kChineseMode);
    }
    // The item lines went out in Chinese mode after resets of their own, so the footer needs the
    // whole set-up again.
    setUp(printer, language);
    for (const QString& line : receipt.footLines)
        printer->LPrintText(line, table);
}

// `titleLines` counts lines after fitting, since it is compared with indexes of the fitted list.
// An empty list prints nothing.
void sendReversed(PrinterCtl* printer, const QStringList& lines, int titleLines)
{
    for (int i = lines.size() - 1; i >= 0; --i) {
        const int font = i < titleLines ? kTitleFont : 1;
        printer->Reset();
        printer->SetArray(kLineSpacing);
        printer->SetFont(char(font));
        printer->LPrintText(lines.at(i), PrinterCtl::kChineseMode, font);
    }
}

} // namespace

void send(const ReceiptLines::Receipt& receipt, int titleLines, int language)
{
    PrinterCtl* printer = PrinterCtl::Instance();
    // A closed printer drops the receipt without a report to the caller, who can ask printerOpen
    // first.
    if (!printer->isOpen())
        return;
    // Lines the builders fitted stay as they are; others are fitted here.
    const int titles = int(ReceiptLines::fittedLines(receipt.lines.mid(0, titleLines),
                                                     PrinterCtl::kChineseMode, kTitleFont, true)
                               .size());
    // Takes the count before fitting, while sendReversed takes `titles`: if one of two title lines
    // breaks into two, these are 2 and 3.
    const ReceiptLines::Receipt fitted = ReceiptLines::fitted(receipt, language, titleLines);
    if (ReceiptLines::codePageLanguage(language))
        sendCodePage(printer, fitted, language);
    else
        sendReversed(printer, fitted.lines, titles);
    printer->PFeed(kFeed);
}

bool printerOpen()
{
    return PrinterCtl::Instance()->isOpen();
}

bool paperOut()
{
    return PrinterCtl::Instance()->askPaperOut();
}

} // namespace ThermalSender
