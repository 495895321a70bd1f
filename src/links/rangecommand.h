#pragma once

#include <QByteArray>
#include <QDate>

// A date-range transfer command of the PC software or the LIS: its name
// ("MSG_V_TIMESTAMP_", "MSG_M_TIMESTAMP_"), a ten-digit time stamp, one
// separator character and a second ten-digit stamp. Each stamp is the cloud
// time stamp of a moment (seconds since 1970 less eight hours); the command
// asks for the days of the two moments, both included.
namespace RangeCommand {

constexpr int kStampLength = 10;

enum class Taken
{
    None,       // no such command in the buffer
    Incomplete, // its start is there, the stamps not yet: it stays
    Invalid,    // taken out, but a stamp is not ten digits
    Range       // taken out; from and to are set
};

// The command's length with its stamps.
int length(const QByteArray& name);
// Looks at the first command named `name` in `buffer` and takes it out once
// it is complete.
Taken take(QByteArray& buffer, const QByteArray& name, QDate* from, QDate* to);

} // namespace RangeCommand
