#pragma once

#include "platform/networkreplytimer.h"

#include <QTimer>

// A network peer that never answers, for a test of what the program does
// when it gives up: while this lives, every wait for a network peer's answer
// of nominal length `ms` that runs on the test's thread falls due as soon as
// it is seen running, where the real one would last the whole length (the
// time scale leaves it whole). ended() counts the waits it ended, each of
// exactly that length: the proof that the program gave up on its own wait.
class PeerSilence
{
public:
    explicit PeerSilence(int ms) : m_ms(ms)
    {
        QObject::connect(&m_look, &QTimer::timeout,
                         [this] { m_ended += NetworkReplyTimer::expireForTest(m_ms); });
        m_look.start(kLookMs);
    }
    PeerSilence(const PeerSilence&) = delete;
    PeerSilence& operator=(const PeerSilence&) = delete;

    int ended() const { return m_ended; }

private:
    static constexpr int kLookMs = 1;

    int m_ms;
    int m_ended = 0;
    QTimer m_look;
};
