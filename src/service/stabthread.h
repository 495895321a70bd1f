#pragma once

#include "service/engineeringmeasurethread.h"

// The stability measurement of one setting (opcode 0x4C), 500 ms between replies.
class StabThread : public SettingMeasureThread
{
    Q_OBJECT

public:
    explicit StabThread(QByteArray cmd);
};
