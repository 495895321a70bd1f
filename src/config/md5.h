#pragma once

#include <QString>

#include <cstdint>
#include <fstream>

// MD5 digests as RFC 1321 defines them: reset(), feed bytes, a text or a
// whole file, then toString() for the 32 lower-case hexadecimal digits.
class MD5
{
public:
    MD5();
    MD5(const void* input, unsigned int length);
    explicit MD5(const QString& text);
    explicit MD5(std::ifstream& in);

    void reset();
    void update(const void* input, unsigned int length);
    void update(const unsigned char* input, unsigned int length);
    // The text's Latin-1 bytes; characters outside Latin-1 count as "?".
    void update(const QString& text);
    // Reads a good stream to its end in 1,024-byte blocks and closes it; a
    // bad or failed stream feeds nothing.
    void update(std::ifstream& in);

    // Finishes the digest on the first call; later calls give the same bytes.
    const unsigned char* digest();
    QString toString();
    static QString bytesToHexString(const unsigned char* input, unsigned int length);

private:
    void transform(const unsigned char block[64]);
    void final();

    uint32_t _state[4];
    uint32_t _count[2]; // bits fed so far, low word first
    unsigned char _buffer[64];
    unsigned char _digest[16];
    bool _finished;
};
