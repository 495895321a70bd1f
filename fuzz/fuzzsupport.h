#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every harness shares: a Qt application, a host-mode root in a
// temporary folder of its own (so that nothing a parser does reaches the
// host: system commands are recorded, files land under that root), the
// fastest instrument clock, and no log output. A broken property aborts
// with its text, which libFuzzer reports with the input that broke it.
namespace FuzzSupport {

void setUp();
// The temporary root (SystemPaths::root()).
QString root();
[[noreturn]] void fail(const char* what, const char* file, int line);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace FuzzSupport

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzSupport::fail(#condition, __FILE__, __LINE__);                                     \
    } while (false)

#define FUZZ_SETUP                                                                                 \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                             \
    {                                                                                              \
        FuzzSupport::setUp();                                                                      \
        return 0;                                                                                  \
    }
