#include "printanswer.h"

#include "instrument/printerctl.h"
#include "platform/clock.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"

#include <QCoreApplication>

namespace PrintAnswer {

namespace {

// The printer's answer to the paper request: a reply, so that a busy host
// does not take a late "paper out" for paper present.
constexpr int kPaperWaitMs = 100;
constexpr char kPaperOut = 0x01;

QString text(const char* source)
{
    return QCoreApplication::translate("OutputSelectDialog", source);
}

} // namespace

Outcome thermalPrinter()
{
    PrinterCtl* printer = PrinterCtl::Instance();
    if (!printer->isOpen())
        return Outcome::NoPrinter;
    printer->Setpaper();
    Clock::sleepForReply(kPaperWaitMs);
    const QByteArray answer = printer->ReadMyCom();
    return !answer.isEmpty() && answer.at(0) == kPaperOut ? Outcome::PaperOut : Outcome::Printed;
}

void tell(Outcome outcome)
{
    if (outcome == Outcome::NoPrinter) {
        myMessageBoxtwo box(text(QT_TRANSLATE_NOOP("OutputSelectDialog", "未发现外接打印机")), 1,
                            text(QT_TRANSLATE_NOOP("OutputSelectDialog", "请重新插拔打印机数据线")),
                            QString(), QString(), QString());
        box.exec();
        return;
    }
    const char* source = outcome == Outcome::PaperOut
                             ? QT_TRANSLATE_NOOP("OutputSelectDialog", "纸已用完，请更换打印纸")
                             : QT_TRANSLATE_NOOP("OutputSelectDialog", "打印完成");
    myMessageBox box(text(source), 1, QString());
    box.exec();
}

} // namespace PrintAnswer
