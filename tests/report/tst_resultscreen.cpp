// The biochemistry report screen as a finished run opens it. It prints by
// itself and tells the operator how the print went on the screen itself,
// never in a box: the end of a run and a remote run wait for no one. Its
// texts fit their places in Chinese.
#include "../instrument/peripheralsfixture.h"
#include "screenfit.h"
#include "uitest.h"
#include "waituntil.h"

#include "calc/testres.h"
#include "cloud/qmqttinstance.h"
#include "platform/systemcommand.h"
#include "report/ui/checkresultdialog.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "shell/globalvariable.h"
#include "sim/simprinter.h"
#include "store/sqliteinterface.h"
#include "widgets/reporttablewidget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

enum class Printer
{
    Thermal,
    ThermalOutOfPaper,
    None,
    A4,
    UnknownA4,
};

// The answers Print gives on a stored result, in the interface language.
QString answer(const QByteArray& source)
{
    return QCoreApplication::translate("OutputSelectDialog", source.constData());
}

// A finished liver panel run of a dog as the run screen hands it over.
struct FinishedRun
{
    explicit FinishedRun(int language)
    {
        UiTest::setLanguage(language);
        QString script = ProjectInfo::kResourceFolder + QStringLiteral("gangongjiancha") +
                         ProjectInfo::kScriptSuffix;
        loaded = panel.loadFile(script);
        worker = std::make_unique<ProjectThread>(&panel);
        for (TestInfo& test : panel.tests) {
            names << test.Name();
            TestRes result(test);
            result.result = 42;
            results.insert(test.Name(), result);
        }
        PatientInfo& patient = GlobalVariable::spatient;
        patient.setSpecies(QStringLiteral("狗"));
        patient.setPetName(QStringLiteral("Rex"));
        patient.setID(QStringLiteral("P-17"));
        patient.setSex(QStringLiteral("male"));
        patient.setAge(730);
        patient.setSwatchType(QStringLiteral("血清"));
        GlobalVariable::sanalyzeresult.setDateTime(QDateTime(QDate(2026, 12, 19), QTime(9, 5)));
    }
    ~FinishedRun()
    {
        delete screen;
        worker.reset();
        QMqttInstance::resetInstanceForTest();
        SqliteInterface::resetInstanceForTest();
    }

    bool attach(Printer kind)
    {
        if (kind == Printer::A4 || kind == Printer::UnknownA4) {
            // No USB printer model is known to the choice: the page has nowhere to go.
            GlobalVariable::gs_A4printer = kind == Printer::A4 ? 0 : -1;
            return TestRoot::writeFile(bench.root.sys("/dev/lp0"), {});
        }
        if (kind == Printer::None)
            return true;
        printer.setPaperOut(kind == Printer::ThermalOutOfPaper);
        if (!printer.plug() || !PrinterCtl::Instance()->StartComm(printer.tty()))
            return false;
        printer.clearReceived();
        return true;
    }

    CheckResultDialog* open(GlobalVariable::analyzetype type = GlobalVariable::PatientTest)
    {
        screen = new CheckResultDialog(*worker, panel, results, names, type);
        screen->show();
        return screen;
    }

    PeripheralBench bench;
    SimPrinter printer{&bench.usb};
    ProjectInfo panel;
    bool loaded = false;
    std::unique_ptr<ProjectThread> worker;
    QStringList names;
    QMap<QString, TestRes> results;
    QPointer<CheckResultDialog> screen;
};

// Windows a person would have to answer besides the screen itself.
QStringList otherWindows(QWidget* screen)
{
    QStringList found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != screen && widget->isVisible())
            found << widget->metaObject()->className();
    if (QApplication::activeModalWidget())
        found << QStringLiteral("modal ") + QApplication::activeModalWidget()->objectName();
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Printer)

class TestResultScreen : public QObject
{
    Q_OBJECT

private slots:
    void printAnswersOnTheScreen_data();
    void printAnswersOnTheScreen();
    void chineseTextsFit();
};

void TestResultScreen::printAnswersOnTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<Printer>("printer");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QByteArray>("shown");
    const QByteArray printed = "打印完成";
    const QByteArray noPrinter = "未发现外接打印机";
    // A receipt is sent as it always was, the paper not asked for: the
    // screen claims nothing for it.
    QTest::newRow("receipt sent") << 2 << Printer::Thermal << false << QByteArray();
    QTest::newRow("receipt sent, paper out")
        << 2 << Printer::ThermalOutOfPaper << false << QByteArray();
    QTest::newRow("no printer") << 2 << Printer::None << false << noPrinter;
    QTest::newRow("fault print, no printer") << 1 << Printer::None << true << noPrinter;
    QTest::newRow("German, no printer") << 7 << Printer::None << false << noPrinter;
    QTest::newRow("A4 page printed") << 1 << Printer::A4 << false << printed;
    QTest::newRow("A4 page, no known printer") << 2 << Printer::UnknownA4 << false << noPrinter;
}

void TestResultScreen::printAnswersOnTheScreen()
{
    QFETCH(int, language);
    QFETCH(Printer, printer);
    QFETCH(bool, failed);
    QFETCH(QByteArray, shown);
    FinishedRun run(language);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(printer));
    GlobalVariable::serror = failed;
    CheckResultDialog* screen = run.open();
    QVERIFY(screen->printAnswer());
    QVERIFY(screen->printAnswer()->text().isEmpty());
    const bool receipt = printer == Printer::Thermal || printer == Printer::ThermalOutOfPaper;
    if (receipt) {
        // The receipt's bytes alone, through to its feed.
        WAIT_VERIFY(run.printer.received().endsWith("\x1bJ\x32"));
        QVERIFY(!run.printer.received().startsWith("\x1bv"));
    } else {
        WAIT_VERIFY(!screen->printAnswer()->text().isEmpty());
    }
    QCOMPARE(screen->printAnswer()->text(), shown.isEmpty() ? QString() : answer(shown));
    // The answer came while the screen went on: nothing waits for a press.
    const QStringList others = otherWindows(screen);
    QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
    QVERIFY(screen->isVisible());
    const QStringList cut = ScreenFit::labelFaults(screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    if (printer == Printer::A4)
        QCOMPARE(SystemCommand::journal().filter("foo2zjs").size(), 1);
    UiTest::saveToGallery(screen, "report",
                          QStringLiteral("CheckResultDialog_printAnswer_%1")
                              .arg(QString::fromLatin1(QTest::currentDataTag()))
                              .replace(QRegularExpression("[^A-Za-z0-9]+"), "_"));
}

// The time, the patient's cells and the labels in the screen's own
// language, each within its place.
void TestResultScreen::chineseTextsFit()
{
    FinishedRun run(GlobalVariable::CH);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(Printer::None));
    CheckResultDialog* screen = run.open();
    WAIT_VERIFY(!screen->printAnswer()->text().isEmpty());
    QVERIFY(screen->table());
    const QStringList faults =
        ScreenFit::labelFaults(screen) + ScreenFit::cutCells(screen->table());
    UiTest::saveToGallery(screen, "report", "CheckResultDialog_zh");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestResultScreen)
#include "tst_resultscreen.moc"
