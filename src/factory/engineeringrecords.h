#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What the engineering PC sends and gets back, apart from the screen that
// runs its commands: the number encodings of the reply records and the
// files the PC may read and replace.
namespace EngineeringRecords {

// Payload byte i as a number.
unsigned char byteAt(const QByteArray& payload, int i);
// Payload bytes i and i + 1, high byte first.
int word(const QByteArray& payload, int i);
// A record of the tag alone.
QByteArray tagged(unsigned char tag);

// Two bytes, high byte first.
QByteArray u16(int v);
// The low 8 bits of v / 256 (truncated toward zero), then v & 0xFF:
// -1 gives 00 FF, -300 gives FF D4.
QByteArray s16(int v);

// The folder uploaded panel scripts go to and the engineering run loads from.
extern const char kPanelFolder[]; // "./DRAVIK_Project"
// The close message: "CMD_DISCONNECT" and the client id in Latin-1.
QByteArray closeMessage(const QString& clientId);

// The working-folder name ("./...") of a file the PC names, or an empty
// text when it is not a plain file name (no "/", "\\", "." or ".."); a name
// containing ".dvk" goes into the panel folder. It is opened through
// ConfinedPath below the working folder, which refuses links on the way.
QString fileFor(const QString& name);
// The script of the engineering run for a panel name: a plain name only,
// an existing file reached without a link.
QString panelScript(const QString& name);

} // namespace EngineeringRecords

// One row of the engineering command table: the opcode, the bytes a command
// must carry (opcode included) and what runs it.
struct EngineeringCommand
{
    unsigned char opcode;
    int minimumLength;
    std::function<void(const QByteArray& payload)> run;
};

// How a job hands a reply record to the link, from any thread.
using EngineeringReply = std::function<void(const QByteArray& record)>;
