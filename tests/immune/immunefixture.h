#pragma once

#include "calc/calibrateinfo.h"
#include "instrument/immunecomdata.h"
#include "instrument/immuneprotocol.h"
#include "platform/clock.h"
#include "sim/simimmunemodule.h"
#include "sim/simusb.h"
#include "testroot.h"
#include "waituntil.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>

// A fresh root with the simulated module on its adapter (not yet plugged)
// and the immune link and calibration store starting over.
struct ImmuneBench
{
    ~ImmuneBench() { resetLinks(); }

    static void resetLinks()
    {
        ImmuneComdata::resetInstanceForTest();
        CalibrateInfo::resetInstanceForTest();
    }

    // Plugs the module and opens the link on its port.
    bool connect() { return module.plug() && ImmuneComdata::Instance()->StartComm(module.tty()); }

    TestRoot root;
    SimUsb usb;
    SimImmuneModule module{&usb};
};

namespace ImmuneTest {

// The frames of payloads (hex) as an independent CRC-16/MODBUS in Python
// computes them; the script first checks its CRC against the catalogue's
// check value of "123456789" (0x4B37).
inline QList<QByteArray> pythonFrames(const QStringList& payloads)
{
    const char* script = R"(
import sys
def crc16(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc
assert crc16(b"123456789") == 0x4B37
for line in sys.stdin:
    payload = bytes.fromhex(line.strip())
    body = b"\xfc" + payload[:3] + len(payload[3:]).to_bytes(2, "big") + payload[3:]
    crc = crc16(body)
    print((body + bytes([crc & 0xFF, crc >> 8])).hex())
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    python.write(payloads.join(QLatin1Char('\n')).toLatin1() + "\n");
    python.closeWriteChannel();
    python.waitForFinished(20000);
    QList<QByteArray> frames;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            frames << QByteArray::fromHex(line);
    }
    return frames;
}

// The frames a module received with one command.
inline int countCommand(const QList<ImmuneProtocol::Frame>& frames, quint8 command)
{
    int count = 0;
    for (const ImmuneProtocol::Frame& frame : frames)
        count += frame.command == command ? 1 : 0;
    return count;
}

// Every command queued to the module before this call has reached it: the
// link sends its queue in order, so a tray-state query queued now is heard
// after them. The later event for a check that a command was not sent.
inline bool heardQueuedCommands(const SimImmuneModule& module)
{
    const int before = countCommand(module.frames(), ImmuneProtocol::TrayState);
    ImmuneComdata::Instance()->GetChamberState();
    return TestWait::until(
        [&] { return countCommand(module.frames(), ImmuneProtocol::TrayState) > before; });
}

} // namespace ImmuneTest
