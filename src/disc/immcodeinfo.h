#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// The curve parameters of one further item of an immune card, in the order
// of the card's own curve y = d + (a - d) / (1 + (x / c)^b).
struct ImmCorrectInfo
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

// One decoded immune card code. The defaults are the cleared values.
struct ImmCodeInfo
{
    int calcmode = -1;    // 1 item curves, 2 the card's own curve, else no result
    int projectindex = 0; // test item 1..22
    int lot = 0;          // "yyMM" of the date and the two-digit lot suffix
    int serial = 0;
    int testtime = 0; // planned test time in seconds
    QString date;     // "yyMMdd", empty without a valid date
    int decimals = 0;
    int dbint = -1;
    bool cardflag = false;
    int extra1 = 0;
    int linecount = 0;
    int cPrePos = 0;
    int t1PrePos = 0;
    int t2PrePos = 0;
    int t3PrePos = 0;
    int t4PrePos = 0;
    int itemcount = 0;
    QString method; // ratio method, such as "T1/C"
    QString unit;
    double dbvalue1 = 0.0;
    double dbvalue2 = 0.0;
    double factor = 0.0;
    double curvea = 0.0;
    double curveb = 0.0;
    double curvec = 0.0;
    double curved = 0.0;
    QVector<ImmCorrectInfo> correctinfos;
    QVector<double> cutoffs;
    int extra2 = 0;
};

Q_DECLARE_METATYPE(ImmCodeInfo)
