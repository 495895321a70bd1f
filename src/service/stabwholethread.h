#pragma once

#include "service/engineeringmeasurethread.h"

// The whole-range stability scan (opcode 0x49): 60 measurements per record.
class StabwholeThread : public StabilityScanThread
{
    Q_OBJECT

public:
    explicit StabwholeThread(QByteArray cmd);
};
