/*
 * Builds ready-made analysis records and prepares the shared program state that report tests run
 * in. The patient record is the base on which the biochemistry and immune records put their
 * results, while the quality control group starts from an empty record and carries no patient. The
 * bench sets language, title and link roles when it is created and resets the singletons when it
 * goes. A test therefore keeps it alive for as long as it uses the screens or links.
 */
#pragma once

#include "../instrument/peripheralsfixture.h"
#include "modaldriver.h"
#include "programlinks.h"
#include "uitest.h"

#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"

#include <QDateTime>

// Stored records as the records browser hands them to the report screens,
// and a bench with the language, the report title and the links reset.
namespace StoredRecords {

inline TestDB value(const QString& name, double result, double low, double high, double upper,
                    const QString& unit, double lower = 0)
{
    TestDB test;
    test.name = name;
    test.value = result;
    test.refLow = low;
    test.refHigh = high;
    test.upperLimit = upper;
    test.lowerLimit = lower;
    test.unit = unit;
    return test;
}

inline AnalyzeResult patient(const QString& panel = QStringLiteral("13"))
{
    AnalyzeResult record;
    record.setPanelID(panel);
    record.setPatientSpecies(QStringLiteral("狗"));
    record.setPetName(QStringLiteral("Rex"));
    record.setMasterName(QStringLiteral("Li Lei"));
    record.setPatientId(QStringLiteral("P-17"));
    record.setPatientSex(QStringLiteral("male"));
    record.setPatientAge(730);
    record.setswatchType(QStringLiteral("Serum"));
    record.setDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    record.setDiscType(QStringLiteral("13-2603-7"));
    record.valid = 1;
    return record;
}

// A biochemistry record of the given values.
inline AnalyzeResult biochemistry(const QVector<TestDB>& tests,
                                  const QString& panel = QStringLiteral("13"))
{
    AnalyzeResult record = patient(panel);
    record.setTestDB(tests);
    return record;
}

// A liver and kidney panel: within, at the limits, above and below its ranges.
inline QVector<TestDB> panelValues()
{
    // ALT sits on its lower reference limit and AST on its upper one. ALP at 2 is below both the
    // range and the lower limit 5, APTT at 500 is above both the range and the upper limit 100,
    // and GLU is above its range only. BUN/CRE has a 0 to 0 range and no unit.
    return {value("ALT", 10, 10, 100, 1000, "U/L", 5),
            value("AST", 100, 10, 100, 1000, "U/L", 5),
            value("ALP", 2, 10, 100, 1000, "U/L", 5),
            value("APTT", 500, 10, 20, 100, "s", 5),
            value("BUN/CRE", 20, 0, 0, 1000, ""),
            value("GLU", 7.5, 3.9, 6.1, 33.3, "mmol/L", 1.1)};
}

// A comprehensive disc's QC group of ALT and AST (35 U/L each, lot L1) at `when`.
inline AnalyzeResult qcGroup(const QDateTime& when)
{
    QVector<QualityControlResult> values;
    // Both values share lot, date and time, differing only in name.
    for (const char* name : {"ALT", "AST"}) {
        QualityControlResult v;
        v.analyzeType = QStringLiteral("zonghe24xiang");
        v.lot = QStringLiteral("L1");
        v.name = QString::fromLatin1(name);
        v.result = 35;
        v.unit = QStringLiteral("U/L");
        v.analyzeDate = when.date();
        v.analyzeTime = when.time();
        v.discType = QStringLiteral("dev-9-V11-F3-07-L-1");
        values << v;
    }
    AnalyzeResult qc;
    qc.setQualityControlDB(values);
    return qc;
}

// The card number becomes the panel ID. valid is set to 0 after patient() has set it to 1, so that
// order matters.
inline AnalyzeResult immune(const QString& name, double result, int card,
                            const QVector<double>& cutoffs = {})
{
    AnalyzeResult record = patient(QString::number(card));
    ImmTestDB test;
    test.name = name;
    test.value = result;
    test.refLow = 10;
    test.refHigh = 60;
    test.lowerLimit = 10;
    test.upperLimit = 300;
    test.unit = QStringLiteral("ng/mL");
    test.cutoffs = cutoffs;
    record.setImmTestDB({test});
    record.valid = 0;
    return record;
}

struct Bench
{
    explicit Bench(int language = 1, const QString& title = QStringLiteral("安宁动物医院"))
    {
        UiTest::setLanguage(language);
        DeviceSettingIni::Instance()->setHosptialinfo({title, QString(), QString()});
        using Role = LinkManager::Role;
        registerProgramLinks({Role::Cable, Role::Lis, Role::Hub, Role::Cloud});
    }
    // The body runs before the peripherals member is destroyed, so dialogs are closed and links
    // reset while the simulated devices still exist.
    ~Bench()
    {
        ModalDriver::closeAll();
        QMqttInstance::resetInstanceForTest();
        SocketThread::resetInstanceForTest();
        VX_LanManageModule::resetInstanceForTest();
        SqliteInterface::resetInstanceForTest();
        NetworkState::setNetType(2);
    }

    PeripheralBench peripherals;
};

} // namespace StoredRecords
