#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// A data stream in the form every stored blob and cloud payload uses:
// version 12 (Qt 4.8), big-endian, doubles as 64 bits. Always use this
// class for them, never a bare QDataStream, whose default version changes
// with the toolkit.
class LegacyDataStream : public QDataStream
{
public:
    static constexpr int kVersion = 12; // QDataStream::Qt_4_8

    // Writes into (or reads from) `bytes`.
    LegacyDataStream(QByteArray* bytes, QIODevice::OpenMode mode);
    // Reads from a copy of `bytes`.
    explicit LegacyDataStream(const QByteArray& bytes);
    explicit LegacyDataStream(QIODevice* device);

private:
    void setUp();
};
