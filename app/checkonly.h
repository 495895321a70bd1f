#pragma once

#include <QString>

// The single-instance guard: the first instance listens on the local
// socket "Corvianta1"; a later one finds it answering within 500 ms.
// On a host the socket lives under the root (<root>/sys/tmp/Corvianta1),
// so programs in different roots never meet.
bool checkOnly();

// The socket's name or path in force.
QString instanceSocketName();
