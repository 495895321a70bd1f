#pragma once

#include <QRandomGenerator>

// Numbers nobody can predict, from the operating system's secure source,
// for codes that stand in for a password.
namespace SecureRandom {

inline quint32 next32()
{
    return QRandomGenerator::system()->generate();
}

} // namespace SecureRandom
