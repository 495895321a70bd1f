// The binary frames and commands of the hub's earlier protocol.
#include "cls_inhubmange.h"

#include "config/startmode.h"
#include "links/lanenvelope.h"
#include "platform/clock.h"
#include "run/testactivity.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QTimer>
#include <QtEndian>

namespace {

// The binary frame: start pair, send time, package count and number,
// length, the masked package, its CRC.
const QByteArray kFrameStart = QByteArrayLiteral("\x7E\x7A");
constexpr int kPackageSize = 1024;
constexpr int kCountAt = 10;
constexpr int kNumberAt = 12;
constexpr int kLengthAt = 14;
constexpr int kFrameHeader = 16;
constexpr int kFrameOverhead = 18;
// What the buffer dump of one frame shows at most.
constexpr int kDumpBytes = 256;

enum Command : quint8
{
    LinkSettings = 0x01,
    StateReport = 0x02,
    LoginAck = 0x03,
    LoginSync = 0x82
};

void appendBigEndian16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

quint16 bigEndian16(const QByteArray& data, qsizetype at)
{
    return quint16((quint8(data.at(at)) << 8) | quint8(data.at(at + 1)));
}

QByteArray masked(QByteArray data, quint8 mask)
{
    for (char& byte : data)
        byte = char(quint8(byte) ^ mask);
    return data;
}

QByteArray frame(const QByteArray& maskedPackage, int count, int number)
{
    QByteArray out = kFrameStart;
    char time[8];
    qToLittleEndian<qint64>(Clock::msecsSinceEpoch(), time);
    out.append(time, 8);
    appendBigEndian16(out, quint16(count));
    appendBigEndian16(out, quint16(number));
    appendBigEndian16(out, quint16(maskedPackage.size()));
    out.append(maskedPackage);
    appendBigEndian16(out, CLS_InhubMange::calculateCRC(maskedPackage));
    return out;
}

// True when a whole frame with a good CRC starts at `at`.
bool goodFrameAt(const QByteArray& buffer, qsizetype at)
{
    if (!QByteArrayView(buffer).sliced(at).startsWith(kFrameStart) ||
        buffer.size() - at < kFrameHeader)
        return false;
    const int length = bigEndian16(buffer, at + kLengthAt);
    if (buffer.size() - at < length + kFrameOverhead)
        return false;
    return CLS_InhubMange::calculateCRC(buffer.mid(at + kFrameHeader, length)) ==
           bigEndian16(buffer, at + kFrameHeader + length);
}

// Where the first good frame from `from` on and before `before` starts, or -1.
qsizetype nextGoodFrame(const QByteArray& buffer, qsizetype from, qsizetype before)
{
    for (qsizetype at = buffer.indexOf(kFrameStart, from); at >= 0 && at < before;
         at = buffer.indexOf(kFrameStart, at + 1)) {
        if (goodFrameAt(buffer, at))
            return at;
    }
    return -1;
}

} // namespace

quint16 CLS_InhubMange::calculateCRC(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

void CLS_InhubMange::SendMessage(const QByteArray& payload)
{
    const int count = int((payload.size() + kPackageSize - 1) / kPackageSize);
    for (int number = 1; number <= count; ++number) {
        const QByteArray package = payload.mid(qsizetype(number - 1) * kPackageSize, kPackageSize);
        SendPack(frame(masked(package, m_frameMask), count, number));
    }
}

// A frame whose length reaches beyond its bytes would otherwise wait for
// bytes that belong to the frames after it, and swallow them: once a whole
// frame with a good CRC starts inside its reach, it is dropped up to there.
void CLS_InhubMange::unpack()
{
    if (m_binaryBuffer.isEmpty())
        return;
    qDebug() << QString("\"%1\"").arg(QString::fromUtf8(m_binaryBuffer.left(kDumpBytes)));
    const qsizetype start = m_binaryBuffer.indexOf(kFrameStart);
    if (start < 0) {
        m_binaryBuffer.remove(0, qMax<qsizetype>(0, m_binaryBuffer.size() - 2));
        return;
    }
    m_binaryBuffer.remove(0, start);
    if (m_binaryBuffer.size() < kFrameHeader)
        return;
    const int length = bigEndian16(m_binaryBuffer, kLengthAt);
    const qsizetype frameSize = length + kFrameOverhead;
    if (!goodFrameAt(m_binaryBuffer, 0)) {
        const qsizetype next = nextGoodFrame(m_binaryBuffer, 1, frameSize);
        if (next > 0) {
            qWarning() << "binary frame shorter than its length, dropped";
            m_binaryBuffer.remove(0, next);
        } else if (m_binaryBuffer.size() >= frameSize) {
            m_binaryBuffer.remove(0, frameSize);
        }
        return;
    }
    takePackage(m_binaryBuffer.mid(kFrameHeader, length), bigEndian16(m_binaryBuffer, kCountAt),
                bigEndian16(m_binaryBuffer, kNumberAt));
    m_binaryBuffer.remove(0, frameSize);
}

// Packages join in their order only, within the bound of one hub message: a
// message missing a package is dropped, not glued to the next one.
void CLS_InhubMange::takePackage(const QByteArray& package, int count, int number)
{
    if (number == 1 && !m_packageData.isEmpty()) {
        qWarning() << "binary message without its last package, dropped";
        m_packageData.clear();
        m_lastPackage = 0;
    }
    if (number != m_lastPackage + 1 ||
        m_packageData.size() + package.size() > LanEnvelope::StreamCutter::kMaxMessage) {
        if (m_lastPackage > 0)
            qWarning() << "binary message broken at package" << number << "of" << count
                       << ", dropped";
        m_packageData.clear();
        m_lastPackage = 0;
        return;
    }
    m_packageData += package;
    m_lastPackage = number;
    if (number != count)
        return;
    const QByteArray message = m_packageData;
    m_packageData.clear();
    m_lastPackage = 0;
    ProtocolAnalyze(message);
}

void CLS_InhubMange::UpdateState()
{
    const int start = StartMode::type();
    const quint8 state = TestActivity::biochemistry() ? 2 : (start == 0 || start == 1) ? 1 : 3;
    SendMessage(QByteArray(1, char(StateReport)) + '\0' + char(state));
}

void CLS_InhubMange::ProtocolAnalyzeTcp(const QByteArray& msg)
{
    if (msg.isEmpty())
        return;
    m_timerKeepAlive->start();
    const QByteArray b = masked(msg, m_frameMask);
    switch (quint8(b.at(0))) {
    case LinkSettings:
        commandLinkSettings(b);
        break;
    case LoginAck:
        commandLoginAck(b);
        break;
    case LoginSync:
        commandLoginSync(b);
        break;
    default:
        break;
    }
}

// A command shorter than its fields is ignored rather than read past its end.
void CLS_InhubMange::commandLinkSettings(const QByteArray& b)
{
    if (b.size() < 6)
        return;
    if (b.at(1) != 0) {
        m_timerReconnect->start();
        return;
    }
    m_timerUpdateState->start(Clock::scaled(bigEndian16(b, 3) * 1000));
    const int keepAliveMs = quint8(b.at(5)) * 1000;
    // The hub's next message is a peer's answer; a period of 0 stays 0.
    m_timerKeepAlive->start(keepAliveMs > 0 ? Clock::replyWait(keepAliveMs) : 0);
}

void CLS_InhubMange::commandLoginAck(const QByteArray& b)
{
    if (b.size() < 2)
        return;
    if (b.at(1) != 0) {
        qDebug() << "reconnect inhub";
        slotdisConnect();
        return;
    }
    m_retryCount = 0;
    if (!m_timerSingleData->isActive()) {
        qDebug() << "m_timerSingleData is over";
        return;
    }
    m_timerSingleData->stop();
    if (m_loginQueue.isEmpty()) {
        qDebug() << "maybe new checking result:" << (m_loginTransfer ? "true" : "false");
        return;
    }
    m_loginQueue.removeFirst();
    if (m_loginQueue.isEmpty()) {
        qDebug() << "login send result over";
        m_loginTransfer = false;
        return;
    }
    SendSingleData(m_loginQueue.first(), false);
    m_timerSingleData->start();
}

// The hub asks for every stored result tested after the last one it holds.
void CLS_InhubMange::commandLoginSync(const QByteArray& b)
{
    if (b.size() < 16)
        return;
    const QDateTime after =
        QDateTime::fromString(QString::fromLatin1(b.mid(2, 14)), "yyyyMMddHHmmss");
    m_loginQueue.clear();
    if (after.isValid())
        SqliteInterface::Instance()->querysearchResultAfter(m_loginQueue, after);
    QByteArray reply(1, char(LoginSync));
    reply += '\0';
    appendBigEndian16(reply, quint16(qMin<qsizetype>(m_loginQueue.size(), 0xFFFF)));
    SendMessage(reply);
    if (m_loginQueue.isEmpty())
        return;
    m_loginTransfer = true;
    SendSingleData(m_loginQueue.first(), false);
    m_timerSingleData->start();
}
