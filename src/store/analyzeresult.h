#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The record of one finished test (biochemistry disc or immune card), passed
// by value between the test, report, printing, export, upload and database code.
class AnalyzeResult
{
public:
    // Resets the record for a new test; the test date and time are kept.
    void clear();

    QDate getDate() const { return date; }
    QTime getTime() const { return time; }
    QDateTime getDateTime() const { return QDateTime(date, time); }
    void setDateTime(const QDateTime& dateTime);
    QString getLotNo() const { return lotNo; }
    void setLotNo(const QString& lot) { lotNo = lot; }

    // Seconds since 1970 of the local time less eight hours: the time stamps
    // the cloud service and the curve stamps use.
    static qint64 GetTimestamp(const QDateTime& dateTime);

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
    int panelindex = 0;
    QString panelmark;
    QString versionsoft;
    QString versionfpga;
    QString versionh606;
    QString versionhardware;
    int panelErrcode = 0;
    int panelGrade = 0;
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
