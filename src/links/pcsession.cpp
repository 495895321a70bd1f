/*
 * Carries the peer's requests through to framed messages on whatever line the constructor was
 * given. Incoming text enters through answer() or handleCommands(); a transfer query fills the
 * public record lists, and the matching send step packs them and writes each message through the
 * line's callback. The query must therefore run before its send step. Two locks divide the shared
 * state: one covers the block kept for a refusal, the other a whole transfer with its lists and
 * its count.
 */
#include "links/pcsession.h"

#include "common/bytesearch.h"
#include "config/devicesettingini.h"
#include "instrument/immunecomdata.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/rangecommand.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "store/deviceversions.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTextCodec>

#include <utility>

namespace {

const QByteArray kErgodic = "MSG_ERGODIC";
const QByteArray kConnect = "MSG_CONNECT";
const QByteArray kConnectEnd = "END";

} // namespace

PcSession::PcSession(Line line, Rules rules) : m_line(std::move(line)), m_rules(rules) {}

QString PcSession::deviceTag()
{
    return DeviceVersions::lastSix(DeviceSettingIni::Instance()->getDeviceID());
}

QByteArray PcSession::handshakeReply()
{
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    return codec->fromUnicode(QString::fromLatin1(kConnect) + deviceTag() +
                              QString::fromLatin1(kConnectEnd));
}

PcSession::Answer PcSession::answer(const QByteArray& message)
{
    using ByteSearch::contains;
    // The acknowledgement reports whether the patient could be read, so parsing and the hand-over
    // to the line finish before the reply is built.
    if (contains(message, "DSR^Q03"))
        m_line.write(MllpFrame::frame(HL7msg::Instance()->ackmessage(takePatient(message))),
                     Sent::Reply);
    if (!contains(message, "ACK^R01"))
        return Answer::None;
    // The refusal is tested first, so a message holding both codes counts as refused.
    if (contains(message, "MSA|AE"))
        return Answer::Refusal;
    return contains(message, "MSA|AA") ? Answer::Acceptance : Answer::None;
}

bool PcSession::takePatient(const QByteArray& reply)
{
    PatientGet patient;
    if (!WorklistReply::parse(reply, &patient))
        return false;
    m_line.patient(patient);
    return true;
}

void PcSession::handleCommands(QByteArray& buffer, const QByteArray& rangeName)
{
    // The transfer runs to its end before the command is taken out and before a waiting handshake
    // is answered. Only the first occurrence goes; a repeated command stays for the next call.
    if (buffer.contains(kErgodic)) {
        transferAll();
        buffer.remove(buffer.indexOf(kErgodic), kErgodic.size());
    }
    QDate from;
    QDate to;
    switch (RangeCommand::take(buffer, rangeName, &from, &to)) {
    case RangeCommand::Taken::Range:
        transfer(from, to, false);
        break;
    case RangeCommand::Taken::Invalid:
        qDebug() << "PC range command without time stamps ignored";
        break;
    case RangeCommand::Taken::None:
    case RangeCommand::Taken::Incomplete:
        break;
    }
    const int at = int(buffer.indexOf(kConnect));
    if (at >= 0) {
        m_line.write(handshakeReply(), Sent::Reply);
        buffer.remove(at, kConnect.size());
    }
}

bool PcSession::sendResult(const QByteArray& message)
{
    return sendResultBlock(MllpFrame::frame(message)).whole;
}

PcSession::Written PcSession::sendResultBlock(const QByteArray& block)
{
    // The lock spans the write and the keeping, so the line's write callback must not call back
    // into keepResult() or resendRefused(): the mutex is not recursive and would deadlock.
    QMutexLocker lock(&m_keptLock);
    const Written written = m_line.write(block, Sent::Result);
    // Taken is enough, whole is not required: a block that went out only in part is still the one
    // a refusal sends again.
    if (written.taken)
        m_kept = block;
    return written;
}

void PcSession::keepResult(const QByteArray& block)
{
    QMutexLocker lock(&m_keptLock);
    m_kept = block;
}

bool PcSession::sendMessage(const QByteArray& message)
{
    return m_line.write(MllpFrame::frame(message), Sent::Message).whole;
}

void PcSession::resendRefused()
{
    // The block is copied under the lock and written outside it, so a slow line does not hold up a
    // new result.
    QByteArray block;
    {
        QMutexLocker lock(&m_keptLock);
        block = m_kept;
    }
    if (!block.isEmpty())
        m_line.write(block, Sent::Message);
}

bool PcSession::transferAll()
{
    const QDate today = Clock::now().date();
    return transfer(today, today, true);
}

bool PcSession::transfer(const QDate& from, const QDate& to, bool whole)
{
    // Held until m_cutShort returns, so that callback must not start another transfer on the same
    // thread.
    QMutexLocker lock(&m_transferLock);
    m_written = 0;
    const bool all = transferLists(from, to, whole);
    if (!all && m_cutShort)
        m_cutShort(m_written.load());
    return all;
}

bool PcSession::transferLists(const QDate& from, const QDate& to, bool whole)
{
    queryResults(from, to, whole);
    queryQc(from, to, whole);
    if (!sendResults() || !sendQc())
        return false;
    // With the module's port closed the immunoassay lists are not queried again and keep their
    // earlier records, but the transfer still counts as complete.
    if (!ImmuneComdata::Instance()->isOpen())
        return true;
    queryImmResults(from, to, whole);
    queryImmQc(from, to, whole);
    return sendImmResults() && sendImmQc();
}

void PcSession::queryResults(const QDate& from, const QDate& to, bool whole)
{
    SqliteInterface::Instance()->querysearchResult(results, from, to, whole, m_rules.runs);
    if (!m_rules.transferKey)
        return;
    const QString tag = deviceTag();
    // Overwrites the disc type in the list's records, which sendResults() packs afterwards.
    for (AnalyzeResult& r : results)
        r.setDiscType(AnalyzeResult::discIdentity({tag, r.versionsoft, r.versionh606, r.versionfpga,
                                                   AnalyzeResult::twoDigitPanel(r.getPanelID()),
                                                   r.panellot, QString::number(r.panelindex)}));
}

void PcSession::queryImmResults(const QDate& from, const QDate& to, bool whole)
{
    SqliteInterface::Instance()->querysearchImmResult(immResults, from, to, whole);
}

void PcSession::queryQc(const QDate& from, const QDate& to, bool whole)
{
    SqliteInterface::Instance()->querysearchQCResult(qcGroups, from, to, whole);
}

void PcSession::queryImmQc(const QDate& from, const QDate& to, bool whole)
{
    SqliteInterface::Instance()->querysearchImmQCResult(immQcGroups, from, to, whole);
}

// A list (a vector, or a map in key order) one message per entry.
template <typename List, typename Pack> bool PcSession::sendList(const List& list, Pack pack)
{
    // Also keeps last() below from being called on an empty list.
    if (list.isEmpty())
        return true;
    // With stopOnFailure unset a failed write is only left out of the count, and the list still
    // returns true. Example with it set: if the second of three entries fails, m_written has grown
    // by 1 and the third is never packed.
    const auto sent = [this](const QByteArray& message) {
        const bool whole = sendMessage(message);
        m_written += whole ? 1 : 0;
        return whole || !m_rules.stopOnFailure;
    };
    for (const auto& entry : list)
        if (!sent(pack(entry)))
            return false;
    // With lastTwice, entries a, b, c go out as a, b, c, c and count as four messages.
    return !m_rules.lastTwice || sent(pack(list.last()));
}

bool PcSession::sendResults()
{
    return sendList(results,
                    [](const AnalyzeResult& r) { return HL7msg::Instance()->packmessage(r); });
}

bool PcSession::sendImmResults()
{
    return sendList(immResults,
                    [](const AnalyzeResult& r) { return HL7msg::Instance()->packimmmessage(r); });
}

bool PcSession::sendQc()
{
    // A whole group makes one message, so two groups of five values add 2 to the count, not 10.
    return sendList(qcGroups, [](const QVector<QualityControlResult>& group) {
        return HL7msg::Instance()->packqcmessage(group);
    });
}

bool PcSession::sendImmQc()
{
    return sendList(immQcGroups, [](const QVector<ImmQualityControlResult>& group) {
        return HL7msg::Instance()->packimmqcmessage(group);
    });
}
