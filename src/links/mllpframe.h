#pragma once

#include <QByteArray>

// The block around an HL7 message on a byte stream (serial cable, Bluetooth,
// LIS over TCP or HTTP): 0x0B, the message, 0x1C, 0x0D. Every link that
// sends or receives HL7 on a stream frames and unframes through here.
namespace MllpFrame {

constexpr char kStart = 0x0B;
constexpr char kEnd = 0x1C;
constexpr char kReturn = 0x0D;

QByteArray frame(const QByteArray& message);

// Takes the first complete block out of `buffer`: the message between its
// first start byte and the end pair that follows. The block leaves the
// buffer; what stands before and after it stays. False (the buffer
// unchanged) while no complete block is there.
bool takeFrame(QByteArray& buffer, QByteArray* message);

// The Bluetooth link's reading of its buffer: the bytes from the first
// start byte through the last end byte, when the buffer's last return byte
// directly follows that end byte. A return byte after it (the line end of a
// text command) holds the block back until more arrives. False while there
// is no such block; else `first` and `count` span it, both framing ends
// included.
bool trailingBlock(const QByteArray& buffer, int* first, int* count);

} // namespace MllpFrame
