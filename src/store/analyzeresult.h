#pragma once

#include "store/computeditems.h"

#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

// One biochemistry test value as stored in a result blob.
struct TestDB
{
    QString name;
    double refLow = 0;
    double refHigh = 0;
    QString unit;
    double lowerLimit = 0;
    double upperLimit = 0;
    double value = 0;
};

// Whether a value is at or above its upper report limit and so shown as
// that limit. A computed item is stored without report limits: its limit
// of 0 caps nothing.
bool atUpperLimit(const TestDB& test);
// The same for a caller that knows whether the test is a computed item.
bool atUpperLimit(const TestDB& test, bool computed);

// One immunoassay test value: the biochemistry fields, then how the value is
// judged (1: low, normal or high against refLow..refHigh) and the card's
// interpretation cut-offs.
struct ImmTestDB : TestDB
{
    int rangeType = 0;
    QVector<double> cutoffs;
};

// The blob encoding (data stream version 12). Reading a single value fails the
// stream (ReadCorruptData) when its cut-off count exceeds the bytes left.
QDataStream& operator<<(QDataStream& stream, const TestDB& test);
QDataStream& operator>>(QDataStream& stream, TestDB& test);
QDataStream& operator<<(QDataStream& stream, const ImmTestDB& test);
QDataStream& operator>>(QDataStream& stream, ImmTestDB& test);

// One biochemistry QC value (a row of QualityControlResult).
struct QualityControlResult
{
    QString lot;
    QString analyzeType; // the disc's panel name
    QString name;
    double result = 0;
    QDate analyzeDate;
    QTime analyzeTime;
    QString unit;
    QString discType; // the seven-part disc identification
    int netupdate = 0;
    quint32 curvestamp = 0;
    quint32 lastcalibratetime = 0;
};

// One immunoassay QC value (a row of ImmQualityControlResult).
struct ImmQualityControlResult
{
    QString machineid;
    QString lot;
    QString analyzeType;
    QString name;
    double result = 0;
    QDate analyzeDate;
    QTime analyzeTime;
    QString unit;
    QString discType; // the six-part card identification
};

// One line of the QC result list.
struct QCDisplayStruct
{
    QString discType;
    QString name;
    QString result; // the stored text, unchanged
    QString unit;
    QString analyzeDateTime;
    int curvestamp = 0;
    int lastcalibratetime = 0;
};

// The record of one finished test (biochemistry disc or immune card), passed
// by value between the test, report, printing, export, upload and database code.
class AnalyzeResult
{
public:
    AnalyzeResult();
    // Prepares the record for a new test. The species, sample type, check
    // date and time, disc mark, board versions, stamps and blood type stay.
    void clear();

    const QString& getMachineid() const { return machineid; }
    void setMachineid(const QString& v) { machineid = v; }
    const QString& getPetName() const { return petName; }
    void setPetName(const QString& v) { petName = v; }
    const QString& getMasterName() const { return masterName; }
    void setMasterName(const QString& v) { masterName = v; }
    const QString& getPatientSex() const { return patientSex; }
    void setPatientSex(const QString& v) { patientSex = v; }
    int getPatientAge() const { return patientAge; }
    void setPatientAge(int v) { patientAge = v; }
    const QString& getPatientId() const { return patientId; }
    void setPatientId(const QString& v) { patientId = v; }
    const QString& getPatientSpecies() const { return patientSpecies; }
    void setPatientSpecies(const QString& v) { patientSpecies = v; }
    const QString& getswatchType() const { return swatchType; }
    void setswatchType(const QString& v) { swatchType = v; }
    const QString& getPanelID() const { return panelID; }
    void setPanelID(const QString& v) { panelID = v; }
    const QString& getDiscType() const { return discType; }
    void setDiscType(const QString& v) { discType = v; }
    QString getLotNo() const { return lotNo; }
    void setLotNo(const QString& lot) { lotNo = lot; }
    int getPanelErrcode() const { return panelErrcode; }
    void setPanelErrcode(int v) { panelErrcode = v; }
    int getPanelGrade() const { return panelGrade; }
    void setPanelGrade(int v) { panelGrade = v; }
    const QDate& getDate() const { return date; }
    void setDate(const QDate& v) { date = v; }
    const QTime& getTime() const { return time; }
    void setTime(const QTime& v) { time = v; }
    QDateTime getDateTime() const { return QDateTime(date, time); }
    void setDateTime(const QDateTime& dateTime);

    // The list setters append to the record's list.
    QVector<TestDB>& getTestDB() { return testDB; }
    const QVector<TestDB>& getTestDB() const { return testDB; }
    void setTestDB(const QVector<TestDB>& list) { testDB += list; }
    QVector<ImmTestDB>& getImmTestDB() { return immTestDB; }
    const QVector<ImmTestDB>& getImmTestDB() const { return immTestDB; }
    void setImmTestDB(const QVector<ImmTestDB>& list) { immTestDB += list; }
    QVector<QualityControlResult>& getQualityControlDB() { return qualityControlDB; }
    const QVector<QualityControlResult>& getQualityControlDB() const { return qualityControlDB; }
    void setQualityControlDB(const QVector<QualityControlResult>& list)
    {
        qualityControlDB += list;
    }
    QVector<ImmQualityControlResult>& getImmQualityControlDB() { return immQualityControlDB; }
    const QVector<ImmQualityControlResult>& getImmQualityControlDB() const
    {
        return immQualityControlDB;
    }
    void setImmQualityControlDB(const QVector<ImmQualityControlResult>& list)
    {
        immQualityControlDB += list;
    }

    void setBloodType(bool wholeBlood);
    // The stamp of the last calibration data received from the server (0: none yet).
    void setCurveStamp();
    // The stamp of the last exchange with the calibration service without a
    // network error (0: none yet).
    void setLastCalibrateTime();

    // Seconds since 1970 of the local time less eight hours: the time stamps
    // the cloud service and the curve stamps use.
    static qint64 GetTimestamp(const QDateTime& dateTime);
    // The local date-time of a time stamp as "yyMMddhhmm".
    static QString ConvertTimeToString(int stamp);
    // The local date-time a time stamp names (the inverse of GetTimestamp).
    static QDateTime timestampToDateTime(qint64 stamp);

    // Result blobs. Reading never trusts the blob's own counts: a blob that
    // ends early or is otherwise corrupt gives false and an empty list.
    static QByteArray encodeTestDB(const QVector<TestDB>& tests);
    static QByteArray encodeImmTestDB(const QVector<ImmTestDB>& tests);
    static bool decodeTestDB(const QByteArray& blob, QVector<TestDB>& tests);
    static bool decodeImmTestDB(const QByteArray& blob, QVector<ImmTestDB>& tests);

    // The identification texts of a disc and a card, parts joined with "-".
    static QString machineTag();
    static QString discIdentity(const QStringList& parts);
    static QString twoDigitPanel(const QString& panelId);

    // Upload payloads (compact JSON, keys in ascending order).
    QByteArray packChkResult() const;
    QByteArray packChkErrInfo() const;
    QByteArray packQCResult() const;
    QByteArray packImmChkResult() const;
    QByteArray packImmChkErrInfo() const;
    QByteArray packImmQCResult() const;
    QByteArray packCompensate() const;

    // Result texts.
    static QString getResultStr(const QString& name, double value, int unitSystem);
    // The decimals getResultStr() writes the value with; -1 for none (a
    // uric-acid unit the program does not know).
    static int resultDecimals(const QString& name, double value, int unitSystem);
    static int getUnittype(const QString& name, const QString& unit);
    static void Change(const QString& text, int kind, QStringList& lines);

    // Test names, organs and meaning notes.
    static void setchinesename(QMap<QString, QString>& names);
    static void setimmchinesename(QMap<QString, QString>& names);
    static void BodyPartsMap(QMap<QString, QString>& parts);
    static QString Getsignificance(const QString& name);

    // Loads every stored result, QC disc, error and immune record.
    static void GetAll(QVector<AnalyzeResult>& results, QVector<AnalyzeResult>& immResults,
                       QVector<AnalyzeResult>& qcRecords, QVector<AnalyzeResult>& errors,
                       QVector<AnalyzeResult>& immErrors);

    QString machineid;
    QString petName;
    QString masterName;
    QString patientSex;
    int patientAge = -1;
    QString patientId;
    QString patientSpecies;
    QString swatchType;
    QDate date;
    QTime time;
    QString panelID = QStringLiteral("-1");
    QString lotNo = QStringLiteral("0");
    QString panellot;
    int panelindex = -1;
    QString panelmark;
    QString versionsoft;
    QString versionfpga;
    QString versionh606;
    QString versionhardware;
    int panelErrcode = 0;
    int panelGrade = 0;
    QVector<TestDB> testDB;
    QVector<ImmTestDB> immTestDB;
    QVector<QualityControlResult> qualityControlDB;
    QVector<ImmQualityControlResult> immQualityControlDB;
    QString discType;
    QString summary;
    QString summary1;
    QByteArray qrcode;
    int checktype = 0;
    int netupdate = 0;
    quint32 curvestamp = 0;
    quint32 lastcalibratetime = 0;
    int valid = 0;
    QString bloodtype;
};

// Made of Qt's implicitly shared values and numbers: moved in memory as it
// stands when a list of records grows.
Q_DECLARE_TYPEINFO(AnalyzeResult, Q_RELOCATABLE_TYPE);
