#include "a4printerctl.h"

#include "instrument/usbdevices.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "shell/globalvariable.h"

#include <QStringList>

namespace {

constexpr int kHpijsTimeoutMs = 120000;

struct A4Printer
{
    const char* product;
    int converter;
};

// Hewlett-Packard printers by product, and the converter each needs.
const char kHpVendor[] = "v03F0";
const A4Printer kPrinters[] = {{"pDF11", 1}, {"p002A", 0}};

QString printerDevice()
{
    return SystemPaths::map(QStringLiteral("/dev/lp0"));
}

void printWithFoo2zjs()
{
    SystemCommand::execute(QStringLiteral("gs"),
                           {"-q", "-dBATCH", "-dSAFER", "-dQUIET", "-dNOPAUSE", "-sPAPERSIZE=a4",
                            "-r600x600", "-sDEVICE=pbmraw", "-sOutputFile=report.pbm",
                            "report.pdf"});
    SystemCommand::runToFile(QStringLiteral("foo2zjs"),
                             {"-P", "-z1", "-L0", "-p9", "-r600x600", "report.pbm"},
                             printerDevice());
}

void printWithHpijs()
{
    SystemCommand::execute(QStringLiteral("gs"),
                           {"-sDEVICE=ijs", "-sIjsServer=hpijs", "-dIjsUseOutputFD",
                            "-sDeviceManufacturer=HEWLETT-PACKARD", "-sDeviceModel=deskjet 5550",
                            "-r600x600", "-dNOPAUSE", "-dSAFER", "-sOutputFile=" + printerDevice(),
                            "report.pdf", "-c", "quit"},
                           kHpijsTimeoutMs);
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
                GlobalVariable::gs_A4printer = printer.converter;
                return;
            }
        }
    }
}

void A4PrinterCtl::printReport()
{
    if (GlobalVariable::gs_A4printer == 0)
        printWithFoo2zjs();
    else if (GlobalVariable::gs_A4printer == 1)
        printWithHpijs();
}
