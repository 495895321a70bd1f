#include "calc/calibrateinfo.h"

#include "common/json.h"
#include "common/numberformat.h"
#include "common/processinstance.h"
#include "platform/clock.h"
#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

namespace {

// Older panel scripts and the service name some tests differently.
const std::pair<const char*, const char*> kTestRenames[] = {
    {"PHOS", "P"}, {"Ca2+", "Ca"}, {"Mg2+", "Mg"}, {"GSP", "FRU"}};

// A lot's list; anything but a list reads as an empty one (a text would
// otherwise convert into a list of its characters).
QVariantList asList(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList ? value.toList()
                                                                             : QVariantList();
}

QByteArray renameTests(QByteArray text)
{
    for (const auto& [from, to] : kTestRenames)
        text.replace(from, to);
    return text;
}

// A lot is kept while it is at most a year old: its key's first four
// digits (yyMM) against the current yyMM.
bool lotIsCurrent(const QString& lot)
{
    bool ok = false;
    int lotMonth = lot.left(4).toInt(&ok);
    if (!ok)
        lotMonth = 0;
    const int currentMonth = Clock::now().toString("yyMM").toInt();
    return currentMonth - lotMonth <= 100;
}

// The store without its outdated lots, and without tests and panels left
// empty; lists normalised.
QVariantMap withoutOldLots(const QVariantMap& store)
{
    QVariantMap kept;
    for (auto panel = store.cbegin(); panel != store.cend(); ++panel) {
        QVariantMap tests;
        const QVariantMap given = panel.value().toMap();
        for (auto test = given.cbegin(); test != given.cend(); ++test) {
            QVariantMap lots;
            const QVariantMap givenLots = test.value().toMap();
            for (auto lot = givenLots.cbegin(); lot != givenLots.cend(); ++lot) {
                if (lotIsCurrent(lot.key()))
                    lots.insert(lot.key(), asList(lot.value()));
            }
            if (!lots.isEmpty())
                tests.insert(test.key(), lots);
        }
        if (!tests.isEmpty())
            kept.insert(panel.key(), tests);
    }
    return kept;
}

// The service and older files call the test "tCO2" "CO2".
void renameCarbonDioxide(QVariantMap& tree)
{
    for (auto panel = tree.begin(); panel != tree.end(); ++panel) {
        QVariantMap tests = panel.value().toMap();
        if (tests.contains("CO2")) {
            tests.insert("tCO2", tests.take("CO2"));
            panel.value() = tests;
        }
    }
}

// Adds panels and tests the store lacks and sets every given lot.
void merge(QVariantMap& store, const QVariantMap& given)
{
    if (store.isEmpty()) {
        store = given;
        return;
    }
    for (auto panel = given.cbegin(); panel != given.cend(); ++panel) {
        if (!store.contains(panel.key())) {
            store.insert(panel.key(), panel.value().toMap());
            continue;
        }
        QVariantMap tests = store.value(panel.key()).toMap();
        const QVariantMap givenTests = panel.value().toMap();
        for (auto test = givenTests.cbegin(); test != givenTests.cend(); ++test) {
            if (!tests.contains(test.key())) {
                tests.insert(test.key(), test.value().toMap());
                continue;
            }
            QVariantMap lots = tests.value(test.key()).toMap();
            const QVariantMap givenLots = test.value().toMap();
            for (auto lot = givenLots.cbegin(); lot != givenLots.cend(); ++lot)
                lots.insert(lot.key(), asList(lot.value()));
            tests.insert(test.key(), lots);
        }
        store.insert(panel.key(), tests);
    }
}

// The list stored under three keys; empty when a key is missing.
QVariantList lotValue(const QVariantMap& store, const QString& first, const QString& second,
                      const QString& lot)
{
    const QVariantMap tests = store.value(first).toMap();
    const QVariantMap lots = tests.value(second).toMap();
    return asList(lots.value(lot));
}

// Loads a store file: false when it cannot be read or does not parse (the
// store is then empty and the file left alone); otherwise the store keeps
// its current lots and is written back.
bool loadStore(const char* fileName, QVariantMap& store, bool biochemistry)
{
    QFile file(SystemPaths::map(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    store.clear();
    QByteArray text = file.readAll();
    file.close();
    if (biochemistry)
        text = renameTests(text);
    bool ok = false;
    Json::ParseError error;
    const QVariant parsed = Json::parse(text, &ok, &error);
    if (!ok) {
        qWarning() << "calibration file" << fileName << "does not parse:" << error.toString();
        return false;
    }
    store = withoutOldLots(parsed.toMap());
    if (biochemistry)
        renameCarbonDioxide(store);
    return true;
}

// Writes the whole store through a temporary file that replaces the old
// one only once it is complete and flushed: a power cut never leaves a
// half-written calibration file.
bool saveStore(const char* fileName, const QVariantMap& store)
{
    QString error;
    if (!SaveFile::writeWhole(SystemPaths::map(fileName), Json::serialize(store), &error)) {
        qWarning() << "cannot write" << fileName << error;
        return false;
    }
    return true;
}

// One diagnostic line per lot of a stored download.
void logDownload(const QVariantMap& tree, bool immune, const QString& lastUpdate)
{
    const int values = immune ? 4 : 2;
    for (auto first = tree.cbegin(); first != tree.cend(); ++first) {
        const QVariantMap seconds = first.value().toMap();
        for (auto second = seconds.cbegin(); second != seconds.cend(); ++second) {
            const QVariantMap lots = second.value().toMap();
            for (auto lot = lots.cbegin(); lot != lots.cend(); ++lot) {
                const QVariantList list = asList(lot.value());
                QStringList numbers;
                for (int i = 0; i < values; ++i)
                    numbers << (i < list.size() ? NumberFormat::general(list[i].toDouble())
                                                : QStringLiteral("-"));
                qDebug() << QString("Last calibrate time:%1.").arg(lastUpdate)
                         << QString("Download Calibrate: %1#%2#%3#%4")
                                .arg(first.key(), second.key(), lot.key(), numbers.join(','));
            }
        }
    }
}

// Created by the first Instance() call of any thread.
ProcessInstance<CalibrateInfo> s_instance{&CalibrateInfo::resetInstanceForTest};

} // namespace

CalibrateInfo* CalibrateInfo::Instance()
{
    return s_instance.get([] { return new CalibrateInfo; });
}

void CalibrateInfo::resetInstanceForTest()
{
    delete s_instance.take();
}

CalibrateInfo::CalibrateInfo()
{
    loadfromCalfile();
    loadfromImmCalfile();
}

CalibrateInfo::~CalibrateInfo() = default;

bool CalibrateInfo::loadfromCalfile()
{
    QMutexLocker lock(&m_mutex);
    if (!loadStore(kCalJsonFile, m_calMap, true))
        return false;
    saveStore(kCalJsonFile, m_calMap);
    return true;
}

bool CalibrateInfo::loadfromImmCalfile()
{
    QMutexLocker lock(&m_mutex);
    if (!loadStore(kImmCalJsonFile, m_immCalMap, false))
        return false;
    saveStore(kImmCalJsonFile, m_immCalMap);
    return true;
}

bool CalibrateInfo::saveCalfile()
{
    QMutexLocker lock(&m_mutex);
    return saveStore(kCalJsonFile, m_calMap);
}

bool CalibrateInfo::saveImmCalfile()
{
    QMutexLocker lock(&m_mutex);
    return saveStore(kImmCalJsonFile, m_immCalMap);
}

bool CalibrateInfo::getCalibratename(QString panel)
{
    QMutexLocker lock(&m_mutex);
    return m_calMap.contains(panel);
}

bool CalibrateInfo::getCalibratelot(QString panel, QString lot)
{
    QMap<QString, QVariant> tests;
    getCalibrate(panel, lot, tests);
    return !tests.isEmpty();
}

void CalibrateInfo::getCalibrate(QString panel, QString lot, QMap<QString, QVariant>& out)
{
    out.clear();
    QMutexLocker lock(&m_mutex);
    const QVariantMap tests = m_calMap.value(panel).toMap();
    for (auto test = tests.cbegin(); test != tests.cend(); ++test) {
        const QVariantMap lots = test.value().toMap();
        if (lots.contains(lot))
            out.insert(test.key(), asList(lots.value(lot)));
    }
}

bool CalibrateInfo::getCalibratedTest(QStringList& out)
{
    QMutexLocker lock(&m_mutex);
    out = m_calMap.keys();
    return true;
}

bool CalibrateInfo::IsTestCalibrated(const QString& panel, const QString& test, const QString& lot,
                                     double& k, double& b)
{
    k = b = 0;
    QMutexLocker lock(&m_mutex);
    const QVariantList list = lotValue(m_calMap, panel, test, lot);
    if (list.size() < 2)
        return false;
    k = list[0].toDouble();
    b = list[1].toDouble();
    return true;
}

bool CalibrateInfo::IsTestImmCalibrated(const QString& project, const QString& set,
                                        const QString& lot, double& c0, double& c1, double& c2,
                                        double& c3)
{
    c0 = c1 = c2 = c3 = 0;
    QMutexLocker lock(&m_mutex);
    const QVariantList list = lotValue(m_immCalMap, project, set, lot);
    if (list.size() < 4)
        return false;
    c0 = list[0].toDouble();
    c1 = list[1].toDouble();
    c2 = list[2].toDouble();
    c3 = list[3].toDouble();
    return true;
}

bool CalibrateInfo::setCalibtrate(QMap<QString, QVariant> entries)
{
    QMutexLocker lock(&m_mutex);
    // All or nothing: lines whose file write failed are never used by a run.
    QVariantMap merged = m_calMap;
    merge(merged, entries);
    if (!saveStore(kCalJsonFile, merged))
        return false;
    m_calMap = merged;
    return true;
}

bool CalibrateInfo::addCalibrateInfo(CalInfo& info)
{
    QMutexLocker lock(&m_mutex);
    if (!m_calMap.contains(info.projectName))
        return false;
    QVariantMap tests = m_calMap.value(info.projectName).toMap();
    if (!tests.contains(info.testName))
        return false;
    QVariantMap lots = tests.value(info.testName).toMap();
    lots.insert(info.lot, QVariantList{info.k, info.b});
    tests.insert(info.testName, lots);
    m_calMap.insert(info.projectName, tests);
    return true;
}

CalibrateInfo::calibrateParameter CalibrateInfo::calc(calibrateParameter& p1,
                                                      calibrateParameter& p2)
{
    const double d = p1.second - p2.second;
    if (d == 0)
        return {};
    return {(p1.first - p2.first) / d, (p1.second * p2.first - p2.second * p1.first) / d};
}

bool CalibrateInfo::delCalibrateData(QString&)
{
    return false;
}

QVariantMap CalibrateInfo::calibrations() const
{
    QMutexLocker lock(&m_mutex);
    return m_calMap;
}

QVariantMap CalibrateInfo::immCalibrations() const
{
    QMutexLocker lock(&m_mutex);
    return m_immCalMap;
}

QVariantMap CalibrateInfo::readDownload(QByteArray body, bool* parsed)
{
    return Json::parse(renameTests(std::move(body)), parsed).toMap();
}

bool CalibrateInfo::storeDownload(QVariantMap tree, bool immune, const QString& lastUpdate)
{
    renameCarbonDioxide(tree);
    {
        QMutexLocker lock(&m_mutex);
        QVariantMap& store = immune ? m_immCalMap : m_calMap;
        // As with an entered calibration, lines whose file write failed are
        // never used by a run.
        QVariantMap merged = store;
        merge(merged, tree);
        if (!saveStore(immune ? kImmCalJsonFile : kCalJsonFile, merged))
            return false;
        store = merged;
    }
    logDownload(tree, immune, lastUpdate);
    return true;
}
