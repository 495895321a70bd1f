/*
 * Carries the quality record of one run, guarded by one mutex, and runs the disc checks on it. A
 * check gathers what it needs, holds the lock while a Test_ function works on the members, and
 * lets go of it before finishCheck writes the device log and merges the summary. That order
 * matters because the mutex is not recursive. The working and factory parameters, the pollution
 * counter and the power-off handler are static, shared by the whole process and outside that
 * mutex.
 */
#include "miqc.h"

#include "calc/testres.h"
#include "common/processinstance.h"
#include "config/cfgencrypt.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "config/syscfg.h"
#include "disc/dravikcode.h"
#include "selfcheck/textfill.h"
#include "store/panellotindex.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

constexpr char kDeviceLog[] = "deviceinfo.txt";

// The handler is built at the first call, so it can be registered at any time, even while other
// statics are still being set up.
std::function<void()>& shutdownHandler()
{
    static std::function<void()> handler;
    return handler;
}

struct ImmFaultText
{
    MiQC::ImmiQCERRType bit;
    const char* code;
    const char* text;
};

// Only single bits are listed. A "%1" in the text is the place for the read count; the other texts
// are stored as they stand.
constexpr ImmFaultText kImmFaults[] = {
    {MiQC::ImmCommunication, "0401", "ImmCommunication"},
    {MiQC::ImmClose, "0402", "ImmClose"},
    {MiQC::ImmInflectionpoint, "0405", "ImmInflectionpoint"},
    {MiQC::ImmReadCount, "0406", "read_count:%1"},
    {MiQC::Immdefault, "0407", "Immdefault"},
};

// Takes no lock itself: the callers hold m_lock around it. A value under an existing key is
// replaced.
void setEntry(QMap<QString, QVariant>& map, const QString& key, const QVariant& value)
{
    if (key.isEmpty())
        map.clear();
    else
        map.insert(key, value);
}

// Discs made from December 2024 on get the albumin channel notes.
bool isNewDisc(const QString& yyMMdd)
{
    // The "20" in front gives the four-digit year that the format asks for: "241130" becomes
    // 2024-11-30 and is not new, "241201" and "250105" are. Empty or unreadable text counts as an
    // old disc.
    const QDate date = QDate::fromString(QStringLiteral("20") + yyMMdd, QStringLiteral("yyyyMMdd"));
    if (yyMMdd.isEmpty() || !date.isValid())
        return false;
    return date.year() >= 2025 || (date.year() == 2024 && date.month() == 12);
}

} // namespace

McuCfg MiQC::mcucfg;
FacInf MiQC::facinf;
// Counted up by OptmodelAdjCompare and kept across wavelengths, since the tolerance applies to the
// total and not to one wavelength.
int MiQC::pollutionEvents = 0;
unsigned char MiQC::DA_SET = 15;

namespace {

// The statics above and the shutdown handler go back to their start values
// with every process reset of the tests.
const bool kStateResetRegistered =
    (ProcessInstanceRegistry::addStateReset(&MiQC::resetStateForTest), true);

} // namespace

MiQC::MiQC() = default;

MiQC::MiQC(const DravikCode& disc, const PanelLotIndex& panelLot, const QString& dataFolder)
    : m_discPanelType(disc.paneltype), m_discDate(disc.date), m_panelId(panelLot.panelid),
      m_variant(panelLot.variant), m_dataFolder(dataFolder), m_parameters(workingParameters())
{
}

// A QMutex cannot be copied, so the new object gets its own and takes over the rest through the
// assignment.
MiQC::MiQC(const MiQC& other)
{
    *this = other;
}

MiQC& MiQC::operator=(const MiQC& other)
{
    if (this == &other)
        return *this;
    // Copied out first, so that the two locks are never held together.
    QMutexLocker source(&other.m_lock);
    // These locals are one consistent snapshot, taken under the source's lock. A new member needs
    // a line both here and in the second half, or copies of a record lose it without notice.
    const iQCERRType bits = other.m_iQCErrType;
    const ImmiQCERRType immBits = other.m_ImmiQCErrType;
    const QMap<QString, QVariant> summary1 = other.m_iQCSummary1;
    const QMap<QString, QVariant> summary = other.m_iQCSummary;
    const QMap<QString, QVariant> immSummary = other.m_ImmiQCSummary;
    const int grade = other.m_iQCGrade;
    const int panelType = other.m_discPanelType;
    const QString discDate = other.m_discDate;
    const int panelId = other.m_panelId;
    const int variant = other.m_variant;
    const QString dataFolder = other.m_dataFolder;
    const McuCfg parameters = other.m_parameters;
    const Sample sample = other.m_sample;
    const bool wholeBlood = other.m_wholeBlood;
    const int phClass = other.m_phClass;
    const bool mixWarning = other.m_mixWarning;
    // Released before the target is locked: two threads assigning two records to each other would
    // otherwise each wait for the lock the other one holds.
    source.unlock();
    QMutexLocker target(&m_lock);
    m_iQCErrType = bits;
    m_ImmiQCErrType = immBits;
    m_iQCSummary1 = summary1;
    m_iQCSummary = summary;
    m_ImmiQCSummary = immSummary;
    m_iQCGrade = grade;
    m_discPanelType = panelType;
    m_discDate = discDate;
    m_panelId = panelId;
    m_variant = variant;
    m_dataFolder = dataFolder;
    m_parameters = parameters;
    m_sample = sample;
    m_wholeBlood = wholeBlood;
    m_phClass = phClass;
    m_mixWarning = mixWarning;
    return *this;
}

MiQC::~MiQC() = default;

void MiQC::setSample(const Sample& sample)
{
    QMutexLocker lock(&m_lock);
    m_sample = sample;
}

// Replaces the patient alone; control type and calibrator flag stay. AfterTestChk reads the
// patient when it starts, so a confirmation counts for the limits only if it comes before that.
void MiQC::setPatient(const PatientInfo& patient)
{
    QMutexLocker lock(&m_lock);
    m_sample.patient = patient;
}

bool MiQC::wholeBlood() const
{
    QMutexLocker lock(&m_lock);
    return m_wholeBlood;
}

MiQC::Sample MiQC::sample() const
{
    QMutexLocker lock(&m_lock);
    return m_sample;
}

// Bits gather over the run: a later call adds to those already set and clears none.
void MiQC::AddiQCErrType(iQCERRType bits)
{
    QMutexLocker lock(&m_lock);
    m_iQCErrType |= bits;
}

void MiQC::AddImmiQCErrType(ImmiQCERRType bits)
{
    QMutexLocker lock(&m_lock);
    // The enum has no operator| of its own, so the result is an integer and has to be cast back.
    m_ImmiQCErrType = static_cast<ImmiQCERRType>(m_ImmiQCErrType | bits);
}

void MiQC::AddiQCSummary(QString key, QVariant value)
{
    QMutexLocker lock(&m_lock);
    setEntry(m_iQCSummary, key, value);
}

void MiQC::AddiQCSummary1(QString key, QVariant value)
{
    QMutexLocker lock(&m_lock);
    setEntry(m_iQCSummary1, key, value);
}

void MiQC::AddImmiQCSummary(QString key, QVariant value)
{
    QMutexLocker lock(&m_lock);
    setEntry(m_ImmiQCSummary, key, value);
}

// Looks for an exact match, so ImmNone or several bits joined together record nothing.
// ImmReadCount with a count of 12 sets bit 0x10 and stores "read_count:12" under "0406". Bit and
// entry are written under two separate locks, so a reader may see the bit a moment before its
// text.
void MiQC::AddImmiQCFault(ImmiQCERRType bit, int readCount)
{
    for (const ImmFaultText& fault : kImmFaults) {
        if (fault.bit != bit)
            continue;
        AddImmiQCErrType(bit);
        AddImmiQCSummary(QLatin1String(fault.code),
                         QString::fromLatin1(fault.text)
                             .replace(QLatin1String("%1"), QString::number(readCount)));
    }
}

void MiQC::SaveSummary_backup(QMap<QString, QVariant> summary)
{
    QMutexLocker lock(&m_lock);
    // Merging instead of assigning keeps the entries that earlier checks of the run left under
    // other keys.
    for (auto it = summary.cbegin(); it != summary.cend(); ++it)
        m_iQCSummary.insert(it.key(), it.value());
}

iQCERRType MiQC::iQCErrType() const
{
    QMutexLocker lock(&m_lock);
    return m_iQCErrType;
}

MiQC::ImmiQCERRType MiQC::immiQCErrType() const
{
    QMutexLocker lock(&m_lock);
    return m_ImmiQCErrType;
}

int MiQC::phClass() const
{
    QMutexLocker lock(&m_lock);
    return m_phClass;
}

bool MiQC::mixWarning() const
{
    QMutexLocker lock(&m_lock);
    return m_mixWarning;
}

int MiQC::iQCGrade() const
{
    QMutexLocker lock(&m_lock);
    return m_iQCGrade;
}

QMap<QString, QVariant> MiQC::iQCSummary() const
{
    QMutexLocker lock(&m_lock);
    return m_iQCSummary;
}

QMap<QString, QVariant> MiQC::iQCSummary1() const
{
    QMutexLocker lock(&m_lock);
    return m_iQCSummary1;
}

QMap<QString, QVariant> MiQC::immiQCSummary() const
{
    QMutexLocker lock(&m_lock);
    return m_ImmiQCSummary;
}

bool MiQC::savetoDevData(const QString& folder, QStringList& lines)
{
    // No folder: the log would land beside the file system's root.
    if (folder.isEmpty()) {
        qWarning() << "no run folder for the device log:" << lines;
        return false;
    }
    // Opening a file does not create its folder, so that comes first.
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + QLatin1String(kDeviceLog));
    // Append mode keeps the lines that earlier checks of the same run wrote.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Each line is scrambled on its own and the line break is added afterwards, so the log can
    // still be split into lines before it is decoded.
    for (const QString& line : lines)
        out << (StartMode::projectTest() ? line : CfgEncrypt::scramble(line)) << '\n';
    return true;
}

void MiQC::setShutdownHandler(std::function<void()> handler)
{
    shutdownHandler() = std::move(handler);
}

// Without a registered handler this only logs a warning and returns at once, so callers cannot
// count on the power being off afterwards.
void MiQC::shutdown()
{
    if (shutdownHandler())
        shutdownHandler()();
    else
        qWarning() << "Analyzer close: no power-off prompt registered";
}

// Must be called with m_lock released, because SaveSummary_backup takes it again. The result of
// the log write is ignored, so a failed write does not change the verdict. Skipping the check
// changes only the returned value: fault bits and summary stay in the record.
bool MiQC::finishCheck(bool passed, QStringList& lines, const QMap<QString, QVariant>& summary)
{
    savetoDevData(m_dataFolder, lines);
    SaveSummary_backup(summary);
    return passed || Diagnostics::skipIqc();
}

bool MiQC::PreTestChk(QMap<int, QVector<int>> light, QVector<int> panelWavelengths)
{
    QStringList lines;
    QMap<QString, QVariant> summary;
    bool passed = false;
    {
        // The block ends the lock before finishCheck, which would otherwise wait for it forever.
        QMutexLocker lock(&m_lock);
        passed = Test_0215(light, panelWavelengths, lines, summary, m_iQCErrType);
    }
    return finishCheck(passed, lines, summary);
}

bool MiQC::PreTestChk(QMap<int, QVector<int>> light, QMap<HoleWaveInfo, ads_hole> holes)
{
    QStringList lines;
    QMap<QString, QVariant> summary;
    bool passed = false;
    {
        QMutexLocker lock(&m_lock);
        passed = Test_0234(light, holes, m_variant, m_panelId, lines, summary, m_iQCErrType);
    }
    return finishCheck(passed, lines, summary);
}

bool MiQC::PreTestChk(QVector<QPair<adgain, adgain>> readings, QMap<QString, double> estimates,
                      QMap<unsigned char, QPair<adgain, adgain>> holes)
{
    const Sample of = sample();
    // A calibrator or any control type other than 0 counts as a control run here, whereas
    // AfterTestChk singles out type 1 alone.
    const int controlRun = (of.calibrateSample || of.controlType != 0) ? 1 : 0;
    // The locking getters sample() and parameters() have to run before the lock below is taken;
    // called under it they would deadlock.
    const McuCfg cfg = parameters();
    QStringList lines;
    QMap<QString, QVariant> summary;
    bool passed = false;
    {
        QMutexLocker lock(&m_lock);
        passed = Test_0208(readings, estimates, holes, m_panelId, m_discPanelType, controlRun,
                           cfg.wl1id, cfg.wl2id, lines, summary, m_iQCSummary1, m_iQCGrade,
                           m_iQCErrType, m_wholeBlood);
    }
    return finishCheck(passed, lines, summary);
}

bool MiQC::AfterTestChk(QMap<QString, TestRes>& results, QVector<QPair<adgain, adgain>>& pairs,
                        QMap<int, QVector<int>> light, QMap<HoleWaveInfo, QVector<ads_hole>> holes)
{
    // Only result and slope are passed on. Test_0210 takes the map by non-const reference, so
    // anything it changes there stays in this copy and does not reach the caller's results;
    // `pairs` is handed over directly.
    QMap<QString, TestResult> compact;
    for (auto it = results.cbegin(); it != results.cend(); ++it)
        compact.insert(it.key(), TestResult{it.value().result, it.value().k});
    QMap<QString, QVariant> limits;
    const Sample of = sample();
    const PatientInfo& patient = of.patient;
    // Species and age vary with the patient; the sex argument is fixed.
    SysCfg::Instance()->getLimitMap(patient.getSpecies(), QStringLiteral("male"), patient.getAge(),
                                    limits);
    const bool newDisc = isNewDisc(discDate());
    const McuCfg cfg = parameters();
    const int unitType = DeviceSettingIni::Instance()->getUnittype();
    const int nonSerum = of.controlType == 1 ? 1 : 0;
    QStringList lines;
    QMap<QString, QVariant> summary;
    bool passed = false;
    {
        // Test_0210 gets references to the pH class, the mixing warning and the fault bits, so the
        // lock has to last for the whole call to keep readers from seeing them half updated.
        QMutexLocker lock(&m_lock);
        passed = Test_0210(compact, pairs, light, holes, m_panelId, m_variant, limits, cfg.wl1id,
                           cfg.wl2id, unitType, nonSerum, m_phClass, m_mixWarning, lines, summary,
                           m_iQCErrType, newDisc);
    }
    return finishCheck(passed, lines, summary);
}

QString MiQC::discDate() const
{
    QMutexLocker lock(&m_lock);
    return m_discDate;
}

McuCfg MiQC::parameters() const
{
    QMutexLocker lock(&m_lock);
    return m_parameters;
}

McuCfg MiQC::workingParameters()
{
    return mcucfg;
}

FacInf MiQC::factoryParameters()
{
    return facinf;
}

// The values repeat the initialisers of the statics above, so a changed start value has to be
// changed in both places.
void MiQC::resetStateForTest()
{
    SelfCheckCodes::resetForTest();
    mcucfg = McuCfg();
    facinf = FacInf();
    pollutionEvents = 0;
    DA_SET = 15;
    shutdownHandler() = nullptr;
}

// Code and summary are overwritten together, so the latest fault is the one that remains.
void MiQC::setFault(SELFCHK_ERROR code, const QString& summary)
{
    selfchk_code = code;
    selfchk_summary = summary;
}
