/*
 * StabilityScanThread::run() does the whole scan; only its parameters are set here.
 */
#include "stabonlythread.h"

StabonlyThread::StabonlyThread(QByteArray cmd) : StabilityScanThread(std::move(cmd), 6, 0x4A) {}
