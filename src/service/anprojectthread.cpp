/*
 * Takes one disc through mixing, initialisation and sampling on a worker thread, passing on raw
 * samples cycle by cycle. The constructor splits the panel's tests and packs the collection plan,
 * which execute() and the sampling stages rely on. The stages answer execute() through m_step:
 * test() leaves StepHdlcFollows there when a second stage must run, and a false return without
 * StepFailed is turned into StepAborted. m_stop is looked at when a sampling cycle begins, so a
 * stop takes effect between cycles.
 */
#include "service/anprojectthread.h"

#include "cloud/qmqttinstanceeth.h"
#include "config/devicesettingini.h"
#include "instrument/collectctl.h"
#include "instrument/fpgaregisters.h"
#include "instrument/motorctl.h"
#include "instrument/spidatathread.h"
#include "instrument/tempctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/chipctl.h"
#include "run/projectinfctl.h"
#include "run/testabsb.h"

#include <QDebug>

namespace {

const QString kHdlc = QStringLiteral("HDL-C");
const QString kPause = QStringLiteral("PAUSE");
// PAUSE has five characters, so the constructor wants two more after it and at least one beyond
// those: with PAUSE at index 10 the script needs 18 characters or more to count as having a second
// phase.
constexpr int kPauseTail = 7;
constexpr int kCycleMs = 4000;
// Both limits are compared in whole device seconds, so a stage is given up once 301 or 101 seconds
// are reached.
constexpr int kMainLimitSeconds = 300;
constexpr int kHdlcLimitSeconds = 100;
constexpr int kHdlcAddresses = 2;
constexpr int kMainStartSeconds = 185;
constexpr int kHdlcStartSeconds = 68;
// The beeper register word, on and off.
constexpr unsigned long kBeeperOn = 0x000F0001;
constexpr unsigned long kBeeperOff = 0x000F0000;

} // namespace

// Sorts the tests, packs the plan and then builds the collector, in that order, because TestAbsb
// takes its size from the packed plan. With two stages the work goes on a panel copy without
// HDL-C. A failed chkProject() ends the constructor with StepFailed, before absbchked is
// connected.
AnProjectThread::AnProjectThread(ProjectInfo* project)
    : ServiceRunThread(ServiceRunProfile::engineering(), project, nullptr)
{
    QVector<TestInfo> withoutHdlc;
    for (TestInfo& test : project->tests) {
        if (test.Name() == kHdlc) {
            m_hasHdlcTest = true;
            m_hdlcInfo = test;
        } else {
            m_resMap[test.Name()] = TestRes(test, m_mcuCfg, project->name);
            withoutHdlc.append(test);
        }
    }
    const int pause = project->mix.indexOf(kPause);
    m_hasHdlcPhase = pause >= 0 && pause + kPauseTail < project->mix.size();
    if (twoStage()) {
        m_ownPanel = std::make_unique<ProjectInfo>();
        m_ownPanel->setName(project->name);
        m_ownPanel->setMix(project->mix);
        m_ownPanel->setTests(withoutHdlc);
        m_workProject = m_ownPanel.get();
        ProjectInfCtl::PackHoleWaveInf(withoutHdlc);
    } else {
        ProjectInfCtl::PackHoleWaveInf(project->tests);
    }
    m_testAbsb.reset(new TestAbsb(ProjectInfCtl::getHoleWaveInfSize(), m_workProject, m_resMap,
                                  m_valueMap, m_sampleMap));
    if (!chkProject()) {
        m_step = StepFailed;
        Stop();
        return;
    }
    connect(m_testAbsb.data(), &TestAbsb::absbchked, this, &AnProjectThread::absbchked);
}

// The wait belongs here: the run thread still uses this class's own members, such as the panel
// copy, and they are destroyed right after this body.
AnProjectThread::~AnProjectThread()
{
    m_stop = true;
    wait();
}

void AnProjectThread::execute()
{
    if (!mix()) {
        m_step = StepFailed;
        Stop();
        return;
    }
    if (!anaInit()) {
        Stop();
        return;
    }
    motormonitor();
    tempmonitor37();
    const bool collected = test();
    // A one-stage run leaves here too, test() having returned true with StepFinished. After a
    // false, the StepFailed of a short sample count is kept, while a stop or a time-out becomes
    // StepAborted.
    if (!collected || m_step != StepHdlcFollows) {
        if (!collected) {
            if (m_step != StepFailed)
                m_step = StepAborted;
            Stop();
        }
        return;
    }
    ProjectInfCtl::PackHoleWaveInf_HDL_C(m_hdlcInfo);
    m_resMap[m_hdlcInfo.Name()] = TestRes(m_hdlcInfo, m_mcuCfg, m_project->name);
    // setLot() skips HDL-C, so the lot it remembered is put into the fresh record here.
    m_resMap[m_hdlcInfo.Name()].lot = m_lot;
    if (!HDL_C_mix() || !HDL_C_anaInit()) {
        m_step = StepFailed;
        Stop();
        return;
    }
    motormonitor();
    if (!HDL_C_test()) {
        if (m_step != StepFailed)
            m_step = StepAborted;
        Stop();
    }
}

// Gives 1 + 4 * count bytes, so two addresses make 9. QVector::value() yields 0 past the end: a
// short reply turns into zero bytes and the samples after it keep their places.
QByteArray AnProjectThread::cycleRecord(unsigned char tag, int firstAddress, int count)
{
    SPIdataThread* spi = SPIdataThread::Instance();
    QByteArray record(1, static_cast<char>(tag));
    for (int i = 0; i < count; ++i) {
        const auto address = static_cast<unsigned short>(firstAddress + i);
        for (const auto& [addressRegister, dataRegister] :
             {std::pair{Fpga::Channel1Address, Fpga::Channel1Data},
              std::pair{Fpga::Channel2Address, Fpga::Channel2Data}}) {
            QVector<unsigned char> reply;
            spi->readAddressed(addressRegister, address, dataRegister, reply);
            record.append(static_cast<char>(reply.value(0)));
            record.append(static_cast<char>(reply.value(1)));
        }
    }
    return record;
}

// Device milliseconds since the timer started: real time over the time scale.
qint64 AnProjectThread::deviceMs(const QElapsedTimer& timer)
{
    // With a scale of 0.5, 2000 ms of real time count as 4000 device ms. A scale of zero or less
    // cannot be divided by, so the plain elapsed time is used.
    const double scale = Clock::timeScale();
    return scale > 0 ? static_cast<qint64>(timer.elapsed() / scale) : timer.elapsed();
}

void AnProjectThread::paceCycle(const QElapsedTimer& cycle)
{
    const qint64 e = deviceMs(cycle);
    // A cycle that used 1500 ms sleeps 2500; one that used 5000 would give -1000, so it gets the
    // full 4000 instead.
    Clock::sleep(e <= kCycleMs ? static_cast<int>(kCycleMs - e) : kCycleMs);
}

// Cycle r, counted from 0, needs (r + 1) * n samples in memory: with n = 30, cycle 1 needs 60 and
// sends addresses 31 to 60. Forty cycles of 4 s take about 160 s, well inside the limit.
bool AnProjectThread::test()
{
    const int n = ProjectInfCtl::getHoleWaveInfSize();
    QElapsedTimer stage;
    stage.start();
    XenonFlashCtl::Instance()->Startcheck();
    Clock::sleep(kCycleMs);
    for (int r = 0; deviceMs(stage) / 1000 <= kMainLimitSeconds; ++r) {
        QElapsedTimer cycle;
        cycle.start();
        if (m_stop) {
            XenonFlashCtl::Instance()->Reset();
            return false;
        }
        const unsigned written = CollectCtl::Instance()->ReadRAM_CurrCount((r + 1) * n);
        // Too few samples end the main stage at once, whereas HDL_C_test() tries again in its next
        // cycle.
        if (written < unsigned((r + 1) * n)) {
            qDebug().noquote() << QStringLiteral("ram_write_count:%1 read_count:%2")
                                      .arg(static_cast<quint16>(written))
                                      .arg(r + 1);
            m_iqc.AddiQCErrType(IQC_0214);
            m_step = StepFailed;
            return false;
        }
        QMqttInstanceeth::Instance()->SendRecord(cycleRecord(kMainTag, r * n + 1, n));
        if (r + 1 == kMainCycles) {
            Clock::sleep(1000);
            XenonFlashCtl::Instance()->Reset();
            closeallthread();
            // Returns before the heater and the rotor are halted, because the HDL-C stage goes on
            // with the same disc.
            if (twoStage()) {
                m_step = StepHdlcFollows;
                return true;
            }
            TempCtl::Instance()->Halt();
            MotorCtl::Instance()->BLDC_Halt();
            m_step = StepFinished;
            beep(100);
            return true;
        }
        paceCycle(cycle);
    }
    qDebug() << "test exceed 300 seconds";
    return timedOut();
}

// Works like test() with two addresses a cycle, but k moves on only after a record was sent, so a
// short count costs one cycle and the same addresses are tried again. The tenth record needs 20
// samples and carries addresses 19 and 20. Without retries it is due after about 40 s; the rest of
// the limit is room for retries.
bool AnProjectThread::HDL_C_test()
{
    QElapsedTimer stage;
    stage.start();
    XenonFlashCtl::Instance()->Startcheck();
    Clock::sleep(kCycleMs);
    int k = 0;
    while (deviceMs(stage) / 1000 <= kHdlcLimitSeconds) {
        QElapsedTimer cycle;
        cycle.start();
        if (m_stop) {
            XenonFlashCtl::Instance()->Reset();
            return false;
        }
        const int need = (k + 1) * kHdlcAddresses;
        const unsigned written = CollectCtl::Instance()->ReadRAM_CurrCount(need);
        if (written >= unsigned(need)) {
            QMqttInstanceeth::Instance()->SendRecord(
                cycleRecord(kHdlcTag, k * kHdlcAddresses + 1, kHdlcAddresses));
            if (++k == kHdlcCycles) {
                Clock::sleep(1000);
                XenonFlashCtl::Instance()->Reset();
                closeallthread();
                TempCtl::Instance()->Halt();
                MotorCtl::Instance()->BLDC_Halt();
                m_step = StepFinished;
                beep(300);
                return true;
            }
        } else {
            qDebug().noquote() << QStringLiteral("HDL-C ram_write_count:%1 read_count:%2")
                                      .arg(static_cast<quint16>(written))
                                      .arg(k + 1);
        }
        paceCycle(cycle);
    }
    qDebug() << "HDL-C test exceed 100 seconds";
    return timedOut();
}

// The result is false in every case, so a stage can return it directly and execute() then reports
// the run as aborted.
bool AnProjectThread::timedOut()
{
    m_stop = true;
    XenonFlashCtl::Instance()->Reset();
    return false;
}

// Blocks the calling thread while the tone sounds. Any volume setting other than 1 means silence.
void AnProjectThread::beep(int ms)
{
    if (DeviceSettingIni::Instance()->getVolume() != 1)
        return;
    SPIdataThread* spi = SPIdataThread::Instance();
    unsigned char word[4];
    SPIdataThread::ulong2array(kBeeperOn, word);
    spi->writeMySPI(word);
    Clock::sleep(ms);
    SPIdataThread::ulong2array(kBeeperOff, word);
    spi->writeMySPI(word);
}

// HDL-C has no record yet at this point and m_resMap[] would insert an empty one, so its lot waits
// in m_lot until execute() builds the record.
void AnProjectThread::setLot(int lot)
{
    m_lot = lot;
    for (const TestInfo& test : m_project->tests)
        if (test.Name() != kHdlc)
            m_resMap[test.Name()].lot = lot;
}

// m_errType counts only under StepFailed, where it picks a more precise text. A step not listed
// gives a null string.
QString AnProjectThread::StepString() const
{
    switch (m_step) {
    case 0:
        return QStringLiteral("初始状态");
    case 1:
        return QStringLiteral("开始检测");
    case StepHdlcFollows:
        return QStringLiteral("暂停检测");
    case StepReady:
        return QStringLiteral("初始化完毕");
    case StepMixing:
        return QStringLiteral("混合中");
    case StepTesting:
        return QStringLiteral("检测中");
    case StepHdlcMixing:
        return QStringLiteral("HDL-C混合中");
    case StepHdlcTesting:
        return QStringLiteral("HDL-C检测中");
    case StepFailed:
        switch (m_errType) {
        case ErrQualityCheck:
            return QStringLiteral("iQC出错");
        case ErrMotor:
            return QStringLiteral("电机转速出错");
        case ErrTemperature:
            return QStringLiteral("温度故障");
        default:
            return QStringLiteral("检测出错");
        }
    case StepFinished:
        return QStringLiteral("检测完毕");
    case StepAborted:
        return QStringLiteral("检测中止");
    default:
        return QString();
    }
}

int AnProjectThread::GetIntendTime() const
{
    QString script = m_project->mix;
    // Script times are cut to whole seconds before the fixed part is added: 240000 ms gives 240 +
    // 185 = 425 s, and an HDL-C part of 60000 ms adds 60 + 68, making 553 s.
    int t = ChipCtl::getCMDsTime_Except_HDL_C(script) / 1000 + kMainStartSeconds;
    if (twoStage())
        t += ChipCtl::getCMDsTime_HDL_C(script) / 1000 + kHdlcStartSeconds;
    return t;
}
