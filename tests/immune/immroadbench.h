#pragma once

// The whole simulated instrument with the immunoassay module connected,
// the handheld scanner open and no A4 printer, for the immune screens and
// the home screen's immune roads.
#include "../testflow/flowbench.h"
#include "immunefixture.h"
#include "modaldriver.h"

#include "cloud/qmqttinstance.h"
#include "immune/immprojectthread.h"
#include "immune/ui/immcheckdialog.h"
#include "screens/runprogress.h"
#include "shell/homeservices.h"
#include "sim/simimmunemodule.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

struct ImmRoadBench
{
    explicit ImmRoadBench(int language = 1) : flow(language)
    {
        HomeServices::resetForTest();
        HomeServices::instance().awaitPowerCut = [this] { ++powerCuts; };
        CalibrateInfo::resetInstanceForTest();
        // Receipts go to the (closed) thermal printer: nothing is printed.
        QFile::remove(flow.root.sys(QStringLiteral("/dev/lp0")));
        // The patient form's pinyin keyboard reads the dictionary.
        TestRoot::writeFile(flow.root.app(QStringLiteral("pinyin/ziku")),
                            TestRoot::readFile(UiTest::builtFile("pinyin/ziku")));
    }
    ~ImmRoadBench()
    {
        ModalDriver::closeAll();
        Clock::setNow(QDateTime());
        QMqttInstance::resetInstanceForTest();
        HomeServices::resetForTest();
    }

    SimImmuneModule* module() { return flow.simulator.peripherals()->immuneModule(); }

    // Plugs the module and waits for its identity and start-up code.
    bool connectModule()
    {
        if (!module()->plug() || !ImmuneComdata::Instance()->StartComm(module()->tty()))
            return false;
        return QTest::qWaitFor(
            [] {
                ImmuneComdata* link = ImmuneComdata::Instance();
                return !link->machineId.get().isEmpty() && !link->errCode.get().isEmpty();
            },
            5000);
    }

    bool openScanner()
    {
        BarCodeCtl* reader = BarCodeCtl::Instance();
        return reader->CommCanOpend();
    }

    // A card of this month's lot, 30 s to develop, that the module runs.
    ImmCodeInfo card(int project, int serial = 12, int seconds = 30)
    {
        ImmCodeInfo c = SimImmuneModule::defaultCard(project);
        c.date = Clock::now().toString(QStringLiteral("yyMMdd"));
        c.lot = (c.date.left(4) + QStringLiteral("07")).toInt();
        c.serial = serial;
        c.testtime = seconds;
        module()->setCard(c);
        return c;
    }

    // The card's printed code, framed as a reader delivers it.
    static QByteArray reading(const ImmCodeInfo& c)
    {
        return SimPeripherals::reading("card", SimCodes::immuneCard(c));
    }
    bool scan(const ImmCodeInfo& c, const QByteArray& via = "scanner")
    {
        return flow.simulator.peripherals()->deliver(via, reading(c));
    }

    QString db() const { return flow.root.app(SqliteInterface::kFileName); }

    static QByteArray run(const QString& program, const QStringList& args)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, args);
        process.waitForFinished(30000);
        return process.readAllStandardOutput().trimmed();
    }
    QByteArray sqlite(const QString& statement) const
    {
        return run(QStringLiteral("sqlite3"), {db(), statement});
    }
    // The test-in-progress record as Python's configparser reads it:
    // "key=value" lines of group imm, or "none" without the group.
    QByteArray recorded() const
    {
        const char* script = "import configparser,sys\n"
                             "c=configparser.ConfigParser()\n"
                             "c.read(sys.argv[1])\n"
                             "print('\\n'.join(k+'='+v for k,v in c['imm'].items()) "
                             "if c.has_section('imm') else 'none')\n";
        return run(QStringLiteral("python3"),
                   {"-c", script, flow.root.app(QStringLiteral("ResultSetting.ini"))});
    }

    FlowBench flow;
    int powerCuts = 0;
};

namespace ImmRoad {

inline QString caption(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Fills the patient form (age, pet name, species when given) and confirms both pages.
inline ModalDriver::Action fillPatient(const QString& name, const QString& species = QString())
{
    return [name, species](QWidget* form) {
        form->findChild<QLineEdit*>("lineEdit_age")->setText("2");
        form->findChild<QLineEdit*>("lineEdit_petname")->setText(name);
        if (!species.isEmpty())
            QMetaObject::invokeMethod(form, "setspecies", Q_ARG(QString, species));
        const QString next = caption("PatientInformationDialog", "下 一 步");
        ModalDriver::pressButton(form, next);
        ModalDriver::pressButton(form, next);
    };
}

// Waits for the tray dialog's load button and presses it.
inline ModalDriver::Action loadCard(QStringList* stuck)
{
    return [stuck](QWidget* shown) {
        const QString load = caption("ImmOutputChipDialog", "进 舱");
        QPointer<QWidget> w(shown);
        const auto ready = [&] { return !w || ModalDriver::findButton(w, load); };
        if (!QTest::qWaitFor(ready, 10000) || !w || !ModalDriver::pressButton(w, load))
            *stuck << QStringLiteral("no load button on the tray dialog");
    };
}

// What the run screen counts down from. The screen's one-second tick may
// fall before it is read: the seconds it has counted are read with the text
// it shows, which must be the start less those seconds.
inline QString countdownStart(const ImmCheckDialog* screen)
{
    const int planned = screen->plannedSeconds();
    const int counted = screen->elapsedSeconds();
    const QString shown = screen->remainingText();
    const QString start = RunProgress::countdownText(planned);
    if (shown != RunProgress::countdownText(qMax(planned - counted, 0)))
        return QStringLiteral("%1, but %2 shown after %3 s").arg(start, shown).arg(counted);
    return start;
}

inline QStringList classesSeen(const ModalDriver& driver)
{
    QStringList out;
    for (const QPointer<QWidget>& w : driver.seen())
        out << (w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("gone"));
    return out;
}

} // namespace ImmRoad
