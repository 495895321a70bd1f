#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

struct TouchSample
{
    int x = 0;
    int y = 0;
    unsigned int pressure = 0;
    // When the panel took the sample, in microseconds of a clock that only
    // moves forward: a press lasts from its first sample to its release.
    qint64 time = 0;
};

// Raw touch samples (tslib's ts_read_raw). In host mode the simulator's
// touch panel is a Unix socket at <root>/sim/touch.sock.
class TouchSource
{
public:
    virtual ~TouchSource() = default;
    // Blocks until a sample arrives; false when the device is gone.
    virtual bool readRaw(TouchSample* sample) = 0;
    // The descriptor to poll for pending samples (-1 when there is none).
    virtual int descriptor() const = 0;

    // Opens TSLIB_TSDEVICE or "/dev/input/event0" and loads the tslib
    // configuration; null when the device cannot be opened.
    static std::unique_ptr<TouchSource> open();
};
