#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The process-wide store of lot calibrations, downloaded from the cloud
// calibration service or entered on the instrument:
//  - biochemistry: panel name -> test name -> disc lot -> [k, b];
//  - immunoassay: project number -> coefficient set -> card lot -> [c0, c1, c2, c3].
// Each tree lives in its JSON file in the installation folder, loaded (with
// the age rule) when the store is created and rewritten whole, atomically,
// after every change. Every operation takes the store's lock, so the run
// threads, the HTTP control server and the GUI thread may use it at once.
class CalibrateInfo : public QObject
{
    Q_OBJECT

public:
    // A calibration point (target concentration, raw value before slope and
    // intercept) or the line through two of them (slope, intercept).
    struct calibrateParameter
    {
        double first = 0;
        double second = 0;
    };

    // One biochemistry entry.
    struct CalInfo
    {
        QString projectName;
        QString testName;
        QString lot;
        double k = 0;
        double b = 0;
    };

    static constexpr char kCalJsonFile[] = "./calibration_curve.json";
    static constexpr char kImmCalJsonFile[] = "./immcalibration_curve.json";

    static CalibrateInfo* Instance();
    // Drops the store; the next Instance() loads the current folder's files.
    static void resetInstanceForTest();

    ~CalibrateInfo() override;

    bool loadfromCalfile();
    bool loadfromImmCalfile();
    bool saveCalfile();
    bool saveImmCalfile();

    bool getCalibratename(QString panel);
    bool getCalibratelot(QString panel, QString lot);
    void getCalibrate(QString panel, QString lot, QMap<QString, QVariant>& out);
    bool getCalibratedTest(QStringList& out);
    bool IsTestCalibrated(const QString& panel, const QString& test, const QString& lot, double& k,
                          double& b);
    bool IsTestImmCalibrated(const QString& project, const QString& set, const QString& lot,
                             double& c0, double& c1, double& c2, double& c3);
    // Merges a biochemistry tree and saves; false when the file could not be
    // written, and then the store in memory is unchanged too.
    bool setCalibtrate(QMap<QString, QVariant> entries);
    // Sets one lot of an existing panel and test in memory (no save).
    bool addCalibrateInfo(CalInfo& info);
    // The line y = k x + b through two points (x = second, y = first).
    calibrateParameter calc(calibrateParameter& p1, calibrateParameter& p2);
    bool delCalibrateData(QString& name);

    // Copies of the two trees.
    QVariantMap calibrations() const;
    QVariantMap immCalibrations() const;

    // The tree of a calibration service's answer, with the service's test
    // names turned into the instrument's; `parsed` false when it is no JSON.
    static QVariantMap readDownload(QByteArray body, bool* parsed);
    // Merges a downloaded tree into its store (immunoassay or biochemistry)
    // and saves it; false, and the store unchanged, when the file could not
    // be written.
    bool storeDownload(QVariantMap tree, bool immune, const QString& lastUpdate);

private:
    CalibrateInfo();

    mutable QMutex m_mutex;
    QMap<QString, QVariant> m_calMap;
    QMap<QString, QVariant> m_immCalMap;
};
