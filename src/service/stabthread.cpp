/*
 * Adds no step of its own; SettingMeasureThread::run() applies the pause after each record.
 */
#include "stabthread.h"

StabThread::StabThread(QByteArray cmd) : SettingMeasureThread(std::move(cmd), 0x4C, 500) {}
