#pragma once

#include "../instrument/fpgafixture.h"
#include "factorycorrections.h"
#include "simulatedparameters.h"
#include "waituntil.h"

#include "calc/calibrateinfo.h"
#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "config/startmode.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"
#include "run/runstate.h"
#include "run/testabsb.h"

#include <QFile>
#include <QStringList>
#include <QTest>

#include <memory>

// The run state of a phase under test, without the run thread around it.
struct FakeRun : RunState
{
    void closeallthread() override { ++closed; }
    void emitAbsbchked(const QString& name) override { checked << name; }

    int closed = 0;
    QStringList checked;
};

inline QString bundledScript(const QString& name)
{
    QFile file(ProjectInfo::kResourceFolder + name + ProjectInfo::kScriptSuffix);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A simulated instrument with a bundled panel's disc in the drawer and a
// run state built for it as the run thread builds its own.
struct PhaseBench
{
    explicit PhaseBench(const QString& panelName, int panelId,
                        const QMap<QString, double>& truths = {})
    {
        CalibrateInfo::resetInstanceForTest();
        StartMode::setProjectTest(true);
        const McuCfg cfg = simulatedParameters();
        CfgSettingIni::Instance()->setMcucfg(cfg);
        // The start-up self-check loads the parameters the disc checks use.
        MiQC::resetStateForTest();
        MiQC::McuInit();
        MiQC::Load_Parameter();
        const QString script = bundledScript(panelName);
        bench.disc.setInserted(true);
        bench.disc.loadPanel(script, truths);
        QString path = ProjectInfo::kResourceFolder + panelName + ProjectInfo::kScriptSuffix;
        panel.loadFile(path);
        useFactoryCorrections(panel.tests);
        run.panelLot.panelid = panelId;
        run.setPanelId(panelId);
        run.dataFolder = QStringLiteral("./TmpData/") + panelName + "#20261217/090000";
        run.qc = MiQC(run.discCode, run.panelLot, run.dataFolder);
        run.panel = &panel;
        run.collectPanel = &panel;
        run.mcucfg = cfg;
        for (TestInfo& t : panel.tests) {
            run.resultMap.insert(t.Name(),
                                 TestRes(t, CfgSettingIni::Instance()->getMcucfg(), panel.name));
            for (int wl : {int(t.wl1()), int(t.wl2())}) {
                if (!run.panelWavelengths.contains(wl))
                    run.panelWavelengths << wl;
            }
        }
        ProjectInfCtl::PackHoleWaveInf(panel.tests);
        run.collector =
            std::make_shared<TestAbsb>(ProjectInfCtl::getHoleWaveInfSize(), &panel, run.resultMap,
                                       run.earlyEstimates, run.holeSeries);
        run.collector->setPanelId(panelId);
        run.collector->setDataFolder(run.dataFolder);
        run.stopFlag = false;
        run.step = RunState::StepTesting;
    }
    ~PhaseBench()
    {
        StartMode::setProjectTest(false);
        run.collector.reset();
    }

    // Stops the board's own reports and lets those already on their way
    // arrive, so that a phase sees only what the test reports after this;
    // a late one would carry `rpm` too. With a speed, reports it three times.
    // The board answers a duty request behind every report it sent before,
    // and the link takes its frames in order.
    void quietBoard(int rpm = 0)
    {
        bench.main.board.setStuckSpeed(rpm);
        bench.main.board.setReportsEnabled(false);
        Comdata* link = Comdata::Instance();
        const quint32 duties = link->dutyAnswers();
        MotorCtl::Instance()->BLDC_CMD_getduty();
        WAIT_VERIFY2(link->dutyAnswers() != duties, "the duty answer behind the board's reports");
        for (int i = 0; rpm > 0 && i < 3; ++i)
            reportSpeed(rpm);
    }

    // Reports a rotor speed as the main board does.
    static void reportSpeed(int rpm)
    {
        QByteArray frame = expectedFrame({0x1A, rpm >> 8, rpm & 0xFF});
        Comdata::Instance()->unpack(frame);
    }

    FpgaBench bench;
    ProjectInfo panel;
    FakeRun run;
};
