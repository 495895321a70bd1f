#pragma once

#include <QByteArray>

// Motor helpers of the mixing patterns over the rotor motor's command
// builder; their frames go out without waiting for an answer.
void startMotor(bool repeat);
void stopMotor();
// Sleeps one second at a time while the rotor reports motion, at most
// `seconds` times.
void waitMotorStop(unsigned short seconds);
// Direction and speed on their own; no script command uses them.
void setWise(bool clockwise);
void setSpeed(unsigned short rpm, bool repeat);
void speedup(unsigned short rpm);
void speeddown(unsigned short rpm);
void slowdown();

// Sends one frame through the blocking request layer (three one-second
// tries); false when the main board did not confirm it.
bool sendAcknowledged(const QByteArray& frame);
