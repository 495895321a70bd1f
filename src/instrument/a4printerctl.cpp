/*
 * Picks one of two print pipelines by USB identity and runs it on report.pdf. a4PrinterChoose()
 * compares modalias strings with a small table and leaves a converter number in an atomic, which
 * printReport() reads when a job starts. One pipeline goes through a bitmap file and a second
 * program, the other lets Ghostscript write to the device itself.
 */
#include "a4printerctl.h"

#include "instrument/usbdevices.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QFile>
#include <QStringList>

#include <atomic>

const char A4PrinterCtl::kHostPrintout[] = "./a4print.pdf";

namespace {

constexpr int kHpijsTimeoutMs = 120000;

struct A4Printer
{
    const char* product;
    int converter;
};

// Hewlett-Packard printers by product, and the converter each needs.
const char kHpVendor[] = "v03F0";
// Both ids are matched as substrings of the modalias, so they keep its form: a letter and four
// upper-case hex digits.
const A4Printer kPrinters[] = {{"pDF11", 1}, {"p002A", 0}};

std::atomic<int> s_converter{0};

QString printerDevice()
{
    return SystemPaths::map(QStringLiteral("/dev/lp0"));
}

bool printWithFoo2zjs()
{
    const int converted = SystemCommand::execute(
        QStringLiteral("gs"),
        {"-q", "-dBATCH", "-dSAFER", "-dQUIET", "-dNOPAUSE", "-sPAPERSIZE=a4", "-r600x600",
         "-sDEVICE=pbmraw", "-sOutputFile=report.pbm", "report.pdf"});
    // Reads the report.pbm that gs has just written, so the two steps cannot be swapped or run
    // side by side.
    const int sent = SystemCommand::runToFile(
        QStringLiteral("foo2zjs"), {"-P", "-z1", "-L0", "-p9", "-r600x600", "report.pbm"},
        printerDevice());
    return converted == 0 && sent == 0;
}

bool printWithHpijs()
{
    return SystemCommand::execute(QStringLiteral("gs"),
                                  {"-sDEVICE=ijs", "-sIjsServer=hpijs", "-dIjsUseOutputFD",
                                   "-sDeviceManufacturer=HEWLETT-PACKARD",
                                   "-sDeviceModel=deskjet 5550", "-r600x600", "-dNOPAUSE",
                                   "-dSAFER", "-sOutputFile=" + printerDevice(), "report.pdf", "-c",
                                   "quit"},
                                  kHpijsTimeoutMs) == 0;
}

// The converters' output is only recorded on a host, so the page is kept
// where a person can open it.
bool keepOnHost()
{
    const QString kept = SystemPaths::map(QString::fromLatin1(A4PrinterCtl::kHostPrintout));
    // QFile::copy() refuses to overwrite, so the page of an earlier job has to go first; if it
    // cannot be removed, the job fails.
    if (QFile::exists(kept) && !QFile::remove(kept))
        return false;
    return QFile::copy(SystemPaths::map(QStringLiteral("./report.pdf")), kept);
}

} // namespace

void A4PrinterCtl::a4PrinterChoose()
{
    for (const QString& entry : UsbDevices::entries()) {
        const QString modalias = UsbDevices::modalias(entry);
        if (!modalias.contains(QLatin1String(kHpVendor)))
            continue;
        for (const A4Printer& printer : kPrinters) {
            if (modalias.contains(QLatin1String(printer.product))) {
                setConverter(printer.converter);
                // The first known printer wins. When the loops end without a match, the converter
                // keeps the value it had.
                return;
            }
        }
    }
}

int A4PrinterCtl::converter()
{
    return s_converter.load();
}

void A4PrinterCtl::setConverter(int kind)
{
    s_converter = kind;
}

void A4PrinterCtl::resetInstanceForTest()
{
    setConverter(0);
}

bool A4PrinterCtl::printReport()
{
    bool printed = false;
    // Read once, so a printer plugged in during the job cannot change the branch halfway.
    const int chosen = converter();
    if (chosen == 0)
        printed = printWithFoo2zjs();
    else if (chosen == 1)
        printed = printWithHpijs();
    else
        return false;
    return SystemPaths::isHostMode() ? keepOnHost() : printed;
}
