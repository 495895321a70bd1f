#pragma once

#include <QString>

// One patient of a worklist received from the LIS, the PC link or Bluetooth.
class PatientGet
{
public:
    void clear();
    // All seven fields equal.
    bool operator==(const PatientGet& other) const;

    QString ID;
    QString Species;
    QString PetName;
    QString MasterName;
    QString Birthday;   // "yyyyMMdd", empty when unknown
    QString Sex;        // "M", "F", another letter for a neutered animal
    QString Swatchtype; // as sent: "全血"/"whole blood", "血清"/"serum", "血浆"/"plasma"
};
