/*
 * Keeps the language index in one atomic; set() stores the number as given, without range check.
 */
#include "config/interfacelanguage.h"

#include <atomic>

namespace InterfaceLanguage {

namespace {

std::atomic<int> g_language{CH};

} // namespace

int current()
{
    return g_language;
}

void set(int language)
{
    g_language = language;
}

void resetForTest()
{
    g_language = CH;
}

} // namespace InterfaceLanguage
