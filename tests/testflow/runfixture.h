#pragma once

// The set-up of a whole run handed to the home screen: the simulated
// instrument ready for a panel, the messages the service connection sent
// and their decoding by Python.
#include "../run/phasebench.h"
#include "factorycorrections.h"
#include "flowbench.h"
#include "modaldriver.h"
#include "simulatedparameters.h"
#include "uitest.h"
#include "waituntil.h"

#include "app/startupservices.h"
#include "calc/calibrateinfo.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "config/startmode.h"
#include "disc/dravikcode.h"
#include "instrument/motorctl.h"
#include "instrument/printerctl.h"
#include "platform/clock.h"
#include "run/testsession.h"
#include "selfcheck/miqc.h"
#include "shell/homeservices.h"
#include "sim/simprinter.h"
#include "testflow/ui/checkdialog.h"
#include "testflow/ui/testroad.h"

#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QtTest>

#include <cmath>

namespace RunFixture {

inline QString caption(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

inline QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

// The messages the service connection sent; its link is registered as the
// start-up does, so that finished records go to it.
struct Published
{
    Published()
    {
        StartupServices::registerLink(LinkManager::Role::Cloud);
        QMqttInstance::setPublishTap([this](const QByteArray& payload) {
            QMutexLocker locker(&lock);
            payloads << payload;
        });
    }
    ~Published() { QMqttInstance::setPublishTap(nullptr); }
    QList<QByteArray> all()
    {
        QMutexLocker locker(&lock);
        return payloads;
    }
    QMutex lock;
    QList<QByteArray> payloads;
};

// The command name and the JSON body of a CMD_ message, read by Python.
inline QByteArray decodeMessage(const QByteArray& payload)
{
    const QString script = QStringLiteral("import sys,struct,json\n"
                                          "b=bytes.fromhex(sys.argv[1]);o=0\n"
                                          "def qs():\n"
                                          "  global o\n"
                                          "  n=struct.unpack('>I',b[o:o+4])[0];o+=4\n"
                                          "  if n==0xffffffff: return ''\n"
                                          "  s=b[o:o+n].decode('utf-16-be');o+=n;return s\n"
                                          "name=qs();client=qs()\n"
                                          "n=struct.unpack('>I',b[o:o+4])[0];o+=4\n"
                                          "body=json.loads(b[o:o+n])\n"
                                          "print(name);print(json.dumps(body,sort_keys=True))\n");
    return run(QStringLiteral("python3"), {"-c", script, QString::fromLatin1(payload.toHex())});
}

inline QByteArray canonicalJson(const QByteArray& json)
{
    return run(QStringLiteral("python3"),
               {"-c", "import sys,json;print(json.dumps(json.loads(sys.stdin.read()),"
                      "sort_keys=True))"},
               json)
        .trimmed();
}

inline bool withinTolerance(double result, double truth)
{
    return std::fabs(result - truth) <= 0.03 * std::fabs(truth) + 0.05;
}

// A run readyRun could not prepare: the case fails here with the step that
// failed, and the caller gets an empty run.
inline PreparedRun notReady(PreparedRun& prepared, const char* why)
{
    QTest::qFail(why, __FILE__, __LINE__);
    prepared.project.tests.clear();
    return prepared;
}

// The simulated instrument ready for a run of a panel (the liver panel
// unless named) as the road leaves it: patient, disc identity, test time, panel and corrections;
// the printer open, no A4 printer, the service connection up.
inline PreparedRun readyRun(FlowBench& bench, const QMap<QString, double>& truths,
                            analyzetype type = PatientTest,
                            const QString& script = QStringLiteral("gangongjiancha"),
                            int panelId = 61)
{
    HomeServices::resetForTest();
    StartMode::setProjectTest(true);
    MotorCtl::setMotorType(1);
    CalibrateInfo::resetInstanceForTest();
    DravikCode::resetInstanceForTest();
    DravikCode::Instance()->date = Clock::now().addDays(-30).toString("yyMMdd");
    bench.simulator.mainBoard()->setTemperatureOverride(37.0);
    CfgSettingIni::Instance()->setMcucfg(simulatedParameters());
    MiQC::resetStateForTest();
    MiQC::McuInit();
    MiQC::Load_Parameter();
    bench.simulator.disc()->setInserted(true);
    bench.simulator.disc()->loadPanel(bundledScript(script), truths);

    SimPrinter* printer = bench.simulator.peripherals()->printer();
    PreparedRun prepared;
    if (!printer->plug())
        return notReady(prepared, "the simulated printer did not plug in");
    if (!PrinterCtl::Instance()->StartComm(printer->tty()))
        return notReady(prepared, "the printer link did not open on the simulated printer");
    printer->clearReceived();
    // No A4 printer: the receipt is the thermal one.
    QFile::remove(bench.root.sys("/dev/lp0"));
    NetworkState::setNetType(0);

    PatientInfo& patient = prepared.session.patient;
    patient.setSpecies(QStringLiteral("狗"));
    patient.setSwatchType(QStringLiteral("Serum"));
    patient.setID(QStringLiteral("P-17"));
    patient.setPetName(QStringLiteral("Rex"));
    prepared.session.disc = {panelId, QStringLiteral("250107"), 4242, QString(), 0};
    QString path = ProjectInfo::kResourceFolder + script + ProjectInfo::kScriptSuffix;
    if (!prepared.project.loadFile(path))
        return notReady(prepared,
                        qPrintable(QStringLiteral("the panel script %1 did not load").arg(path)));
    prepared.project.panelid = panelId;
    prepared.lot = 250107;
    prepared.type = type;
    for (const TestInfo& t : prepared.project.tests) {
        CorrectInfo c;
        c.k = t.fac_k();
        c.b = t.fac_b();
        prepared.corrections << c;
    }
    TestRoad::stampTest(prepared.project, prepared.session);

    // The patient form's pinyin keyboard reads the dictionary.
    TestRoot::writeFile(bench.root.app(QStringLiteral("pinyin/ziku")),
                        TestRoot::readFile(UiTest::builtFile("pinyin/ziku")));
    return prepared;
}

// The run screen of a road, looked at once its report has been closed:
// whether that ended the screen walk, and how the run went.
struct RunScreenWatch
{
    void seen(QWidget* screen) { run = qobject_cast<CheckDialog*>(screen); }
    void reportClosed()
    {
        QVERIFY(run);
        walkEnded = run->walkEnded();
        outcome = run->outcome();
    }

    QPointer<CheckDialog> run;
    bool walkEnded = false;
    RunOutcome outcome;
};

// The patient form that heads a patient run: filled in and passed on.
inline void fillPatientForm(QWidget* form)
{
    form->findChild<QLineEdit*>("lineEdit_petname")->setText("Rex");
    form->findChild<QLineEdit*>("lineEdit_age")->setText("3");
    form->findChild<QLineEdit*>("lineEdit_id")->setText("P-17");
    const QString next = QCoreApplication::translate("PatientInformationDialog", "下 一 步");
    QVERIFY(ModalDriver::pressButton(form, next));
    QVERIFY(ModalDriver::pressButton(form, next));
}

// A text as the messages carry it: UTF-16BE.
inline QByteArray utf16be(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return bytes;
}

// The last message of a command the service connection has sent so far;
// empty while there is none.
inline QByteArray sentMessage(Published& published, const QString& command)
{
    // The name as UTF-16BE, without its first zero byte.
    QByteArray name = utf16be(command);
    name.remove(0, 1);
    QByteArray message;
    for (const QByteArray& p : published.all())
        if (p.contains(name))
            message = p;
    return message;
}

// The last message of a command the service connection sent, once there is one.
inline QByteArray lastMessage(Published& published, const QString& command)
{
    QByteArray message;
    const bool sent = TestWait::until([&] {
        message = sentMessage(published, command);
        return !message.isEmpty();
    });
    return sent ? message : QByteArray();
}

} // namespace RunFixture
