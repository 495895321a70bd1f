/*
 * Carries the patient's details as plain values between whoever sets them and whoever reads them.
 * The setters store what they get without checking it, and clear() returns the object to its
 * starting state.
 */
#pragma once

#include <QString>

// The patient of the test about to be run. Age is in days; -1 means none given.
class PatientInfo
{
public:
    PatientInfo();
    void clear();

    QString getID() const { return ID; }
    QString getSex() const { return Sex; }
    int getAge() const { return Age; }
    QString getSpecies() const { return Species; }
    QString getSwatchType() const { return Swatchtype; }
    QString getPetName() const { return PetName; }
    QString getMasterName() const { return MasterName; }

    void setID(const QString& id) { ID = id; }
    void setSex(const QString& sex) { Sex = sex; }
    // The caller converts to days first and passes -1 when no age is known.
    void setAge(int age) { Age = age; }
    void setSpecies(const QString& species) { Species = species; }
    void setSwatchType(const QString& type) { Swatchtype = type; }
    void setPetName(const QString& name) { PetName = name; }
    void setMasterName(const QString& name) { MasterName = name; }

private:
    QString ID;
    QString Sex;
    // Must match the value clear() sets.
    int Age = -1;
    QString Species;
    QString Swatchtype;
    QString PetName;
    QString MasterName;
};
