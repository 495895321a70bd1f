#pragma once

#include <QByteArray>
#include <QDate>
#include <QVariantMap>

// The payloads the analyzer sends the LAN hub and the reading of the hub's
// text messages, the same for both hub clients (the active one and the
// earlier one). Every reader logs the line of the check that failed.
namespace HubMessages {

enum Type
{
    Identification = 1,
    Heartbeat = 2,
    Sync = 3,
    Data = 4,
    Acknowledgement = 5
};

// Who the analyzer is: its device id's last six characters and its versions.
QVariantMap identification();
QVariantMap heartbeat();
// One result or QC message as the HL7 builder made it (GB2312), as text.
QVariantMap data(const QByteArray& hl7Message);

// Opens one frame of the hub's stream into its payload and type; false when
// the envelope is rejected or carries no type.
bool open(const QByteArray& frame, QVariantMap* payload, int* type);
// A hub heartbeat counts whatever its value, when it is there.
bool hasHeartbeat(const QVariant& payload);
// The days of a sync request; false when one of them is missing.
bool syncRange(const QVariant& payload, QDate* begin, QDate* end);
// Whether an acknowledgement is positive; false when it has no result.
bool acknowledgement(const QVariant& payload, bool* positive);

} // namespace HubMessages
