#pragma once

// Stored records for the records tests: results, errors and QC values put
// in through the store, a USB stick made under the test root, and the
// sqlite3 tool to read the store back as a user of it would.

#include "testroot.h"

#include "platform/systempaths.h"
#include "store/sqliteinterface.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTest>

namespace RecordsFixture {

inline AnalyzeResult result(const QString& id, const QDateTime& when, int index = 1)
{
    AnalyzeResult r;
    r.setDateTime(when);
    r.setPanelID("7");
    r.panellot = "2301";
    r.panelindex = index;
    r.versionh606 = "V11";
    r.versionfpga = "F3";
    r.setPatientId(id);
    r.setPatientSpecies("Cat");
    r.setPatientSex("female");
    r.setPatientAge(400);
    r.setTestDB({{"ALT", 10, 100, "U/L", 5, 1000, 35}});
    return r;
}

// A biochemistry result stored with this status (valid) and error bits.
inline void storeResult(const QString& id, const QDateTime& when, int valid = 1, int errcode = 0,
                        int index = 1)
{
    AnalyzeResult r = result(id, when, index);
    r.setPanelErrcode(errcode);
    QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, valid));
}

inline void storeQc(const QString& type, const QString& lot, const QDateTime& when,
                    const QStringList& names = {"ALT"},
                    const QString& discType = "dev-9-V11-F3-07-L-1")
{
    QVector<QualityControlResult> values;
    for (const QString& name : names) {
        QualityControlResult v;
        v.analyzeType = type;
        v.lot = lot;
        v.name = name;
        v.result = 35;
        v.unit = "U/L";
        v.analyzeDate = when.date();
        v.analyzeTime = when.time();
        v.discType = discType;
        values << v;
    }
    AnalyzeResult run;
    run.setQualityControlDB(values);
    QVERIFY(SqliteInterface::Instance()->createQualityControlData(&run));
}

inline QByteArray sqlite3(const QString& file, const QString& statement)
{
    QProcess tool;
    tool.start("sqlite3", {file, statement});
    tool.waitForFinished(30000);
    return tool.readAllStandardOutput().trimmed();
}

inline QString storeFile()
{
    return QDir(SystemPaths::appDir()).filePath(SqliteInterface::kFileName);
}

// A stick in the first USB slot; returns its folder on the host.
inline QString plugStick(const TestRoot& root)
{
    TestRoot::writeFile(root.sys("/dev/sda1"), QByteArray());
    const QString folder = root.sys("/media/sda1");
    QDir().mkpath(folder);
    return folder;
}

} // namespace RecordsFixture
