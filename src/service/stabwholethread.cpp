/*
 * Hands the command to the shared scan thread with its fixed parameters.
 */
#include "stabwholethread.h"

StabwholeThread::StabwholeThread(QByteArray cmd) : StabilityScanThread(std::move(cmd), 60, 0x49) {}
