/*
 * Adds no step of its own; the pause of 0 makes SettingMeasureThread::run() skip its sleep.
 */
#include "repeatthread.h"

RepeatThread::RepeatThread(QByteArray cmd) : SettingMeasureThread(std::move(cmd), 0x4D, 0) {}
