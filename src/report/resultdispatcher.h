#pragma once

#include "links/linkinterface.h"
#include "links/linkmanager.h"
#include "store/analyzeresult.h"
#include "store/patientget.h"

#include <QByteArray>
#include <QVector>

#include <functional>

// Where a stored record goes next: the one hand-out of a finished result,
// QC run or failed run to the links, used by the result pipeline and by
// every screen that sends a stored record again. A sink is a link, as the
// link manager holds it, and the framing its peer needs (the MLLP block, the
// LAN hub's envelope, the cloud's messages). A sink takes a record only by
// its own link's state; its messages are queued to the link's own thread,
// so no caller waits on a slow peer. A link that is down is passed over and
// the record stays unsent on that road; one that fails while it writes says
// so by its error() (the store's upload flags change only on a peer's
// acknowledgement either way).
//
// The HL7 message of a record is built once, on the caller's thread, and
// the same bytes go to every HL7 link; a record of a test started from the
// worklist comes with its worklist entry, which the message reads.
//
// It lives beside the report because it joins the result links and the
// cloud connection, neither of which may depend on the other.
class ResultDispatcher
{
public:
    // What a record is decides its message on every link.
    enum class Kind
    {
        Result,
        QualityControl,
        // A failed biochemistry run: to the cloud only, with its archive.
        Fault,
        // The immune report's result: the cloud gets the result first,
        // then the run archive.
        ImmuneResult,
        ImmuneFault,
        // An immune result sent again from the store: the cloud gets the
        // archive first, as every stored upload.
        StoredImmuneResult
    };

    // The links a record may go to are the link manager's.
    using Link = LinkManager::Role;

    // A record on its way: the record as stored and, for a kind that has
    // one, its HL7 message.
    struct Outgoing
    {
        Kind kind;
        const AnalyzeResult& record;
        QByteArray hl7;
    };

    // One message as the link's peer reads it.
    struct Framed
    {
        QByteArray bytes;
        LinkInterface::Purpose purpose;
    };

    // What a link's peer needs of a record.
    struct Framing
    {
        // The link can take a record of this kind in its state now.
        std::function<bool(Kind, const LinkInterface&)> ready;
        // The record's messages for this peer, in the order they go.
        std::function<QVector<Framed>(const Outgoing&)> frame;
    };

    struct Sink
    {
        Link link;
        // The link manager's link; null while the link is not made.
        LinkInterface* line;
        Framing framing;
    };

    // A record is handed out once when its test ends, and again later from
    // the store on the operator's request.
    enum class Occasion
    {
        Finished,
        Resent
    };

    explicit ResultDispatcher(QVector<Sink> sinks);
    // The sinks of these links, in the order given.
    static ResultDispatcher of(const QVector<Link>& links);
    // The links that take a record of this kind on this occasion, in the
    // order they get it: the one table of where records go.
    static QVector<Link> linksFor(Kind kind, Occasion occasion);
    // The sinks of linksFor(kind, occasion).
    static ResultDispatcher forRecord(Kind kind, Occasion occasion);
    // The sink of `link` alone when the table lets it take a resent record
    // of this kind; no sink otherwise.
    static ResultDispatcher resendOn(Kind kind, Link link);
    // The sink of `link`: the link manager's link and its peer's framing.
    static Sink sink(Link link);
    // What the link's peer needs of a record; a link that takes no records
    // is never ready for one.
    static Framing framingOf(Link link);

    // The messages `link`'s peer gets for the record, built here for a
    // caller that hands them over and follows their writing itself.
    static QVector<Framed> messagesFor(Kind kind, Link link, const AnalyzeResult& record);

    // Hands the record to every sink that is ready for it; the links that
    // took it (its messages are queued to them).
    QVector<Link> dispatch(Kind kind, const AnalyzeResult& record,
                           const PatientGet& worklist = PatientGet()) const;

    // The service connection is on line: Wi-Fi or the cellular link
    // carries it.
    static bool cloudUp();

private:
    QVector<Sink> m_sinks;
};
