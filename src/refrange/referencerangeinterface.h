#pragma once

#include "refrange/rangestoreservices.h"
#include "refrange/unitconversion.h"

#include <QList>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The reference ranges every biochemistry result is flagged against: per
// species, sex ("male", "female", "neuter") and age group ("young", "adult"),
// each analyte's [unit text, low limit, high limit]. It keeps the user ranges
// ("./referencerange.json"), the factory ranges
// ("./referencerange_factory.json") and the ranges of deleted species
// ("./speciesbackup.json"), held in the units in force.
//
// Every change is all or nothing: a set of ranges in memory changes only
// together with its file; when the file cannot be written or a tree is
// malformed, the set stays as it was and the result is false.
//
// The screens change the ranges on the GUI thread while a run's thread looks
// them up: every member takes one lock for the whole of its work, so a
// look-up sees the ranges before or after a change, never half-way.
class ReferenceRangeInterface
{
public:
    using RangeMap = QMap<QString, QVariant>;

    // Loads the range files (writing the default ones when there are none),
    // with the settings and database that `services` stand for.
    explicit ReferenceRangeInterface(std::shared_ptr<RangeStoreServices> services);

    // The process-wide store over the installation folder's files, created
    // once whichever thread asks first.
    static ReferenceRangeInterface* Instance();
    static void resetInstanceForTest();
    // Makes this store the source of the settings' unit and limit look-ups.
    static void serveSysCfg();

    // Copies of the trees: the user ranges in force, the analyte units
    // (analyte key to [unit text, 0.0, 0.0]) and the factory ranges.
    RangeMap userRanges() const;
    RangeMap unitRanges() const;
    RangeMap factoryRanges() const;

    // Look-up and editing.
    bool getReferenceRange(QString species, QString sex, QString age, RangeMap& out) const;
    bool getfactoryRR(QString species, QString sex, QString age, RangeMap& out) const;
    bool setReferenceRange(QString species, QString sex, QString age, const RangeMap& analytes);
    bool delSpecies(QString species);
    bool getbackupSpecies(QString species, QString sex, QString age, RangeMap& out) const;
    QString getUnit(QString analyte) const;
    bool restorefactoryResultLimit();
    bool DefaultRRFile();

    // Species lists and names.
    QStringList getSpecies() const;
    static QString getSpeciesShowName(QString species);
    // The source texts of the display names (context "QObject"), each once.
    static QStringList getSpeciesShowTexts();
    bool getfactorySpecies(QList<QString>& out) const;
    bool updatebackupSpecies();
    QStringList getbackupSpeciesList() const;

    // The extra species of "./newreferencerange.json" (0 user, 1 factory tree).
    bool AddSpeciesType(int which, RangeMap& tree);

    // Unit conversions.
    void unitconvert(RangeMap& analytes, QString analyte, QList<QVariant>& converted, QString unit,
                     double factor, int decimals);
    bool UpdateLimitByUnit(RangeMap& tree, int newSystem, int oldSystem, int newUricAcid,
                           int oldUricAcid, int newEnzymes, int oldEnzymes);
    bool updateResultLimit(int unitSystem);
    bool updatefactoryResultLimit(int unitSystem);
    bool updateLimit(int item, int previousUricAcid);
    bool updatefactoryLimit(int item, int previousUricAcid);
    bool updatebackupLimit(int unitSystem, RangeMap& analytes);

    // Range files and built-in tables.
    bool loadfromRRfile();
    bool loadfromfactoryRRfile();
    bool GenerateRRfile();
    void AddBig(int which);
    void AddRat(int which);
    void AddMouse(int which);

private:
    using AnalyteConversion = std::function<bool(RangeMap&)>;

    void makeUnitMap();
    RangeMap& tree(int which);
    bool convertTree(RangeMap& tree, const AnalyteConversion& convert);
    bool convertStore(int which, const AnalyteConversion& convert);
    bool saveTree(int which, const RangeMap& tree);
    void applySteps(RangeMap& analytes, const QVector<UnitConversion::Step>& steps);
    QVector<UnitConversion::Step> builtinSteps() const;
    QVector<UnitConversion::Step> upgradeSteps(bool si) const;
    bool systemConversion(RangeMap& analytes, int unitSystem);
    bool specialConversion(RangeMap& analytes, int item, int previousUricAcid);
    RangeMap builtinSpecies(const QString& species);
    void insertBuiltin(int which, const QStringList& species);
    bool loadRangeFile(int which);
    void bringUpToDate(int which, RangeMap& loaded, bool rebuildFarm);
    void upgradeSpecies(RangeMap& tree, bool si) const;
    bool mergeExtraSpecies(int which, RangeMap& tree, std::optional<int>* version);
    void storeExtraSpeciesVersion(int which, const std::optional<int>& version);

    RangeMap rrMap;
    RangeMap unitMap;
    RangeMap factoryRRMap;
    std::shared_ptr<RangeStoreServices> m_services;
    mutable QRecursiveMutex m_lock;
};
