/*
 * Empties the patient record by setting its seven text fields to null strings.
 */
#include "patientget.h"

void PatientGet::clear()
{
    ID = QString();
    Species = QString();
    PetName = QString();
    MasterName = QString();
    Birthday = QString();
    Sex = QString();
    Swatchtype = QString();
}
