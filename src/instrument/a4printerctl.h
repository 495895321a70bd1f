#pragma once

// A4 printing of "report.pdf" on a USB printer at "/dev/lp0", converted by
// Ghostscript for the printer model found on the USB bus.
class A4PrinterCtl
{
public:
    // Sets GlobalVariable::gs_A4printer from the first known printer.
    static void a4PrinterChoose();
    // Blocks until the conversion has ended.
    static void printReport();
};
