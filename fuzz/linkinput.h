#pragma once

#include "config/devicesettingini.h"
#include "links/worklist.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// The PC cable and Bluetooth harnesses: a peer's bytes arrive in reads of
// any size, so the input's first byte is the read size (0: one read), the
// rest the bytes.
namespace LinkInput {

inline QList<QByteArray> reads(const uint8_t* data, size_t size)
{
    QList<QByteArray> chunks;
    if (size == 0)
        return chunks;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype step = data[0] == 0 ? qMax<qsizetype>(bytes.size(), 1) : data[0];
    for (qsizetype at = 0; at < bytes.size(); at += step)
        chunks << bytes.mid(at, step);
    return chunks;
}

// The device whose tag ("123456") patient edits must carry, and an empty
// worklist, so that no input depends on the one before.
inline void freshState()
{
    static const bool named = DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
    Q_UNUSED(named);
    Worklist::Instance()->edit([](const QVector<PatientGet>&) { return QVector<PatientGet>(); });
}

} // namespace LinkInput
