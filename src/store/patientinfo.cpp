/*
 * Resets a patient to "nothing given"; the constructor shares clear(), so new and cleared objects
 * match.
 */
#include "patientinfo.h"

PatientInfo::PatientInfo()
{
    clear();
}

void PatientInfo::clear()
{
    ID = QString();
    Sex = QString();
    Age = -1;
    Species = QString();
    Swatchtype = QString();
    PetName = QString();
    MasterName = QString();
}
