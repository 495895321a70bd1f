/*
 * Keeps two groups of photometer parameters in one ini file and hands them out as plain records.
 * Key tables tie each scalar key to a record field, so reading and writing walk the same table,
 * while the two lists of each record travel as tagged text. Instance() builds the object, whose
 * constructor opens the store and fills it when the file does not exist. The mutex guards the
 * store and the flag for values that are set but not yet synced.
 */
#include "cfgsettingini.h"

#include "common/processinstance.h"
#include "config/inifile.h"
#include "platform/systempaths.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <vector>

namespace {

// The tag is written ahead of the list; decodeList() skips it, so it does not affect the values
// read.
const QString kWl1Tag = QStringLiteral("0");
const QString kWl2Tag = QStringLiteral("1");

// One scalar key of a group: the value a missing key reads as, the value
// the first run writes, and the record field (8 or 16 bits wide).
template <typename Record> struct ScalarKey
{
    const char* name;
    int readDefault;
    int firstRun;
    // One of the two member pointers is set and the other is null, as byteKey() and wordKey()
    // arrange; get() and set() choose by byteField alone.
    quint8 Record::*byteField;
    quint16 Record::*wordField;

    int get(const Record& r) const { return byteField ? r.*byteField : r.*wordField; }
    void set(Record& r, int value) const
    {
        // The cast keeps the low bits, so 300 read for a byte field becomes 44.
        if (byteField)
            r.*byteField = static_cast<quint8>(value);
        else
            r.*wordField = static_cast<quint16>(value);
    }
};

template <typename Record>
ScalarKey<Record> byteKey(const char* name, int readDefault, int firstRun, quint8 Record::*field)
{
    return {name, readDefault, firstRun, field, nullptr};
}

template <typename Record>
ScalarKey<Record> wordKey(const char* name, int readDefault, int firstRun, quint16 Record::*field)
{
    return {name, readDefault, firstRun, nullptr, field};
}

// Group mcucfg, in writing order; wl1id and wl2id follow.
const std::vector<ScalarKey<McuCfg>>& mcuKeys()
{
    // The last three keys read as 1000, 1000 and 550 when missing, so a file that lacks them still
    // gives the first-run values.
    static const std::vector<ScalarKey<McuCfg>> keys = {
        byteKey("wl340", 0, 32, &McuCfg::wl340),
        byteKey("wl405", 0, 32, &McuCfg::wl405),
        byteKey("wl450", 0, 32, &McuCfg::wl450),
        byteKey("wl505", 0, 32, &McuCfg::wl505),
        byteKey("wl546", 0, 32, &McuCfg::wl546),
        byteKey("wl600", 0, 32, &McuCfg::wl600),
        byteKey("wl630", 0, 32, &McuCfg::wl630),
        byteKey("wl700", 0, 32, &McuCfg::wl700),
        byteKey("wl800", 0, 32, &McuCfg::wl800),
        byteKey("wht", 0, 32, &McuCfg::wht),
        wordKey("ir", 0, 128, &McuCfg::ir),
        wordKey("cuv_t", 0, 60, &McuCfg::cuv_t),
        wordKey("xdelay", 0, 510, &McuCfg::xdelay),
        wordKey("xdelay_600", 1000, 1000, &McuCfg::xdelay_600),
        wordKey("zero_600", 1000, 1000, &McuCfg::zero_600),
        wordKey("zero_1200", 550, 550, &McuCfg::zero_1200),
    };
    return keys;
}

// Group facinf, in writing order; wl1id and wl2id follow (not written at first run).
const std::vector<ScalarKey<FacInf>>& facKeys()
{
    // ir, cuv_t and xdelay start at 0 here, and that zero is what makes getFacInf() copy the
    // working values.
    static const std::vector<ScalarKey<FacInf>> keys = {
        byteKey("wl340", 0, 0, &FacInf::wl340),
        byteKey("wl405", 0, 0, &FacInf::wl405),
        byteKey("wl450", 0, 0, &FacInf::wl450),
        byteKey("wl505", 0, 0, &FacInf::wl505),
        byteKey("wl546", 0, 0, &FacInf::wl546),
        byteKey("wl600", 0, 0, &FacInf::wl600),
        byteKey("wl630", 0, 0, &FacInf::wl630),
        byteKey("wl700", 0, 0, &FacInf::wl700),
        byteKey("wl800", 0, 0, &FacInf::wl800),
        wordKey("p12V_threshold", 0, 0, &FacInf::p12V_threshold),
        wordKey("n12V_threshold", 0, 0, &FacInf::n12V_threshold),
        wordKey("IR_threshold", 0, 0, &FacInf::IR_threshold),
        wordKey("ir", 0, 0, &FacInf::ir),
        wordKey("cuv_t", 0, 0, &FacInf::cuv_t),
        wordKey("xdelay", 0, 0, &FacInf::xdelay),
        wordKey("xdelay_600", 1000, 1000, &FacInf::xdelay_600),
        wordKey("zero_600", 1000, 1000, &FacInf::zero_600),
        wordKey("zero_1200", 550, 550, &FacInf::zero_1200),
    };
    return keys;
}

QString keyOf(const char* group, const char* name)
{
    return QString::fromLatin1(group) + QLatin1Char('/') + QLatin1String(name);
}

template <typename Record>
void readScalars(QSettings& settings, const char* group, const std::vector<ScalarKey<Record>>& keys,
                 Record& record)
{
    // The default stands in for a missing key only; stored text that is no number converts to 0.
    for (const ScalarKey<Record>& key : keys)
        key.set(record, settings.value(keyOf(group, key.name), key.readDefault).toInt());
}

template <typename Record>
IniFile::Values recordValues(const char* group, const std::vector<ScalarKey<Record>>& keys,
                             const Record& record)
{
    IniFile::Values values;
    values.reserve(keys.size() + 2);
    for (const ScalarKey<Record>& key : keys)
        values.emplace_back(keyOf(group, key.name), key.get(record));
    values.emplace_back(keyOf(group, "wl1id"), CfgSettingIni::encodeList(kWl1Tag, record.wl1id));
    values.emplace_back(keyOf(group, "wl2id"), CfgSettingIni::encodeList(kWl2Tag, record.wl2id));
    return values;
}

template <typename Record> void readLists(QSettings& settings, const char* group, Record& record)
{
    // A missing key gives an empty string, which decodeList() turns into an empty list.
    record.wl1id = CfgSettingIni::decodeList(settings.value(keyOf(group, "wl1id")).toString());
    record.wl2id = CfgSettingIni::decodeList(settings.value(keyOf(group, "wl2id")).toString());
}

} // namespace

namespace {

// Created by the first Instance() call of any thread; the store goes at exit.
ProcessInstance<CfgSettingIni, true> s_instance{&CfgSettingIni::resetInstanceForTest};

} // namespace

CfgSettingIni* CfgSettingIni::Instance()
{
    return s_instance.get([] { return new CfgSettingIni; });
}

void CfgSettingIni::resetInstanceForTest()
{
    delete s_instance.take();
}

CfgSettingIni::CfgSettingIni()
{
    // The store has to be open before writeFirstRun() uses it. Both methods lock the mutex
    // themselves, so it must not be held here.
    reloadIni();
    if (!QFile::exists(SystemPaths::map(kFileName)))
        writeFirstRun();
}

CfgSettingIni::~CfgSettingIni() = default;

void CfgSettingIni::writeFirstRun()
{
    QMutexLocker lock(&m_mutex);
    for (const ScalarKey<McuCfg>& key : mcuKeys())
        settings->setValue(keyOf("mcucfg", key.name), key.firstRun);
    // One entry for each of the wavelength channels 0 to 8, stored as the tag, "##" and nine times
    // "0#".
    const QList<quint8> nineZeros(9, 0);
    settings->setValue("mcucfg/wl1id", encodeList(kWl1Tag, nineZeros));
    settings->setValue("mcucfg/wl2id", encodeList(kWl2Tag, nineZeros));
    for (const ScalarKey<FacInf>& key : facKeys())
        settings->setValue(keyOf("facinf", key.name), key.firstRun);
    // After a failed sync the flag stays set and goes into the next store() call, as the values
    // have not reached the file.
    m_unsaved = !IniFile::sync(*settings);
}

void CfgSettingIni::reloadIni()
{
    QMutexLocker lock(&m_mutex);
    // QSettings writes its pending changes when it is destroyed, so the old store goes first and
    // the new one reads a file that has them.
    settings.reset();
    settings = IniFile::open(kFileName);
    m_unsaved = false;
}

McuCfg CfgSettingIni::getMcucfg()
{
    QMutexLocker lock(&m_mutex);
    McuCfg cfg;
    readScalars(*settings, "mcucfg", mcuKeys(), cfg);
    readLists(*settings, "mcucfg", cfg);
    return cfg;
}

bool CfgSettingIni::setMcucfg(const McuCfg& cfg)
{
    QMutexLocker lock(&m_mutex);
    return IniFile::store(*settings, recordValues("mcucfg", mcuKeys(), cfg), m_unsaved);
}

FacInf CfgSettingIni::getFacInf()
{
    QMutexLocker lock(&m_mutex);
    FacInf inf;
    readScalars(*settings, "facinf", facKeys(), inf);
    // One zero replaces all three: factory values 100, 0 and 500 with working values 128, 60 and
    // 510 become 128, 60 and 510. While a working value is itself 0, the copy is repeated at each
    // reading.
    if (inf.ir == 0 || inf.cuv_t == 0 || inf.xdelay == 0) {
        inf.ir = static_cast<quint16>(settings->value("mcucfg/ir", 0).toInt());
        inf.cuv_t = static_cast<quint16>(settings->value("mcucfg/cuv_t", 0).toInt());
        inf.xdelay = static_cast<quint16>(settings->value("mcucfg/xdelay", 0).toInt());
        // Put into the store too, so that later readings find nonzero values and skip the copy.
        settings->setValue("facinf/ir", inf.ir);
        settings->setValue("facinf/cuv_t", inf.cuv_t);
        settings->setValue("facinf/xdelay", inf.xdelay);
        m_unsaved = true;
    }
    readLists(*settings, "facinf", inf);
    return inf;
}

bool CfgSettingIni::setFacInf(const FacInf& inf)
{
    QMutexLocker lock(&m_mutex);
    return IniFile::store(*settings, recordValues("facinf", facKeys(), inf), m_unsaved);
}

bool CfgSettingIni::setRecords(const McuCfg& cfg, const FacInf& inf)
{
    // The value lists need only the arguments and the constant tables, so they are built before
    // the lock is taken.
    IniFile::Values values = recordValues("mcucfg", mcuKeys(), cfg);
    const IniFile::Values factory = recordValues("facinf", facKeys(), inf);
    values.insert(values.end(), factory.begin(), factory.end());
    QMutexLocker lock(&m_mutex);
    return IniFile::store(*settings, values, m_unsaved);
}

// Tag "0" with the values 12 and 7 gives "0##12#7#"; an empty list gives "0##".
QString CfgSettingIni::encodeList(const QString& tag, const QList<quint8>& values)
{
    QString text = tag + QLatin1String("##");
    for (quint8 value : values)
        text += QString::number(value) + QLatin1Char('#');
    return text;
}

QList<quint8> CfgSettingIni::decodeList(const QString& text)
{
    // "0##12#7#" splits into "0" and "12#7#"; text without "##" has one part and yields an empty
    // list.
    const QStringList halves = text.split(QLatin1String("##"));
    QList<quint8> values;
    if (halves.size() < 2)
        return values;
    QStringList pieces = halves.at(1).split(QLatin1Char('#'));
    // The "#" after the last entry leaves an empty piece that is no value. split() returns at
    // least one piece, so last() is valid even for "0##".
    if (pieces.last().isEmpty())
        pieces.removeLast();
    // A piece that is no number becomes 0 instead of being dropped, so the entries after it keep
    // their index.
    for (const QString& piece : pieces)
        values << static_cast<quint8>(piece.toUShort());
    return values;
}
