#pragma once

#include "../instrument/peripheralsfixture.h"
#include "../run/runbench.h"

#include "links/bluetoothconnect.h"
#include "refrange/referencerangeinterface.h"
#include "sim/simcontrol.h"
#include "sim/simpanels.h"
#include "sim/simperipherals.h"
#include "sim/simulator.h"
#include "store/sqliteinterface.h"
#include "uitest.h"

#include <QDate>

// A fresh root with the whole simulated instrument in-process (main board,
// FPGA, disc model, USB peripherals) and the stores of the test flow.
struct FlowBench
{
    explicit FlowBench(int language = 1)
    {
        resetAll();
        started = simulator.start();
        simulator.fpga()->setNoise(0, 0);
        UiTest::setLanguage(language);
    }
    ~FlowBench()
    {
        resetAll();
        simulator.stop();
    }

    static void resetAll()
    {
        resetPeripheralLinks();
        resetRunLinks();
        SqliteInterface::resetInstanceForTest();
        ReferenceRangeInterface::resetInstanceForTest();
        BluetoothConnect::Instance()->connectState = 0;
    }

    QByteArray sim(const QByteArray& command) { return simulator.control()->handle(command); }

    TestRoot root;
    Simulator simulator{root.path()};
    bool started = false;
};

// The fields of a disc code as a test composes it; the corrections are
// those of the panel's bundled script when it has one.
struct TestDisc
{
    int panel = 85;
    QDate made = QDate::currentDate().addDays(-30);
    int lotSuffix = 7;
    int serial = 4242;
    int version = 0;
    int diluent = 1;

    QByteArray plain() const
    {
        SimCodes::NewDisc code;
        code.panel = panel;
        code.date = made;
        code.lotSuffix = lotSuffix;
        code.serial = serial;
        code.version = version;
        code.panelType = diluent;
        const QString name = SimPanels::scriptName(panel, version);
        if (!name.isEmpty())
            code.corrections = SimPanels::corrections(SimPanels::script(name));
        else
            code.corrections = {{0, 1, 0, 1, 2, 1.5, 0.25, 0, 0}};
        return SimCodes::newDiscPlain(code);
    }
    int lot() const { return made.toString(QStringLiteral("yyMM")).toInt() * 100 + lotSuffix; }
};
