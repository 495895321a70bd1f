#include "links/worklistreply.h"

#include "shell/globalvariable.h"

namespace WorklistReply {

namespace {

// The DSP segments in PatientGet order, with where each value begins after
// its marker.
struct Marker
{
    const char* marker;
    int offset;
    QString PatientGet::*field;
};
const Marker kMarkers[] = {
    {"DSP|1", 7, &PatientGet::ID},          {"DSP|3", 7, &PatientGet::Species},
    {"DSP|4", 7, &PatientGet::PetName},     {"DSP|5", 7, &PatientGet::MasterName},
    {"DSP|6", 7, &PatientGet::Birthday},    {"DSP|7", 7, &PatientGet::Sex},
    {"DSP|28", 8, &PatientGet::Swatchtype},
};

} // namespace

bool parse(const QByteArray& reply, PatientGet* patient)
{
    PatientGet entry;
    for (const Marker& m : kMarkers) {
        const int at = reply.indexOf(m.marker);
        if (at < 0)
            return false;
        const int begin = at + m.offset;
        const int end = reply.indexOf('|', begin);
        if (end < 0)
            return false;
        entry.*m.field = QString::fromUtf8(reply.mid(begin, end - begin));
    }
    *patient = entry;
    return true;
}

bool list(const PatientGet& patient)
{
    bool added = false;
    GlobalVariable::patientvec.update([&](QVector<PatientGet>& entries) {
        if (entries.contains(patient))
            return;
        entries.append(patient);
        added = true;
    });
    return added;
}

} // namespace WorklistReply
