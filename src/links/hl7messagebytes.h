// The bytes of an HL7 message as the message writer writes them.
#pragma once

#include "common/numberformat.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

// The characters HL7msg::escape() writes otherwise.
inline constexpr auto kHl7Delimiters = [] {
    std::array<bool, 0x80> table{};
    for (const char c : {'\\', '|', '^', '~', '&', '\r', '\n', '\x0b', '\x1c'})
        table[size_t(c)] = true;
    return table;
}();

// The texts of numbers written lately, on this thread. Every message of a
// batch writes each value's reference range and limits, the same few
// numbers again and again, and turning a number into text costs more than
// the rest of its field. A slot holds the last number of its hash.
struct NumberText
{
    quint64 bits = 0;
    char format = 0; // 0 while the slot holds nothing
    int precision = 0;
    quint8 size = 0;
    char text[23];

    static NumberText& slot(double value, char format, int precision)
    {
        thread_local NumberText kept[64];
        const quint64 key = bitsOf(value) ^ (quint64(quint8(format)) << 8) ^ quint64(precision);
        return kept[(key * 0x9E3779B97F4A7C15ull) >> 58];
    }
    bool holds(double value, char f, int p) const
    {
        return format == f && precision == p && bits == bitsOf(value);
    }
    void keep(double value, char f, int p, const char* digits, qsizetype length)
    {
        if (length > qsizetype(sizeof text))
            return;
        bits = bitsOf(value);
        format = f;
        precision = p;
        size = quint8(length);
        std::memcpy(text, digits, size_t(length));
    }
    static quint64 bitsOf(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
};

// A message's bytes as they are written. Room is made a step at a time,
// so that writing a character is a store rather than a call: a message of
// a thousand bytes is written in a few hundred pieces.
class MessageBytes
{
public:
    explicit MessageBytes(qsizetype room)
        : m_bytes(room, Qt::Uninitialized), m_data(m_bytes.data()), m_room(room)
    {
    }
    MessageBytes(const MessageBytes&) = delete;
    MessageBytes& operator=(const MessageBytes&) = delete;

    qsizetype size() const { return m_size; }
    void put(char c) { *room(1) = c; }
    void put(const char* text, qsizetype size)
    {
        if (size > 0)
            std::memcpy(room(size), text, size_t(size));
    }
    void put(const char* text) { put(text, qsizetype(std::strlen(text))); }
    void put(const QByteArray& text) { put(text.constData(), text.size()); }
    // Mostly the one separator before the next field: a call to fill it
    // would cost more than the byte.
    void repeat(char c, qsizetype count)
    {
        char* to = room(count);
        if (count == 1)
            *to = c;
        else
            std::memset(to, c, size_t(count));
    }
    // Characters below 0x80, one byte each.
    void putAscii(const char16_t* text, qsizetype size)
    {
        char* to = room(size);
        for (qsizetype i = 0; i < size; ++i)
            to[i] = char(text[i]);
    }
    // The characters when every one is below 0x80 and none is a delimiter,
    // one byte each; false, with nothing written, otherwise. Looking and
    // copying in one pass: most texts of a message are plain.
    bool putPlain(const char16_t* text, qsizetype size)
    {
        char* to = room(size);
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = text[i];
            if (c >= 0x80 || kHl7Delimiters[c]) {
                m_size -= size;
                return false;
            }
            to[i] = char(c);
        }
        return true;
    }
    // The bytes from..from+size written before, again.
    void again(qsizetype from, qsizetype size)
    {
        char* to = room(size);
        std::memcpy(to, m_data + from, size_t(size));
    }
    void number(double value, char format = 'g', int precision = 6)
    {
        NumberText& known = NumberText::slot(value, format, precision);
        if (known.holds(value, format, precision)) {
            put(known.text, known.size);
            return;
        }
        constexpr qsizetype kRoom = 32;
        char* const at = room(kRoom);
        const qsizetype length = NumberFormat::write(at, kRoom, value, format, precision);
        m_size -= kRoom;
        if (length <= kRoom) {
            known.keep(value, format, precision, at, length);
            m_size += length;
            return;
        }
        QByteArray large(length, Qt::Uninitialized);
        NumberFormat::write(large.data(), length, value, format, precision);
        put(large);
    }
    void integer(int value)
    {
        char* at = room(12);
        m_size -= 12;
        m_size += std::to_chars(at, at + 12, value).ptr - at;
    }
    void digits(int value, int width)
    {
        char* at = room(width);
        for (int i = width - 1; i >= 0; --i, value /= 10)
            at[i] = char('0' + value % 10);
    }
    QByteArray take()
    {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }

private:
    char* room(qsizetype size)
    {
        if (Q_UNLIKELY(m_room - m_size < size))
            grow(size);
        char* at = m_data + m_size;
        m_size += size;
        return at;
    }
    Q_NEVER_INLINE void grow(qsizetype size)
    {
        m_room = std::max(2 * m_room, m_size + size);
        m_bytes.resize(m_room);
        m_data = m_bytes.data();
    }

    QByteArray m_bytes;
    // Its bytes and their count, kept beside it: asking the array for its
    // bytes checks whether it is shared, at every piece written.
    char* m_data;
    qsizetype m_room;
    qsizetype m_size = 0;
};
