/*
 * Each constructor opens the base stream in its own way, then setUp() fixes the same format before
 * the caller can read or write.
 */
#include "legacydatastream.h"

LegacyDataStream::LegacyDataStream(QByteArray* bytes, QIODevice::OpenMode mode)
    : QDataStream(bytes, mode)
{
    setUp();
}

LegacyDataStream::LegacyDataStream(const QByteArray& bytes) : QDataStream(bytes)
{
    setUp();
}

LegacyDataStream::LegacyDataStream(QIODevice* device) : QDataStream(device)
{
    setUp();
}

void LegacyDataStream::setUp()
{
    setVersion(kVersion);
    setByteOrder(QDataStream::BigEndian);
    setFloatingPointPrecision(QDataStream::DoublePrecision);
}
