#pragma once

// Whether the system clock has been set since start-up, by the operator or
// by the cloud's time command. A start-up with a doubtful clock keeps the
// date screen open until one of them has; the cloud's command arrives on
// the connection's thread.
class ClockSet
{
public:
    ClockSet() = delete;

    static bool wasSet();
    static void markSet();

    // Back to not set.
    static void resetInstanceForTest();
};
