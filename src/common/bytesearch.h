#pragma once

#include <QByteArrayView>

#include <cstring>

// Looks for a marker in received bytes. Every answer of a link's peer is
// searched for several markers of a few characters; the toolkit's search
// and the C library's general one cost several instructions per byte
// there, a scan for the marker's first byte a fraction of one.
namespace ByteSearch {

// The position of the first `needle` in `haystack` at or after `from`, or -1.
inline qsizetype find(QByteArrayView haystack, QByteArrayView needle, qsizetype from = 0)
{
    if (from < 0 || from > haystack.size())
        return -1;
    if (needle.isEmpty())
        return from;
    const char* const begin = haystack.data();
    const char* const end = begin + haystack.size();
    const qsizetype rest = needle.size() - 1;
    for (const char* at = begin + from; end - at > rest; ++at) {
        at = static_cast<const char*>(::memchr(at, needle.front(), size_t(end - at - rest)));
        if (!at)
            return -1;
        if (std::memcmp(at + 1, needle.data() + 1, size_t(rest)) == 0)
            return at - begin;
    }
    return -1;
}

inline bool contains(QByteArrayView haystack, QByteArrayView needle)
{
    return find(haystack, needle) >= 0;
}

} // namespace ByteSearch
