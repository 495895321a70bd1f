#include "thermalsender.h"

#include "instrument/printerctl.h"

namespace ThermalSender {

namespace {

constexpr char kFeed = 50;
constexpr char kLineSpacing = 6;

void setUp(PrinterCtl* printer)
{
    printer->Reset();
    printer->Setcanclemode();
    printer->Setcodepage();
    printer->Setprintmode(0);
    printer->Setdirection(0);
}

void sendCodePage(PrinterCtl* printer, const ReceiptLines::Receipt& receipt)
{
    setUp(printer);
    for (const QString& line : receipt.lines)
        printer->LPrint_other(line);
    for (const QString& line : receipt.itemLines) {
        printer->Reset();
        printer->SetArray(kLineSpacing);
        printer->SetFont(1);
        printer->Setdirection(0);
        printer->LPrint(line);
    }
    setUp(printer);
    for (const QString& line : receipt.footLines)
        printer->LPrint_other(line);
}

void sendReversed(PrinterCtl* printer, const QStringList& lines, int titleLines)
{
    for (int i = lines.size() - 1; i >= 0; --i) {
        printer->Reset();
        printer->SetArray(kLineSpacing);
        printer->SetFont(i < titleLines ? 2 : 1);
        printer->LPrint(lines.at(i));
    }
}

} // namespace

void send(const ReceiptLines::Receipt& receipt, int titleLines, int language)
{
    PrinterCtl* printer = PrinterCtl::Instance();
    if (!printer->isOpen())
        return;
    if (language >= 5 && language <= 13)
        sendCodePage(printer, receipt);
    else
        sendReversed(printer, receipt.lines, titleLines);
    printer->PFeed(kFeed);
}

} // namespace ThermalSender
