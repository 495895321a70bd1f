#pragma once

#include "instrument/immuneprotocol.h"

#include <QByteArray>

// The packet a code-scanning client sends over Bluetooth: 0xFC, the payload
// length (big-endian, two bytes), the payload (a JSON object in UTF-8) and
// the CRC-16/MODBUS of everything before it, low byte first. The CRC is the
// immunoassay module's; the simulator's client frames with this too.
namespace BluetoothCodeFrame {

constexpr quint8 kStart = 0xFC;

inline QByteArray frame(const QByteArray& payload)
{
    QByteArray bytes(1, static_cast<char>(kStart));
    bytes.append(static_cast<char>((payload.size() >> 8) & 0xFF));
    bytes.append(static_cast<char>(payload.size() & 0xFF));
    bytes.append(payload);
    const quint16 crc = ImmuneProtocol::crc16(bytes);
    bytes.append(static_cast<char>(crc & 0xFF));
    bytes.append(static_cast<char>(crc >> 8));
    return bytes;
}

} // namespace BluetoothCodeFrame
