// The HTTP control commands that act on the instrument, against the
// simulated main board and FPGA: "SetDeviceParam" and its sub-commands,
// the burn-in a PC starts and stops, and "ConnectToPC" opening the
// engineering link to a PC in Python on a real broker.
#include "engineeringbench.h"
#include "simulatedparameters.h"

#include "common/json.h"
#include "config/cfgsettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "factory/engineeringlink.h"
#include "factory/httpaginghandler.h"
#include "factory/httpnetworkhandler.h"
#include "factory/vx_httpservermodule.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "service/agingsequencer.h"

#include "waituntil.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QTest>

namespace {

// Every request needs RequestName, and the map holds nothing else, so a case adds only "cmd" or
// "param" itself, or leaves it out to test a refusal.
QVariantMap named(const char* name)
{
    return {{QStringLiteral("RequestName"), QString::fromLatin1(name)}};
}

// The reply object as the PC receives it.
QByteArray answer(const QReturn& reply)
{
    // ReturnValue travels beside the map in QReturn and is merged into a copy here. A QVariantMap
    // keeps its keys sorted with capitals before small letters, which is why the expected texts
    // run Param1, Result, ReturnValue, errInfo.
    QVariantMap object = reply.values;
    object.insert(QStringLiteral("ReturnValue"), reply.returnValue);
    return Json::serialize(object);
}

// Flattens an INI file into "group/key" entries such as "mcucfg/ir", so two states of the file can
// be compared whole and single keys taken out first.
QVariantMap settingsOf(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

// Each case sends a request map through RequestParse, then checks both the reply text and what
// reached the simulated board and FPGA. The server is rebuilt for every case and data row. Only
// one of the two benches is alive while a case runs, and board() picks it.
class TestHttpHardware : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // hardware state of another. The bench has to be up before the server is made.
    void init()
    {
        m_hw = std::make_unique<FpgaBench>();
        QVERIFY(m_hw->started);
        startServer();
        // Start-up has the board's links open; the temperature controller asks the version.
        TempCtl::Instance();
        // State 0 is the drawer in, the counterpart of the 1 that follows Chamber_Out. Waiting for
        // it gives each case the same starting position.
        QTRY_COMPARE(McuCtl::Instance()->GetChamberState(), uchar(0));
        // Its question has reached the board before a case looks at what the board got.
        QTRY_VERIFY(!TempCtl::Instance()->Get606Version().isEmpty());
    }
    // Runs after failed cases too. The server goes first, while the bench under it still exists.
    // The makers capture this object and are replaced by empty ones, and the static StartMode
    // values are put back so that a debug state does not leak into the next case.
    void cleanup()
    {
        m_server.reset();
        HttpNetworkHandler::setLinkMaker({});
        HttpAgingHandler::setMaker({});
        m_engineering.reset();
        m_hw.reset();
        StartMode::setType(0);
        StartMode::setProjectTest(false);
    }

    // The null string of the first row means that "cmd" is left out of the request altogether,
    // while "{}" is sent as text that parses but names no command.
    void deviceParamRefusals_data()
    {
        QTest::addColumn<QString>("cmd");
        QTest::newRow("no cmd") << QString();
        QTest::newRow("not JSON") << "{CMD";
        QTest::newRow("no CMD") << "{}";
        QTest::newRow("name in lower case") << R"({"CMD":"getspeed"})";
        QTest::newRow("unknown name") << R"({"CMD":"Spin"})";
        QTest::newRow("method in lower case")
            << R"({"CMD":"TempAdjust","Method":"set","Param1":1})";
        QTest::newRow("set without value") << R"({"CMD":"TempAdjust","Method":"Set"})";
        QTest::newRow("set with text") << R"({"CMD":"TempAdjust","Method":"Set","Param1":"warm"})";
        QTest::newRow("IR without method") << R"({"CMD":"IRSetting","Param1":5})";
        QTest::newRow("IR set without value") << R"({"CMD":"IRSetting","Method":"Set"})";
        QTest::newRow("motor in lower case") << R"({"CMD":"BLDC","Param1":"start"})";
        // Directions 0 and 1 are accepted in motorCommands, so 2 is the first value past the
        // range.
        QTest::newRow("turn direction 2") << R"({"CMD":"BLDC_WISE","Param1":2})";
        QTest::newRow("turn without direction") << R"({"CMD":"BLDC_WISE"})";
    }
    // Incomplete requests answer -3 with the request and touch nothing.
    void deviceParamRefusals()
    {
        QFETCH(QString, cmd);
        QVariantMap request = named("SetDeviceParam");
        // The test is for null and not for empty, because only the "no cmd" row is meant to drop
        // the key.
        if (!cmd.isNull())
            request.insert("cmd", cmd);
        // Start-up has already produced traffic. Both logs are emptied right before the request,
        // so that the empty lists expected below speak for this request alone.
        board().clearReceived();
        m_hw->fpga.clearLog();
        const QReturn reply = m_server->RequestParse(request);
        QCOMPARE(reply.returnValue, -3);
        // The whole request comes back nested under this one key, including the malformed "cmd"
        // text exactly as it was sent.
        QCOMPARE(reply.values, QVariantMap({{"Missing Required Parameter", QVariant(request)}}));
        QCOMPARE(board().receivedFrames(), QList<QByteArray>());
        QCOMPARE(m_hw->fpga.writtenWords(), QList<quint32>());
    }

    // Degrees x 100 cut toward zero; only the board's answer to this very
    // request counts.
    void temperatureAdjustment()
    {
        // 0.456 x 100 is 45.6, cut to 45, or 0x002D. The negative value gives -45, sent as the
        // 16-bit two's complement 0xFFD3 with the high byte first. Rounding would give 46 and fail
        // both comparisons.
        board().clearReceived();
        QCOMPARE(device(R"({"CMD":"TempAdjust","Method":"Set","Param1":0.456})"),
                 QByteArray(R"({"Param1":"","Result":1,"ReturnValue":1,"errInfo":""})"));
        QCOMPARE(board().receivedFrames(), QList<QByteArray>{expectedFrame({0x3D, 0x00, 0x2D})});
        // Pins the helper itself to literal bytes, so the frame checks do not rest on
        // expectedFrame alone. The last byte is the low byte of the sum of the others: FC + 3D +
        // 00 + 2D = 0x166, so 66.
        QCOMPARE(expectedFrame({0x3D, 0x00, 0x2D}), QByteArray::fromHex("fc3d002d66"));
        board().clearReceived();
        QCOMPARE(device(R"({"CMD":"TempAdjust","Method":"Set","Param1":-0.456})"),
                 QByteArray(R"({"Param1":"","Result":1,"ReturnValue":1,"errInfo":""})"));
        QCOMPARE(board().receivedFrames(), QList<QByteArray>{expectedFrame({0x3D, 0xFF, 0xD3})});
        // The answer is the cut value in hundredths, -45 / 100, and not the -0.456 that was sent.
        QCOMPARE(device(R"({"CMD":"TempAdjust","Method":"Get"})"),
                 QByteArray(R"({"Param1":-0.45,"Result":1,"ReturnValue":1,"errInfo":""})"));

        // A silent board: the -1 left from the last answer is not taken.
        board().setSilent(true);
        // A number given as text passes the parameter check, unlike "warm" in the refusals. The
        // request therefore counts as accepted, ReturnValue 1, and only Result tells that the
        // action failed.
        QCOMPARE(device(R"({"CMD":"TempAdjust","Method":"Set","Param1":"1"})"),
                 QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,)"
                            R"("errInfo":"get tempadjust failed"})"));
        QCOMPARE(device(R"({"CMD":"TempAdjust","Method":"Get"})"),
                 QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,)"
                            R"("errInfo":"get tempadjust failed"})"));
        board().setSilent(false);
    }

    // Spinning for the disc check and turning at 5000 rpm need the drawer
    // in and a disc; the rotor is left turning only when one was found.
    void motorCommands()
    {
        const QByteArray done = R"({"Param1":"","Result":1,"ReturnValue":1,"errInfo":""})";
        QCOMPARE(device(R"({"CMD":"BLDC","Param1":"START"})"),
                 QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,"errInfo":"No Panel"})"));
        // The refused start may still have spun the rotor for the disc check, so the next command
        // waits until it has stopped.
        QTRY_VERIFY(!MotorCtl::Instance()->IsRotating());
        QCOMPARE(device(R"({"CMD":"BLDC_WISE","Param1":0})"),
                 QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,"errInfo":"No Panel"})"));

        m_hw->disc.setInserted(true);
        QCOMPARE(device(R"({"CMD":"BLDC","Param1":"START"})"), done);
        // The reply comes first and the board follows, so speed and rotation are polled and not
        // compared at once.
        QTRY_COMPARE(board().setSpeed(), 1200);
        QTRY_VERIFY(MotorCtl::Instance()->IsRotating());
        QCOMPARE(device(R"({"CMD":"BLDC","Param1":"STOP"})"), done);
        QTRY_VERIFY(!MotorCtl::Instance()->IsRotating());

        // The comparison is on the exact text, including the key "errinfo", which this success
        // reply writes in small letters while the failure replies of the same command use
        // "errInfo".
        QCOMPARE(device(R"({"CMD":"BLDC_WISE","Param1":1})"),
                 QByteArray(R"({"Param1":"","Result":1,"ReturnValue":1,"errinfo":""})"));
        QTRY_COMPARE(board().setSpeed(), 5000);
        QTRY_VERIFY(board().rotorRunning());
        // Only the difference between the two directions is checked, not which board value stands
        // for which. The motor is stopped in between, so the second turn starts from a fresh
        // command.
        const int counterClockwise = board().direction();
        device(R"({"CMD":"BLDC","Param1":"STOP"})");
        device(R"({"CMD":"BLDC_WISE","Param1":0})");
        QTRY_VERIFY(board().direction() != counterClockwise);
        device(R"({"CMD":"BLDC","Param1":"STOP"})");
        QTRY_VERIFY(!MotorCtl::Instance()->IsRotating());

        McuCtl::Instance()->Chamber_Out();
        QTRY_COMPARE(McuCtl::Instance()->GetChamberState(), uchar(1));
        // Cleared only after the drawer has reported itself out. Otherwise the frames that moved
        // it would count against the two refused commands, which must send nothing.
        board().clearReceived();
        const QByteArray open =
            R"({"Param1":"","Result":0,"ReturnValue":1,"errInfo":"Drawer is open"})";
        QCOMPARE(device(R"({"CMD":"BLDC","Param1":"START"})"), open);
        QCOMPARE(device(R"({"CMD":"BLDC_WISE","Param1":0})"), open);
        QCOMPARE(board().receivedFrames(), QList<QByteArray>());
    }

    void readings()
    {
        // Both values are forced on the board and then awaited in the controllers, since a request
        // sent too early could still report an older reading. 37.25 has an exact binary form, so
        // it can be compared and printed without rounding.
        board().setTemperatureOverride(37.25);
        board().setStuckSpeed(1234);
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 37.25);
        QTRY_COMPARE(int(MotorCtl::Instance()->ReadSpeed()), 1234);
        QCOMPARE(device(R"({"CMD":"GetTemp"})"),
                 QByteArray(R"({"Param1":37.25,"Result":1,"ReturnValue":1,"errInfo":""})"));
        QCOMPARE(device(R"({"CMD":"GetSpeed"})"),
                 QByteArray(R"({"Param1":1234,"Result":1,"ReturnValue":1,"errInfo":""})"));
        m_hw->fpga.clearLog();
        QCOMPARE(device(R"({"CMD":"XenonFlash"})"),
                 QByteArray(R"({"Result":1,"ReturnValue":1,"errInfo":""})"));
        // The flash shows only as traffic to the FPGA. The log was emptied before the request, so
        // a single written word is enough proof.
        QVERIFY(!m_hw->fpga.writtenWords().isEmpty());
    }

    // The speed window is checked on both edges: 1149 and 1251 rpm are refused, 1150 and 1250
    // accepted.
    void readCorrection_data()
    {
        QTest::addColumn<int>("rpm");
        QTest::addColumn<int>("fpgaVersion");
        QTest::addColumn<QList<int>>("registers");
        QTest::addColumn<QByteArray>("expected");
        QList<int> rising;
        QList<int> low;
        // The rising list runs 100 to 500 in hundreds, then 550, 570 and so on up to 1030, so
        // index 5 is the first value to reach 550. The low list runs 4, 8 and so on up to 120.
        for (int i = 0; i < 30; ++i) {
            rising << (i < 5 ? 100 * (i + 1) : 550 + 20 * (i - 5));
            low << 4 * (i + 1);
        }
        // Writes the success reply as text with the numbers joined by bare commas, as in
        // [16,32,48], to match the serialized form byte for byte.
        auto reply = [](const QList<int>& values) {
            QStringList texts;
            for (int v : values)
                texts << QString::number(v);
            return R"({"Param1":[)" + texts.join(',').toLatin1() +
                   R"(],"Result":1,"ReturnValue":1,"errinfo":""})";
        };
        // Four times the low list is 16 to 480. Even scaled it stays under 550, so there is no
        // starting point and the values are expected in register order.
        QList<int> scaledLow;
        for (int v : low)
            scaledLow << 4 * v;
        QTest::newRow("at rest") << 0 << 226 << rising
                                 << QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,)"
                                               R"("errInfo":"Motor speed is zero"})");
        QTest::newRow("1149 rpm") << 1149 << 226 << rising
                                  << QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,)"
                                                R"("errInfo":"Motor run unnormal"})");
        QTest::newRow("1251 rpm") << 1251 << 226 << rising
                                  << QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,)"
                                                R"("errInfo":"Motor run unnormal"})");
        // The expected list is rotated, not cut: 550 to 1030 comes first, then the 100 to 500 that
        // stood before it, still 30 values.
        QTest::newRow("1150 rpm, sixth value first at 550")
            << 1150 << 226 << rising << reply(rising.mid(5) + rising.mid(0, 5));
        QTest::newRow("1250 rpm, newer FPGA x4, none reaches 550")
            << 1250 << 302 << low << reply(scaledLow);
    }
    // The 30 position registers after the latch pulse, from the first value
    // of at least 550 on.
    void readCorrection()
    {
        QFETCH(int, rpm);
        QFETCH(int, fpgaVersion);
        QFETCH(QList<int>, registers);
        QFETCH(QByteArray, expected);
        // The version text is its two bytes in decimal: 3 and 2 read "0302".
        m_hw->fpga.setVersion(static_cast<quint8>(fpgaVersion / 100),
                              static_cast<quint8>(fpgaVersion % 100));
        McuCtl::Instance()->GetLastFPGAVersion();
        board().setStuckSpeed(rpm);
        // The speed decides whether the command is refused, so the controller must have seen this
        // row's value before the request goes out.
        QTRY_COMPARE(int(MotorCtl::Instance()->ReadSpeed()), rpm);
        // The registers 0x81 to 0x9E hold 50 times the listed value: 550 is stored as 27500. With
        // the older version it is expected back as 550. With version 302 a raw 200 stands for 4
        // and is expected as 16.
        for (int i = 0; i < registers.size(); ++i)
            m_hw->fpga.setStuckRead(static_cast<quint8>(0x81 + i), registers.at(i) * 50);
        m_hw->fpga.clearLog();
        QCOMPARE(device(R"({"CMD":"ReadCorrection"})"), expected);
        // The latch pulse is 0, 1, 0 written to register 0x80.
        const QList<quint32> pulse = spiWords({{0, 0x80, 0, 0}, {0, 0x80, 0, 1}, {0, 0x80, 0, 0}});
        const QList<quint32> written = m_hw->fpga.writtenWords();
        const qsizetype at = written.indexOf(pulse.first());
        // One comparison covers both outcomes. A successful row must contain the three words
        // directly after each other, and a refused row must not. When the first word is absent,
        // indexOf gives -1 and the first condition already settles it.
        QCOMPARE(at >= 0 && written.mid(at, 3) == pulse, expected.contains("\"Result\":1"));
    }

    // "Set" drives the IR LED; with "Param2" 1 it also stores the level and
    // learns the threshold, and nothing else in the file changes.
    void irSetting()
    {
        // Both values are stored before the file is read, so that the snapshots below already
        // contain them.
        storeIr(321, 7);
        const QString file = m_hw->main.root.app("CfgSetting.ini");
        // Two snapshots serve two checks: the raw bytes prove that a plain "Set" leaves the file
        // untouched, the parsed keys show which entries a storing "Set" changes.
        const QByteArray stored = TestRoot::readFile(file);
        const QVariantMap before = settingsOf(file);

        QCOMPARE(device(R"({"CMD":"IRSetting","Method":"Get"})"),
                 QByteArray(R"({"Param1":321,"Result":1,"ReturnValue":1,"errInfo":""})"));
        const QByteArray done = R"({"Param1":"","Result":1,"ReturnValue":1,"errInfo":""})";
        QCOMPARE(device(R"({"CMD":"IRSetting","Method":"Set","Param1":500})"), done);
        QCOMPARE(m_hw->fpga.daValue(10), quint16(500));
        QCOMPARE(TestRoot::readFile(file), stored);

        QCOMPARE(device(R"({"CMD":"IRSetting","Method":"Set","Param1":700,"Param2":1})"), done);
        QCOMPARE(m_hw->fpga.daValue(10), quint16(700));
        QVariantMap after = settingsOf(file);
        // take() also removes the key, so what is left of the map can be compared with the earlier
        // state once the same two keys are dropped there.
        QCOMPARE(after.take("mcucfg/ir").toInt(), 700);
        const int threshold = after.take("facinf/IR_threshold").toInt();
        // The learned threshold comes from a measurement, so no exact value is expected, only one
        // above the 7 stored at the start.
        QVERIFY2(threshold > 7, qPrintable(QString::number(threshold)));
        QVariantMap rest = before;
        rest.remove("mcucfg/ir");
        rest.remove("facinf/IR_threshold");
        QCOMPARE(after, rest);
        QCOMPARE(device(R"({"CMD":"IRSetting","Method":"Get"})"),
                 QByteArray(R"({"Param1":700,"Result":1,"ReturnValue":1,"errInfo":""})"));
    }

    // The IR LED at the test level with the drawer out, the drawer sent in
    // again and the stored level restored; a rotor that keeps reporting a
    // speed ends the wait after 60 s (scaled).
    void ledCheck()
    {
        // The two stored values are easy to tell apart: 4321 must come back as the second number
        // of the reply, and 900 must be on DA channel 10 again afterwards.
        storeIr(900, 4321);
        // Parsed instead of compared as text, because the first number is measured. On a failure
        // Param1 is an empty text, the list comes out empty and the size check stops the case.
        const QVariantList measured =
            Json::parse(device(R"({"CMD":"LEDCheck"})")).toMap().value("Param1").toList();
        QCOMPARE(measured.size(), 2);
        QVERIFY(measured.at(0).toInt() > 0);
        QCOMPARE(measured.at(1).toInt(), 4321);
        QCOMPARE(m_hw->fpga.daValue(10), quint16(900));
        QTRY_VERIFY(board().drawerIn());

        board().setStuckSpeed(800);
        QTRY_VERIFY(MotorCtl::Instance()->IsRotating());
        board().clearReceived();
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(device(R"({"CMD":"LEDCheck"})"),
                 QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,)"
                            R"("errInfo":"Motor run unnormal"})"));
        // A lower bound only: the refusal must come from the wait running out, not from an early
        // look at the speed.
        QVERIFY(waited.elapsed() >= Clock::scaled(60000));
        QCOMPARE(board().countReceived(expectedFrame({0x41, 0x00, 0x00})), 0);
        // -1 releases the forced speed, and the rotor has to be seen at rest before the next
        // check, which would otherwise run into the same wait.
        board().setStuckSpeed(-1);
        QTRY_VERIFY(!MotorCtl::Instance()->IsRotating());

        board().setDrawerFault(true);
        QCOMPARE(device(R"({"CMD":"LEDCheck"})"),
                 QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,"errInfo":"0202"})"));
        board().setDrawerFault(false);
        // Clearing the fault does not move the drawer by itself here. It is sent in and awaited,
        // so the last check starts from the usual position.
        McuCtl::Instance()->Chamber_In();
        QTRY_COMPARE(McuCtl::Instance()->GetChamberState(), uchar(0));

        m_hw->fpga.setCounterStall(0);
        QCOMPARE(device(R"({"CMD":"LEDCheck"})"),
                 QByteArray(R"({"Param1":"","Result":0,"ReturnValue":1,"errInfo":"0214"})"));
        // The failed measurement must clean up like a good one: the stored level is back on the
        // LED and the drawer goes in again.
        QCOMPARE(m_hw->fpga.daValue(10), quint16(900));
        QTRY_VERIFY(board().drawerIn());
    }

    // The burn-in made on "StartAging", without a screen, and deleted on "StopAging".
    void agingCycle()
    {
        // Without a burn-in, both the status question and the stop answer -1. The same text is
        // expected again after the stop, which shows that the server has forgotten the deleted
        // object.
        const QByteArray notStarted = R"({"ReturnValue":-1,"msg":"未开启老化"})";
        const QByteArray called = R"({"ReturnValue":1,"msg":"调用成功"})";
        QCOMPARE(ask("GetAgingStatus"), notStarted);
        QCOMPARE(ask("StopAging"), notStarted);

        QCOMPARE(ask("StartAging"), called);
        QCOMPARE(m_agings.size(), 1);
        // A QPointer turns null when its object is deleted, so the deletion can be observed
        // without owning the burn-in.
        QPointer<AgingSequencer> aging = m_agings.first();
        QVERIFY(aging->isRunning());
        QCOMPARE(Diagnostics::outputMsgType(), 1);
        QCOMPARE(ask("GetAgingStatus"),
                 QByteArray(R"({"ReturnValue":1,"msg":"调用成功","status":0})"));
        WAIT_COMPARE(aging->status(), 1);
        QCOMPARE(ask("GetAgingStatus"),
                 QByteArray(R"({"ReturnValue":1,"msg":"调用成功","status":1})"));

        QCOMPARE(ask("StopAging"), called);
        // Polling lets the event loop run, which a deferred deletion needs before it takes effect.
        QTRY_VERIFY(aging.isNull());
        QCOMPARE(Diagnostics::outputMsgType(), 2);
        QCOMPARE(ask("GetAgingStatus"), notStarted);
        QCOMPARE(ask("StopAging"), notStarted);

        // A second start without a stop is a second press: the flag clears.
        QCOMPARE(ask("StartAging"), called);
        QCOMPARE(ask("StartAging"), called);
        // The list counts every burn-in made: one from the first cycle and one from this pair of
        // starts. The second start reused the existing object, which is idle but still there, so
        // the stop below is accepted.
        QCOMPARE(m_agings.size(), 2);
        QVERIFY(!m_agings.last()->isRunning());
        QCOMPARE(ask("StopAging"), called);

        // With an empty maker no burn-in can be created, and the start reports that instead of
        // success.
        HttpAgingHandler::setMaker({});
        QCOMPARE(ask("StartAging"), QByteArray(R"({"ReturnValue":-1,"msg":"内存不足"})"));
    }

    void connectToPcRefusals_data()
    {
        QTest::addColumn<QVariant>("param");
        QTest::newRow("no param") << QVariant();
        QTest::newRow("not JSON") << QVariant("{CMD:1");
        QTest::newRow("no CMD") << QVariant(R"({"server":"127.0.0.1"})");
        QTest::newRow("connect without server") << QVariant(R"({"CMD":1})");
    }
    // A refused request must leave no trace: no link is made and the debug state is not entered.
    void connectToPcRefusals()
    {
        QFETCH(QVariant, param);
        QVariantMap request = named("ConnectToPC");
        if (param.isValid())
            request.insert("param", param);
        const QReturn reply = m_server->RequestParse(request);
        QCOMPARE(reply.returnValue, -3);
        QCOMPARE(reply.values.value("Missing Required Parameter").toMap(), request);
        QVERIFY(m_engineeringLinks.isEmpty());
        QVERIFY(!StartMode::projectTest());
    }

    // The engineering link the server opens without a screen: up, refused a
    // second time, a PC command answered, and closed from either side, each
    // close deleting the link and leaving the debug state.
    void connectToPc()
    {
        // Has to come before anything else in the case, because it replaces the bench and the
        // server that init() made.
        openEngineeringBench();
        EngineeringBench& bench = *m_engineering;
        const QByteArray called = R"({"ReturnValue":1,"msg":"调用成功"})";
        const QString connect = R"({"CMD":1,"server":"127.0.0.1"})";
        QCOMPARE(connectToPc(connect), called);
        QCOMPARE(m_engineeringLinks.size(), 1);
        QPointer<EngineeringLink> link = m_engineeringLinks.first();
        QCOMPARE(link->linkState(), 1);
        QCOMPARE(StartMode::type(), 1);
        QVERIFY(StartMode::projectTest());
        QCOMPARE(ask("GetConnectPCStatus"), QByteArray(R"({"ReturnValue":1,"status":1})"));
        // The refusal leaves the first link as it is. The PC command further down is still
        // answered over it.
        QCOMPARE(connectToPc(connect),
                 QByteArray(R"({"ReturnValue":-1,"msg":"已经处于调试状态"})"));
        // The PC addresses the instrument by its client id, which is read only once the link is
        // up. The greeting tagged 0x4F then shows that the link is listening, so a command sent
        // after it is not lost.
        bench.topic = QMqttInstanceeth::Instance()->clientId();
        QTRY_VERIFY(!bench.pc->tagged(0x4F).isEmpty());
        QCOMPARE(bench.command(QByteArray::fromHex("45")),
                 QList<QByteArray>{QByteArray::fromHex("3700")});

        QCOMPARE(connectToPc(R"({"CMD":0})"), called);
        QTRY_VERIFY(link.isNull());
        QCOMPARE(StartMode::type(), 0);
        QVERIFY(!StartMode::projectTest());
        QTRY_VERIFY(bench.pc->replies().last().raw.startsWith("CMD_DISCONNECT"));

        // The PC closes the link with its own command, once the link is up
        // (it greets the PC when it listens).
        const int greetings = bench.pc->tagged(0x4F).size();
        QCOMPARE(connectToPc(connect), called);
        link = m_engineeringLinks.last();
        bench.topic = QMqttInstanceeth::Instance()->clientId();
        WAIT_VERIFY(bench.pc->tagged(0x4F).size() > greetings);
        bench.pc->send(bench.topic, QByteArray::fromHex("03"));
        QTRY_VERIFY(link.isNull());
        QCOMPARE(StartMode::type(), 0);
        QCOMPARE(ask("GetConnectPCStatus"), QByteArray(R"({"ReturnValue":1,"status":0})"));

        // A close without a link makes one and closes it at once.
        QCOMPARE(connectToPc(R"({"CMD":0})"), called);
        link = m_engineeringLinks.last();
        // Two connects and this close have each made a link. The list keeps its entries after the
        // objects are gone, so its size is the number made.
        QCOMPARE(m_engineeringLinks.size(), 3);
        QTRY_VERIFY(link.isNull());
        QVERIFY(!StartMode::projectTest());
    }

    // Without a broker the link does not come up; it stays until a close.
    void connectToPcWithoutBroker()
    {
        openEngineeringBench();
        // Stopped only after the bench is up, since opening the bench requires a PC that is ready.
        m_engineering->broker->stop();
        QCOMPARE(connectToPc(R"({"CMD":1,"server":"127.0.0.1"})"),
                 QByteArray(R"({"ReturnValue":-1,"msg":"请先启动mqtt服务"})"));
        QCOMPARE(StartMode::type(), 0);
        // The project test flag is already set although the connect failed and the start type
        // stayed 0. The close below has to clear it.
        QVERIFY(StartMode::projectTest());
        QPointer<EngineeringLink> link = m_engineeringLinks.first();
        QVERIFY(!link.isNull());
        QCOMPARE(connectToPc(R"({"CMD":0})"), QByteArray(R"({"ReturnValue":1,"msg":"调用成功"})"));
        QTRY_VERIFY(link.isNull());
        // Still one link: the close acted on the one left from the failed connect, unlike a close
        // with no link at all, which makes its own.
        QCOMPARE(m_engineeringLinks.size(), 1);
        QVERIFY(!StartMode::projectTest());
    }

private:
    // Looked up on every call, because opening the engineering bench destroys the first board and
    // a kept reference would dangle.
    SimMainBoard& board()
    {
        return m_engineering ? m_engineering->hardware.main.board : m_hw->main.board;
    }
    // Used by init() and again after the bench is exchanged. The lists are emptied so that their
    // sizes count only what this server has made.
    void startServer()
    {
        m_server = std::make_unique<VX_HttpServerModule>();
        m_agings.clear();
        m_engineeringLinks.clear();
        // The maker hands out the new object and the test keeps only a QPointer to it, so the
        // server's side decides when it is deleted.
        HttpAgingHandler::setMaker([this] {
            auto* aging = new AgingSequencer({});
            m_agings << aging;
            return aging;
        });
        HttpNetworkHandler::setLinkMaker([this] {
            auto* link = new EngineeringLink;
            m_engineeringLinks << link;
            return link;
        });
    }
    // The engineering bench brings its own simulated instrument and root.
    void openEngineeringBench()
    {
        // Strict order: the server is taken down before the instrument under it, and the first
        // bench is gone before the second one is built, so the two never exist together.
        m_server.reset();
        m_hw.reset();
        m_engineering = std::make_unique<EngineeringBench>();
        QVERIFY(m_engineering->started);
        QVERIFY(m_engineering->pc->isReady());
        startServer();
    }
    // The simulated lamp's parameters with this IR level and threshold.
    static void storeIr(quint16 level, quint16 threshold)
    {
        // The lamp's parameters are replaced as a whole, while the factory values are read,
        // changed in two fields and written back, so their other entries survive.
        McuCfg cfg = simulatedParameters();
        cfg.ir = level;
        CfgSettingIni::Instance()->setMcucfg(cfg);
        FacInf factory = CfgSettingIni::Instance()->getFacInf();
        factory.IR_threshold = threshold;
        factory.p12V_threshold = 3000;
        CfgSettingIni::Instance()->setFacInf(factory);
    }
    QByteArray ask(const char* name) { return answer(m_server->RequestParse(named(name))); }
    QByteArray device(const char* cmd)
    {
        // The value of "cmd" is a text that itself contains JSON, not a nested object, which is
        // why the refusals can send broken JSON through the same path.
        QVariantMap request = named("SetDeviceParam");
        request.insert("cmd", QString::fromUtf8(cmd));
        return answer(m_server->RequestParse(request));
    }
    QByteArray connectToPc(const QString& param)
    {
        QVariantMap request = named("ConnectToPC");
        request.insert("param", param);
        return answer(m_server->RequestParse(request));
    }

    std::unique_ptr<FpgaBench> m_hw;
    std::unique_ptr<EngineeringBench> m_engineering;
    // Declared after the benches, so it is also destroyed before them should the members go down
    // without cleanup().
    std::unique_ptr<VX_HttpServerModule> m_server;
    // Guarded pointers without ownership. Entries become null on deletion but stay in the list.
    QList<QPointer<AgingSequencer>> m_agings;
    QList<QPointer<EngineeringLink>> m_engineeringLinks;
};

// Supplies main() with an application object, whose event loop the polling checks depend on. The
// moc output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestHttpHardware)
#include "tst_httphardware.moc"
