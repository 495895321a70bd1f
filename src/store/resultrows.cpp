#include "resultrows.h"

#include "store/sqliteinterface.h"

#include <QDebug>
#include <QSqlQuery>

namespace ResultRows {

const char kChkResultColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,mastername,"
    "id,age,sex,sampletype,result,versionh606,versionfpga,patientupdate,panelmark,grade,netupdate,"
    "curvestamp,summary,valid,bloodtype,lastcalibratetime,summary1";
const char kChkResultFacColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,mastername,"
    "id,age,sex,sampletype,result,versionh606,versionfpga,panelmark,grade,curvestamp";
const char kChkErrColumns[] =
    "panelid,panellot,panelindex,chkdatetime,versionsoft,sampletype,errcode,summary,versionh606,"
    "versionfpga,result,panelmark,grade,netupdate,curvestamp";
const char kImmResultColumns[] =
    "machineid,panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,"
    "mastername,id,age,sex,sampletype,result,versionhardware,patientupdate,checktype,netupdate";
const char kImmResultFacColumns[] =
    "machineid,panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,"
    "mastername,id,age,sex,sampletype,result,versionhardware,checktype";
const char kImmErrColumns[] =
    "machineid,panelid,panellot,panelindex,chkdatetime,versionsoft,sampletype,errcode,summary,"
    "versionhardware,checktype,netupdate";

namespace {

// Columns of a row read from `first` on: disc, check time and software version.
void readDisc(const QSqlQuery& row, int first, AnalyzeResult& r)
{
    r.panelID = row.value(first).toString();
    r.panellot = row.value(first + 1).toString();
    r.panelindex = row.value(first + 2).toInt();
    SqliteInterface::textDateAndTime(row.value(first + 3).toString(), &r.date, &r.time);
    r.versionsoft = row.value(first + 4).toString();
}

// The patient columns species, name, owner, id, age, sex and sample type from `first` on.
void readPatient(const QSqlQuery& row, int first, AnalyzeResult& r)
{
    r.patientSpecies = row.value(first).toString();
    r.petName = row.value(first + 1).toString();
    r.masterName = row.value(first + 2).toString();
    r.patientId = row.value(first + 3).toString();
    r.patientAge = row.value(first + 4).toInt();
    r.patientSex = row.value(first + 5).toString();
    r.swatchType = row.value(first + 6).toString();
}

void readTests(const QVariant& blob, AnalyzeResult& r)
{
    if (!AnalyzeResult::decodeTestDB(blob.toByteArray(), r.testDB))
        qWarning() << "corrupt result blob of" << r.panelID << r.panellot << r.panelindex;
}

void readImmTests(const QVariant& blob, AnalyzeResult& r)
{
    if (!AnalyzeResult::decodeImmTestDB(blob.toByteArray(), r.immTestDB))
        qWarning() << "corrupt immune result blob of" << r.panelID << r.panellot << r.panelindex;
}

QString chkIdentity(const AnalyzeResult& r, const QString& tag)
{
    return AnalyzeResult::discIdentity({tag, r.versionsoft, r.versionh606, r.versionfpga,
                                        AnalyzeResult::twoDigitPanel(r.panelID), r.panellot,
                                        QString::number(r.panelindex)});
}

QString immIdentity(const AnalyzeResult& r)
{
    return AnalyzeResult::discIdentity({r.machineid, r.versionsoft, r.versionhardware,
                                        AnalyzeResult::twoDigitPanel(r.panelID), r.panellot,
                                        QString::number(r.panelindex)});
}

// The disc, patient, tests and board versions of a biochemistry result row.
AnalyzeResult chkResultCore(const QSqlQuery& row)
{
    AnalyzeResult r;
    readDisc(row, 0, r);
    r.panelErrcode = row.value(5).toInt();
    readPatient(row, 6, r);
    readTests(row.value(13), r);
    r.versionh606 = row.value(14).toString();
    r.versionfpga = row.value(15).toString();
    return r;
}

} // namespace

AnalyzeResult chkResult(const QSqlQuery& row, const QString& machineTag)
{
    AnalyzeResult r = chkResultCore(row);
    r.panelmark = row.value(17).toString();
    r.panelGrade = row.value(18).toInt();
    r.netupdate = row.value(19).toInt();
    r.curvestamp = row.value(kChkResultCurveStamp).toUInt();
    r.summary = row.value(21).toString();
    r.valid = row.value(kChkResultValid).toInt();
    r.bloodtype = row.value(23).toString();
    r.summary1 = row.value(25).toString();
    r.discType = chkIdentity(r, machineTag);
    return r;
}

AnalyzeResult chkResultForSearch(const QSqlQuery& row, const QString& machineTag)
{
    AnalyzeResult r = chkResultCore(row);
    r.discType = AnalyzeResult::discIdentity({machineTag, r.versionsoft,
                                              AnalyzeResult::twoDigitPanel(r.panelID), r.panellot,
                                              QString::number(r.panelindex)});
    return r;
}

AnalyzeResult chkErr(const QSqlQuery& row, const QString& machineTag)
{
    AnalyzeResult r;
    readDisc(row, 0, r);
    r.swatchType = row.value(5).toString();
    r.panelErrcode = row.value(6).toInt();
    r.summary = row.value(7).toString();
    r.versionh606 = row.value(8).toString();
    r.versionfpga = row.value(9).toString();
    readTests(row.value(10), r);
    r.panelmark = row.value(11).toString();
    r.panelGrade = row.value(12).toInt();
    r.netupdate = row.value(13).toInt();
    r.curvestamp = row.value(14).toUInt();
    r.discType = chkIdentity(r, machineTag);
    return r;
}

AnalyzeResult immResult(const QSqlQuery& row)
{
    AnalyzeResult r;
    r.machineid = row.value(0).toString();
    readDisc(row, 1, r);
    r.panelErrcode = row.value(6).toInt();
    readPatient(row, 7, r);
    readImmTests(row.value(14), r);
    r.versionhardware = row.value(15).toString();
    r.checktype = row.value(17).toInt();
    r.netupdate = row.value(18).toInt();
    r.discType = immIdentity(r);
    return r;
}

AnalyzeResult immErr(const QSqlQuery& row)
{
    AnalyzeResult r;
    r.machineid = row.value(0).toString();
    readDisc(row, 1, r);
    r.swatchType = row.value(6).toString();
    r.panelErrcode = row.value(7).toInt();
    r.summary = row.value(8).toString();
    r.versionhardware = row.value(9).toString();
    r.checktype = row.value(10).toInt();
    r.netupdate = row.value(11).toInt();
    r.discType = immIdentity(r);
    return r;
}

} // namespace ResultRows
