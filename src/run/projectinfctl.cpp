/*
 * Builds the flash plan and sends it to the collector board. The static half keeps the packed plan
 * under ms_lock; a sender object works on its own copy, so packing a new plan does not disturb a
 * send under way. A caller packs, constructs a sender with the plan, calls Start() and asks
 * IsSendSucess() until run() has written the words.
 */
#include "run/projectinfctl.h"

#include "common/processinstance.h"
#include "instrument/fpgaregisters.h"
#include "instrument/spidatathread.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"

#include <QMutexLocker>
#include <QStringList>

namespace {

// Tests that only carry coefficients for their main test.
const QStringList& derivedTests()
{
    static const QStringList names = {QStringLiteral("FIB1"), QStringLiteral("TBIL1"),
                                      QStringLiteral("TBIL2"), QStringLiteral("DBIL1"),
                                      QStringLiteral("DBIL2")};
    return names;
}

constexpr int kPausePollMs = 10;

} // namespace

QMutex ProjectInfCtl::ms_lock;
QVector<HoleWaveInfo> ProjectInfCtl::ms_ProjectInfvec;

namespace {

// The packed plan does not outlive a test's process reset.
const bool kStateResetRegistered =
    (ProcessInstanceRegistry::addStateReset(&ProjectInfCtl::resetStateForTest), true);

} // namespace

void ProjectInfCtl::resetStateForTest()
{
    QMutexLocker lock(&ms_lock);
    ms_ProjectInfvec.clear();
}

bool ProjectInfCtl::isDerivedTest(const QString& name)
{
    return derivedTests().contains(name);
}

void ProjectInfCtl::PackHoleWaveInf(QVector<TestInfo> tests)
{
    QVector<HoleWaveInfo> plan;
    // Two passes put all control entries ahead of the measuring ones. Two tests with holes 3 and
    // 4, the same control hole 1 and the same wavelengths give the holes 1, 3, 4; measuring
    // entries are not checked for duplicates.
    for (const TestInfo& test : tests) {
        const HoleWaveInfo entry(test.conthole(), test.wl1(), test.wl2());
        if (!isDerivedTest(test.Name()) && !plan.contains(entry))
            plan.append(entry);
    }
    for (const TestInfo& test : tests) {
        if (!isDerivedTest(test.Name()))
            plan.append(HoleWaveInfo(test.hole(), test.wl1(), test.wl2()));
    }
    QMutexLocker lock(&ms_lock);
    // The plan is cut at its end, so an overlong one loses measuring entries first, and
    // getHoleWaveInfSize() can return the size in one byte.
    ms_ProjectInfvec = plan.mid(0, kMaxEntries);
}

// Replaces the whole packed plan, the panel's entries included.
void ProjectInfCtl::PackHoleWaveInf_HDL_C(TestInfo test)
{
    QMutexLocker lock(&ms_lock);
    ms_ProjectInfvec = {HoleWaveInfo(test.hole(), test.wl1(), test.wl2()),
                        HoleWaveInfo(test.conthole(), test.wl1(), test.wl2())};
}

QVector<HoleWaveInfo> ProjectInfCtl::getPackHoleWaveInf()
{
    QMutexLocker lock(&ms_lock);
    return ms_ProjectInfvec;
}

unsigned char ProjectInfCtl::getHoleWaveInfSize()
{
    QMutexLocker lock(&ms_lock);
    return static_cast<unsigned char>(ms_ProjectInfvec.size());
}

ProjectInfCtl::ProjectInfCtl(QVector<HoleWaveInfo> plan) : m_plan(plan.mid(0, kMaxEntries)) {}

ProjectInfCtl::~ProjectInfCtl()
{
    m_bStop = true;
    m_bPause = false;
    wait();
}

void ProjectInfCtl::Start()
{
    m_bStop = false;
    m_bPause = false;
    m_bSent = false;
    // m_bStarted is never set back, so exchange() lets just one call reach start().
    if (!m_bStarted.exchange(true))
        start(QThread::InheritPriority);
}

void ProjectInfCtl::Stop()
{
    m_bStop = true;
}

void ProjectInfCtl::Pause()
{
    m_bPause = true;
}

bool ProjectInfCtl::IsSendSucess() const
{
    return m_bSent;
}

QVector<unsigned long> ProjectInfCtl::planWords(const QVector<HoleWaveInfo>& plan)
{
    QVector<unsigned long> words;
    // Three entries give five words. The plan must not exceed kMaxEntries, because count and index
    // are cast to one byte: 256 entries would be announced as 0.
    words << Fpga::word(Fpga::WriteWord, Fpga::FlashCount, static_cast<quint8>(plan.size()))
          << Fpga::word(Fpga::WriteWord, Fpga::FlashMode, XenonFlashCtl::PlanMode);
    for (int i = 0; i < plan.size(); ++i) {
        const HoleWaveInfo& e = plan.at(i);
        words << XenonFlashCtl::tableWord(static_cast<unsigned char>(i), e.hole, e.wl1, e.wl2);
    }
    return words;
}

void ProjectInfCtl::run()
{
    // The body writes at most once, since it sets m_bStop itself. A pause set before the write
    // holds the thread here until Start() clears it or a stop ends the loop; a stop before the
    // write leaves m_bSent false.
    while (!m_bStop) {
        while (m_bPause && !m_bStop)
            Clock::sleep(kPausePollMs);
        if (m_bStop)
            break;
        writePlan();
        m_bPause = true;
        m_bSent = true;
        m_bStop = true;
    }
}

// A failed write shows only in the SPI link's own log line.
void ProjectInfCtl::writePlan()
{
    SPIdataThread* spi = SPIdataThread::Instance();
    unsigned char bytes[4];
    for (unsigned long word : planWords(m_plan)) {
        SPIdataThread::ulong2array(word, bytes);
        spi->writeMySPI(bytes);
    }
}
