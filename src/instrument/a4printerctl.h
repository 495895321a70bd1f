#pragma once

// A4 printing of "report.pdf" on a USB printer at "/dev/lp0", converted by
// Ghostscript for the printer model found on the USB bus.
class A4PrinterCtl
{
public:
    // Sets the converter from the first known printer.
    static void a4PrinterChoose();
    // The converter for the printer found: 0 foo2zjs, 1 hpijs; another
    // value prints nothing. The hot-plug handler and a print worker may
    // meet on it.
    static int converter();
    static void setConverter(int kind);
    // Back to foo2zjs.
    static void resetInstanceForTest();
    // Blocks until the conversion has ended; false when no known printer
    // took the page. On a development machine the page the printer would
    // get is also kept as kHostPrintout, and that decides the answer.
    static bool printReport();

    static const char kHostPrintout[]; // "./a4print.pdf"
};
