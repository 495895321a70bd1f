/*
 * Wraps messages for a byte stream and finds them again in a receive buffer. takeFrame() searches
 * forward and removes the block it finds, while trailingBlock() works from the last framing bytes
 * and leaves removal to the caller.
 */
#include "mllpframe.h"

#include "common/bytesearch.h"

namespace MllpFrame {

QByteArray frame(const QByteArray& message)
{
    QByteArray block;
    block.reserve(message.size() + 3);
    block.append(kStart).append(message).append(kEnd).append(kReturn);
    return block;
}

bool takeFrame(QByteArray& buffer, QByteArray* message)
{
    static constexpr char kEndPair[] = {kEnd, kReturn};
    const qsizetype start = ByteSearch::find(buffer, QByteArrayView(&kStart, 1));
    if (start < 0)
        return false;
    // An end byte without the return byte behind it does not close the block.
    const qsizetype end = ByteSearch::find(buffer, QByteArrayView(kEndPair, 2), start + 1);
    if (end < 0)
        return false;
    // With the start byte at 2 and the end pair at 7, the message is the 4 bytes from 3, and 7
    // bytes from 2 leave the buffer.
    if (message)
        *message = buffer.mid(start + 1, end - start - 1);
    buffer.remove(start, end + 2 - start);
    return true;
}

bool trailingBlock(const QByteArray& buffer, int* first, int* count)
{
    const int start = int(buffer.indexOf(kStart));
    const int end = int(buffer.lastIndexOf(kEnd));
    const int ret = int(buffer.lastIndexOf(kReturn));
    if (start < 0 || end <= start || ret != end + 1)
        return false;
    *first = start;
    *count = ret - start + 1;
    return true;
}

} // namespace MllpFrame
