/*
 * Empties and compares a received patient; both methods list the fields by hand, so a new field
 * must be added to each.
 */
#include "store/patientget.h"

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

bool PatientGet::operator==(const PatientGet& o) const
{
    return ID == o.ID && Species == o.Species && PetName == o.PetName &&
           MasterName == o.MasterName && Birthday == o.Birthday && Sex == o.Sex &&
           Swatchtype == o.Swatchtype;
}
