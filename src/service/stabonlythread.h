#pragma once

#include "service/engineeringmeasurethread.h"

// The wavelength-stability scan (opcode 0x4A): 6 measurements per record.
class StabonlyThread : public StabilityScanThread
{
    Q_OBJECT

public:
    explicit StabonlyThread(QByteArray cmd);
};
