#pragma once

#include "service/engineeringmeasurethread.h"

// The repeatability measurement of one setting (opcode 0x4D), replies back to back.
class RepeatThread : public SettingMeasureThread
{
    Q_OBJECT

public:
    explicit RepeatThread(QByteArray cmd);
};
