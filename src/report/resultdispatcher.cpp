#include "resultdispatcher.h"

#include "cloud/cloudqueue.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "links/hl7msg.h"
#include "links/hubmessages.h"
#include "links/lanenvelope.h"
#include "links/mllpframe.h"
#include "report/immupload.h"

#include <QDebug>

#include <utility>

namespace {

using Kind = ResultDispatcher::Kind;
using Link = ResultDispatcher::Link;
using Outgoing = ResultDispatcher::Outgoing;

bool immune(Kind kind)
{
    return kind == Kind::ImmuneResult || kind == Kind::ImmuneFault ||
           kind == Kind::StoredImmuneResult;
}

bool hasHl7(Kind kind)
{
    return kind != Kind::Fault && kind != Kind::ImmuneFault;
}

QByteArray hl7Of(Kind kind, const AnalyzeResult& record, const PatientGet& worklist)
{
    HL7msg* builder = HL7msg::Instance();
    if (kind == Kind::QualityControl)
        return builder->packqcmessage(record.getQualityControlDB());
    return immune(kind) ? builder->packimmmessage(record, worklist)
                        : builder->packmessage(record, worklist);
}

using Purpose = LinkInterface::Purpose;
using Framed = ResultDispatcher::Framed;

// The PC software's links keep a finished result for the PC's refusal; a QC
// run is a plain message to them.
QVector<Framed> mllp(const Outgoing& out)
{
    return {{MllpFrame::frame(out.hl7),
             out.kind == Kind::QualityControl ? Purpose::Message : Purpose::Result}};
}

QVector<Framed> lisBlock(const Outgoing& out)
{
    return {{MllpFrame::frame(out.hl7), Purpose::Message}};
}

QVector<Framed> hubEnvelope(const Outgoing& out)
{
    return {{LanEnvelope::build(HubMessages::data(out.hl7)), Purpose::Message}};
}

QVector<Framed> bytes(const QByteArrayList& payloads)
{
    QVector<Framed> framed;
    for (const QByteArray& payload : payloads)
        framed << Framed{payload, Purpose::Bytes};
    return framed;
}

QVector<Framed> cloudMessages(const Outgoing& out)
{
    const QMqttInstance& cloud = *QMqttInstance::Instance();
    switch (out.kind) {
    case Kind::Result:
        return bytes(CloudQueue::payloads(cloud, CloudQueue::ChkResult, out.record));
    case Kind::QualityControl:
        return bytes(CloudQueue::payloads(cloud, CloudQueue::QcResult, out.record));
    case Kind::Fault:
        return bytes(CloudQueue::payloads(cloud, CloudQueue::ChkErr, out.record));
    case Kind::ImmuneResult:
        return bytes(ImmUpload::resultPayloads(out.record));
    case Kind::ImmuneFault:
        return bytes(ImmUpload::faultPayloads(out.record));
    case Kind::StoredImmuneResult:
        return bytes(CloudQueue::payloads(cloud, CloudQueue::ImmChkResult, out.record));
    }
    return {};
}

bool openFor(Kind kind, const LinkInterface& link)
{
    return hasHl7(kind) && link.isOpen();
}

// A Bluetooth adapter is open long before a client comes; the LAN hub takes
// one record at a time, and none during a transfer.
bool readyFor(Kind kind, const LinkInterface& link)
{
    return hasHl7(kind) && link.readyToSend();
}

// The immune report hands its messages to the service connection whatever
// its state; a message it cannot send is dropped there, and the stored row
// stays unsent until the server acknowledges it.
bool cloudFor(Kind kind, const LinkInterface&)
{
    return kind == Kind::ImmuneResult || kind == Kind::ImmuneFault || ResultDispatcher::cloudUp();
}

struct SinkRow
{
    Link link;
    const char* name; // in the log
    ResultDispatcher::Framing framing;
};

// Every link that takes records, and what its peer needs of one.
const QVector<SinkRow>& sinkRows()
{
    static const QVector<SinkRow> rows = {
        {Link::Cable, "PC cable", {openFor, mllp}},
        {Link::Bluetooth, "Bluetooth", {readyFor, mllp}},
        {Link::Lis, "LIS", {openFor, lisBlock}},
        {Link::Hub, "LAN hub", {readyFor, hubEnvelope}},
        {Link::Cloud, "cloud", {cloudFor, cloudMessages}},
    };
    return rows;
}

const SinkRow* rowOf(Link link)
{
    for (const SinkRow& row : sinkRows())
        if (row.link == link)
            return &row;
    return nullptr;
}

const char* linkName(Link link)
{
    const SinkRow* row = rowOf(link);
    return row ? row->name : "unnamed";
}

struct Route
{
    Kind kind;
    ResultDispatcher::Occasion occasion;
    QVector<Link> links;
};

// A finished result or QC run goes to every link; a failed run to the cloud
// alone; the immune module's results skip the LIS and the hub, which speak
// for the biochemistry analyzer only. A QC run sent again goes to the PC
// links and the LIS; a stored result goes again to the one link the
// operator picks.
const QVector<Route>& routes()
{
    using O = ResultDispatcher::Occasion;
    static const QVector<Route> table = {
        {Kind::Result,
         O::Finished,
         {Link::Cable, Link::Bluetooth, Link::Lis, Link::Hub, Link::Cloud}},
        {Kind::QualityControl,
         O::Finished,
         {Link::Cable, Link::Bluetooth, Link::Lis, Link::Hub, Link::Cloud}},
        {Kind::Fault, O::Finished, {Link::Cloud}},
        {Kind::ImmuneResult, O::Finished, {Link::Cable, Link::Bluetooth, Link::Cloud}},
        {Kind::ImmuneFault, O::Finished, {Link::Cloud}},
        {Kind::Result, O::Resent, {Link::Cable, Link::Lis, Link::Hub, Link::Cloud}},
        {Kind::QualityControl, O::Resent, {Link::Cable, Link::Bluetooth, Link::Lis}},
        {Kind::StoredImmuneResult, O::Resent, {Link::Cable, Link::Lis, Link::Hub, Link::Cloud}},
    };
    return table;
}

} // namespace

QVector<ResultDispatcher::Link> ResultDispatcher::linksFor(Kind kind, Occasion occasion)
{
    for (const Route& route : routes()) {
        if (route.kind == kind && route.occasion == occasion)
            return route.links;
    }
    return {};
}

ResultDispatcher ResultDispatcher::forRecord(Kind kind, Occasion occasion)
{
    return of(linksFor(kind, occasion));
}

ResultDispatcher ResultDispatcher::resendOn(Kind kind, Link link)
{
    if (!linksFor(kind, Occasion::Resent).contains(link)) {
        qWarning() << "a resent record of this kind does not go to the" << linkName(link) << "link";
        return ResultDispatcher({});
    }
    return of({link});
}

ResultDispatcher::ResultDispatcher(QVector<Sink> sinks) : m_sinks(std::move(sinks)) {}

ResultDispatcher ResultDispatcher::of(const QVector<Link>& links)
{
    QVector<Sink> sinks;
    for (Link link : links)
        sinks << sink(link);
    return ResultDispatcher(std::move(sinks));
}

ResultDispatcher::Sink ResultDispatcher::sink(Link link)
{
    return {link, LinkManager::instance().link(link), framingOf(link)};
}

ResultDispatcher::Framing ResultDispatcher::framingOf(Link link)
{
    if (const SinkRow* row = rowOf(link))
        return row->framing;
    return {[](Kind, const LinkInterface&) { return false; }, {}};
}

QVector<ResultDispatcher::Framed> ResultDispatcher::messagesFor(Kind kind, Link link,
                                                                const AnalyzeResult& record)
{
    const Framing framing = framingOf(link);
    if (!framing.frame)
        return {};
    const bool hl7 = link != Link::Cloud && hasHl7(kind);
    return framing.frame({kind, record, hl7 ? hl7Of(kind, record, PatientGet()) : QByteArray()});
}

QVector<ResultDispatcher::Link> ResultDispatcher::dispatch(Kind kind, const AnalyzeResult& record,
                                                           const PatientGet& worklist) const
{
    Outgoing out{kind, record, QByteArray()};
    bool built = false;
    QVector<Link> took;
    for (const Sink& sink : m_sinks) {
        if (!sink.line || !sink.framing.ready(kind, *sink.line))
            continue;
        if (sink.link != Link::Cloud && !built) {
            out.hl7 = hl7Of(kind, record, worklist);
            built = true;
        }
        const QVector<Framed> messages = sink.framing.frame(out);
        if (messages.isEmpty()) {
            qWarning() << "nothing of the record for the" << linkName(sink.link)
                       << "link; it stays unsent there";
            continue;
        }
        for (const Framed& message : messages)
            sink.line->send(message.bytes, message.purpose);
        took << sink.link;
    }
    return took;
}

bool ResultDispatcher::cloudUp()
{
    const int net = NetworkState::netType();
    return net == 0 || net == 1;
}
