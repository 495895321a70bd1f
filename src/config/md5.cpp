/*
 * Turns a stream of bytes into a 16-byte MD5 digest. The update() overloads for texts, files and
 * untyped pointers end in the unsigned char one, which gathers bytes in _buffer and has
 * transform() fold full 64-byte blocks into _state. digest() runs final() unless a result for the
 * bytes fed so far is already stored, and toString() prints that result. The constructors call
 * reset() first, since the members have no initial values of their own.
 */
#include "md5.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// The first byte sets a single 1 bit and the rest are zero-filled; final() takes between 1 and 64
// of these bytes.
const unsigned char kPadding[64] = {0x80};
const char kHexDigits[] = "0123456789abcdef";

// Left-rotation amounts per round (four per round, repeated).
const uint32_t kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// T[i] = floor(2^32 * |sin(i + 1)|).
const std::array<uint32_t, 64>& sineTable()
{
    static const std::array<uint32_t, 64> table = [] {
        std::array<uint32_t, 64> t{};
        for (int i = 0; i < 64; ++i)
            t[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return t;
    }();
    return table;
}

// `n` must stay within 1 to 31, as shifting by 32 bits is undefined; the amounts in kShift run
// from 4 to 23.
uint32_t rotateLeft(uint32_t x, uint32_t n)
{
    return (x << n) | (x >> (32 - n));
}

// Writes words low byte first whatever the host's byte order: 0x67452301 becomes 01 23 45 67.
// `length` counts output bytes and must be a multiple of 4.
void encode(unsigned char* output, const uint32_t* input, unsigned int length)
{
    for (unsigned int i = 0, j = 0; j < length; ++i, j += 4) {
        output[j] = static_cast<unsigned char>(input[i] & 0xff);
        output[j + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xff);
        output[j + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xff);
        output[j + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xff);
    }
}

} // namespace

MD5::MD5()
{
    reset();
}

MD5::MD5(const void* input, unsigned int length)
{
    reset();
    update(input, length);
}

MD5::MD5(const QString& text)
{
    reset();
    update(text);
}

MD5::MD5(std::ifstream& in)
{
    reset();
    update(in);
}

void MD5::reset()
{
    sineTable();
    _finished = false;
    _count[0] = _count[1] = 0;
    _state[0] = 0x67452301;
    _state[1] = 0xefcdab89;
    _state[2] = 0x98badcfe;
    _state[3] = 0x10325476;
    std::memset(_buffer, 0, sizeof _buffer);
    std::memset(_digest, 0, sizeof _digest);
}

void MD5::update(const void* input, unsigned int length)
{
    update(static_cast<const unsigned char*>(input), length);
}

void MD5::update(const unsigned char* input, unsigned int length)
{
    // New bytes make a stored digest stale. final() passes through here too, so digest() can set
    // the flag only after final() returns.
    _finished = false;
    // The count is in bits: after 3 bytes it is 24, and 24 >> 3 gives offset 3 in _buffer.
    unsigned int index = (_count[0] >> 3) & 0x3f;
    const uint32_t bits = length << 3;
    // A sum smaller than what was added has wrapped, so it carries into the high word. The three
    // bits that length << 3 drops are added below as length >> 29.
    if ((_count[0] += bits) < bits)
        ++_count[1];
    _count[1] += length >> 29;

    const unsigned int partLength = 64 - index;
    unsigned int i = 0;
    if (length >= partLength) {
        std::memcpy(&_buffer[index], input, partLength);
        transform(_buffer);
        // With 10 bytes buffered and 200 fed, 54 fill the buffer, two blocks are read straight
        // from the input (i = 54 and 118) and the last 18 bytes wait in _buffer.
        for (i = partLength; i + 63 < length; i += 64)
            transform(&input[i]);
        index = 0;
    }
    std::memcpy(&_buffer[index], &input[i], length - i);
}

void MD5::update(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    update(bytes.constData(), static_cast<unsigned int>(bytes.size()));
}

void MD5::update(std::ifstream& in)
{
    if (in.bad() || in.fail())
        return;
    char block[1024];
    while (!in.eof()) {
        in.read(block, sizeof block);
        const std::streamsize count = in.gcount();
        if (count > 0)
            update(block, static_cast<unsigned int>(count));
        // A short last read sets failbit together with eofbit, so failure counts as an error only
        // without the end of file; the bytes it did read are already fed.
        if (in.bad() || (in.fail() && !in.eof()))
            break;
    }
    in.close();
}

// The pointer leads into this object: it dies with it, and reset() or a recomputed digest
// overwrites the bytes.
const unsigned char* MD5::digest()
{
    if (!_finished) {
        final();
        _finished = true;
    }
    return _digest;
}

QString MD5::toString()
{
    return bytesToHexString(digest(), 16);
}

QString MD5::bytesToHexString(const unsigned char* input, unsigned int length)
{
    QString text;
    text.reserve(static_cast<int>(length) * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += QLatin1Char(kHexDigits[input[i] >> 4]);
        text += QLatin1Char(kHexDigits[input[i] & 0x0f]);
    }
    return text;
}

// Pads to 56 bytes modulo 64, appends the bit count and stores the digest;
// the running state is kept so that digest() can be asked again.
void MD5::final()
{
    unsigned char bits[8];
    // The bit count must be saved before padding, because update() counts the padding as well.
    encode(bits, _count, 8);
    const uint32_t savedState[4] = {_state[0], _state[1], _state[2], _state[3]};
    const uint32_t savedCount[2] = {_count[0], _count[1]};
    unsigned char savedBuffer[64];
    std::memcpy(savedBuffer, _buffer, 64);

    const unsigned int index = (_count[0] >> 3) & 0x3f;
    // Leaves exactly 8 bytes of a block for the bit count: index 3 pads 53 (3 + 53 + 8 = 64),
    // while index 60 has no room left and pads 60, ending at 128.
    const unsigned int padLength = index < 56 ? 56 - index : 120 - index;
    update(kPadding, padLength);
    update(bits, 8);
    encode(_digest, _state, 16);

    // Undoes what the padding did to the running values, so more bytes can be fed after digest()
    // as if it had not been asked.
    std::memcpy(_state, savedState, sizeof _state);
    std::memcpy(_count, savedCount, sizeof _count);
    std::memcpy(_buffer, savedBuffer, 64);
}

namespace {

// One step: the round's function of b, c, d is given as `f`.
inline uint32_t step(uint32_t a, uint32_t b, uint32_t f, uint32_t x, uint32_t t, uint32_t shift)
{
    return b + rotateLeft(a + f + x + t, shift);
}

} // namespace

// The four rounds, each four steps at a time so that the registers take
// their turns without being moved: a digest of a large file runs at the
// speed of the steps.
void MD5::transform(const unsigned char block[64])
{
    uint32_t x[16];
    // Builds the words low byte first, so neither the host's byte order nor the block's alignment
    // matters.
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[4 * i]) | (uint32_t(block[4 * i + 1]) << 8) |
               (uint32_t(block[4 * i + 2]) << 16) | (uint32_t(block[4 * i + 3]) << 24);

    const uint32_t* t = sineTable().data();
    uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    const uint32_t* s = kShift[0];
    for (int i = 0; i < 16; i += 4) {
        a = step(a, b, (b & c) | (~b & d), x[i], t[i], s[0]);
        d = step(d, a, (a & b) | (~a & c), x[i + 1], t[i + 1], s[1]);
        c = step(c, d, (d & a) | (~d & b), x[i + 2], t[i + 2], s[2]);
        b = step(b, c, (c & d) | (~c & a), x[i + 3], t[i + 3], s[3]);
    }
    s = kShift[1];
    for (int i = 16; i < 32; i += 4) {
        // The word order changes per round: i = 16 takes words 1, 6, 11 and 0 here.
        a = step(a, b, (b & d) | (c & ~d), x[(5 * i + 1) % 16], t[i], s[0]);
        d = step(d, a, (a & c) | (b & ~c), x[(5 * i + 6) % 16], t[i + 1], s[1]);
        c = step(c, d, (d & b) | (a & ~b), x[(5 * i + 11) % 16], t[i + 2], s[2]);
        b = step(b, c, (c & a) | (d & ~a), x[(5 * i + 16) % 16], t[i + 3], s[3]);
    }
    s = kShift[2];
    for (int i = 32; i < 48; i += 4) {
        a = step(a, b, b ^ c ^ d, x[(3 * i + 5) % 16], t[i], s[0]);
        d = step(d, a, a ^ b ^ c, x[(3 * i + 8) % 16], t[i + 1], s[1]);
        c = step(c, d, d ^ a ^ b, x[(3 * i + 11) % 16], t[i + 2], s[2]);
        b = step(b, c, c ^ d ^ a, x[(3 * i + 14) % 16], t[i + 3], s[3]);
    }
    s = kShift[3];
    for (int i = 48; i < 64; i += 4) {
        a = step(a, b, c ^ (b | ~d), x[(7 * i) % 16], t[i], s[0]);
        d = step(d, a, b ^ (a | ~c), x[(7 * i + 7) % 16], t[i + 1], s[1]);
        c = step(c, d, a ^ (d | ~b), x[(7 * i + 14) % 16], t[i + 2], s[2]);
        b = step(b, c, d ^ (c | ~a), x[(7 * i + 21) % 16], t[i + 3], s[3]);
    }
    // Adding to the old state, rather than replacing it, chains this block to those before it.
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
}
