/*
 * Sends one fixed sentence in several languages to the thermal printer, grouped by the code page
 * the letters need. printThermal() checks the link, then the paper, and only then walks the table,
 * handing each line to printLine(). useA4Printer() stands apart: a caller asks it which printer
 * the test is for.
 */
#include "printtestpage.h"

#include "instrument/printerctl.h"
#include "platform/systempaths.h"

#include <QFile>
#include <QString>

namespace PrintTestPage {

namespace {

struct Group
{
    int codePage; // 0: GB2312 without a code-page set-up
    QStringList lines;
};

// Two groups share code page 4 and stay separate, because the feed follows each group.
const QVector<Group>& groups()
{
    static const QVector<Group> table{
        {0,
         {QStringLiteral("打印测试正常"), QStringLiteral("Printing test is passed."),
          QStringLiteral("Il test di stampa è stato superato."),
          QStringLiteral("Le test d'impression est réussi.")}},
        {1, {QStringLiteral("Тест на печать пройден.")}},
        {2,
         {QStringLiteral("Drucktest ist bestanden."),
          QStringLiteral("Prueba de impresión superada.")}},
        {3, {QStringLiteral("Test drukowania zdany.")}},
        {4, {QStringLiteral("Baskı testi geçildi.")}},
        {4, {QStringLiteral("Teste de impressão foi aprovado.")}},
    };
    return table;
}

// Code page 0 goes out through LPrint() without a code-page call; any other value is set first and
// passed along to LPrint_other() as well. Both ways repeat the whole set-up for each line, so
// lines of different code pages can follow one another.
void printLine(PrinterCtl* printer, int codePage, const QString& line)
{
    printer->Reset();
    if (codePage == 0) {
        printer->SetArray(6);
        printer->Setdirection(0);
        printer->SetFont(1);
        printer->LPrint(line);
        return;
    }
    printer->Setcanclemode();
    printer->Setcodepage(codePage);
    printer->Setprintmode(0);
    printer->Setdirection(0);
    printer->SetFont(1);
    printer->LPrint_other(line, codePage);
}

} // namespace

bool useA4Printer(int language)
{
    // The device file is looked up only for languages 1 and 2; any other language gives false at
    // once.
    return (language == 1 || language == 2) &&
           QFile::exists(SystemPaths::map(QStringLiteral("/dev/lp0")));
}

Result printThermal()
{
    PrinterCtl* printer = PrinterCtl::Instance();
    if (!printer->isOpen())
        return Result::NoPrinter;
    if (printer->askPaperOut())
        return Result::PaperOut;
    for (const Group& group : groups()) {
        for (const QString& line : group.lines)
            printLine(printer, group.codePage, line);
        printer->PFeed(50);
    }
    return Result::Printed;
}

} // namespace PrintTestPage
