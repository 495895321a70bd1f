#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// Carries the settings of the legacy "syscfg.cfg" over into "./Setting.ini"
// once, names the photometer wavelengths, and looks up analyte units and a
// patient's reference limits with the age group chosen from the age.
class SysCfg
{
public:
    // Where units and limits come from: the reference ranges, a layer above
    // the settings, name themselves at start-up. Without a source an analyte
    // has no unit and a patient no limits.
    struct ReferenceSource
    {
        std::function<QString(const QString& analyte)> unit;
        std::function<bool(const QString& species, const QString& sex, const QString& ageGroup,
                           QMap<QString, QVariant>& map)>
            limits;
    };

    static constexpr char kLegacyFile[] = "./syscfg.cfg";
    // Ages (in days) up to this count as "young"; -1 (not given) is "adult".
    static constexpr int kYoungMaxAgeDays = 209;

    static SysCfg* Instance();
    static void resetInstanceForTest();
    // Set once before the run threads start; the instances come and go
    // without it.
    static void setReferenceSource(ReferenceSource source);

    SysCfg(const SysCfg&) = delete;
    SysCfg& operator=(const SysCfg&) = delete;

    // "340nm" ... "800nm" for 0 to 8, "WHT" for 9, else empty.
    QString getWL(int index) const;
    QString getUnit(QString analyte) const;
    QString getUnit_u(QString analyte) const;
    // The reference ranges' answer for the patient's species, sex and age
    // group; the map then holds analyte -> [unit text, low, high].
    bool getLimitMap(QString species, QString sex, int age, QMap<QString, QVariant>& map) const;
    // Low and high limit of one analyte; (0, 0) when it has none.
    QPair<double, double> getLimitPair(QString species, QString sex, int age,
                                       QString analyte) const;
    static QString ageGroup(int age);

    // Reads a GB2312 text file, one entry per line.
    static bool Load(QStringList& list, const QString& path);
    // Reads "syscfg.cfg" (three or four lines) into the fields.
    bool load();

    int printtips = 0;
    QString reporttitle;
    int printtype = 0;
    QString lastuploaddate;

private:
    SysCfg();
    void migrateLegacyFile();
};
