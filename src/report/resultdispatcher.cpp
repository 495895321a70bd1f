#include "resultdispatcher.h"

#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "links/hl7msg.h"
#include "links/pcconnect.h"
#include "links/resulthandover.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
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

// The kind number of a result on the cable and Bluetooth links.
int resultKind(Kind kind)
{
    return immune(kind) ? 2 : 1;
}

const char* linkName(Link link)
{
    switch (link) {
    case Link::Cable:
        return "PC cable";
    case Link::Bluetooth:
        return "Bluetooth";
    case Link::Lis:
        return "LIS";
    case Link::Hub:
        return "LAN hub";
    case Link::Cloud:
        return "cloud";
    }
    return "?";
}

ResultDispatcher::Sink cableSink()
{
    return {Link::Cable, [](Kind kind) { return hasHl7(kind) && pcconnect::Instance()->isOpen(); },
            [](const Outgoing& out) {
                pcconnect* cable = pcconnect::Instance();
                if (out.kind == Kind::QualityControl)
                    return cable->sendQCMyCom(out.record.getQualityControlDB(), out.hl7);
                return cable->sendMyCom(&out.record, resultKind(out.kind), out.hl7);
            }};
}

ResultDispatcher::Sink bluetoothSink()
{
    return {Link::Bluetooth,
            [](Kind kind) { return hasHl7(kind) && ResultHandOver::bluetoothReady(); },
            [](const Outgoing& out) {
                if (out.kind == Kind::QualityControl)
                    return ResultHandOver::sendQCBT(out.record, out.hl7);
                return ResultHandOver::sendBT(out.record, resultKind(out.kind), out.hl7);
            }};
}

ResultDispatcher::Sink lisSink()
{
    return {Link::Lis,
            [](Kind kind) {
                const SocketThread* lis = SocketThread::existing();
                return hasHl7(kind) && lis && lis->linkConnected.load();
            },
            [](const Outgoing& out) {
                SocketThread::Instance()->sendHl7(out.hl7);
                return true;
            }};
}

VX_TcpClientModule* hubClient()
{
    return VX_LanManageModule::Instance()->getTcpClient();
}

ResultDispatcher::Sink hubSink()
{
    return {Link::Hub,
            [](Kind kind) {
                const VX_TcpClientModule* hub = hubClient();
                return hasHl7(kind) && hub && hub->getClientIsConnect();
            },
            [](const Outgoing& out) {
                VX_TcpClientModule* hub = hubClient();
                return hub && hub->SendSingleHl7(out.hl7);
            }};
}

bool publish(const Outgoing& out)
{
    QMqttInstance* cloud = QMqttInstance::Instance();
    switch (out.kind) {
    case Kind::Result:
        cloud->UploadChkResult(out.record);
        break;
    case Kind::QualityControl:
        cloud->UploadQCResult(out.record);
        break;
    case Kind::Fault:
        cloud->UploadChkerrResult(out.record);
        break;
    case Kind::ImmuneResult:
        ImmUpload::publishResult(out.record);
        break;
    case Kind::ImmuneFault:
        ImmUpload::publishFault(out.record);
        break;
    case Kind::StoredImmuneResult:
        cloud->UploadImmChkResult(out.record);
        break;
    }
    return true;
}

// The immune report hands its messages to the service connection whatever
// its state; a message it cannot send is dropped there, and the stored row
// stays unsent until the server acknowledges it.
ResultDispatcher::Sink cloudSink()
{
    return {Link::Cloud,
            [](Kind kind) {
                return kind == Kind::ImmuneResult || kind == Kind::ImmuneFault ||
                       ResultDispatcher::cloudUp();
            },
            publish};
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
    switch (link) {
    case Link::Cable:
        return cableSink();
    case Link::Bluetooth:
        return bluetoothSink();
    case Link::Lis:
        return lisSink();
    case Link::Hub:
        return hubSink();
    case Link::Cloud:
        return cloudSink();
    }
    return cloudSink();
}

QVector<ResultDispatcher::Link> ResultDispatcher::dispatch(Kind kind, const AnalyzeResult& record,
                                                           const PatientGet& worklist) const
{
    Outgoing out{kind, record, QByteArray()};
    bool built = false;
    QVector<Link> took;
    for (const Sink& sink : m_sinks) {
        if (!sink.ready(kind))
            continue;
        if (sink.link != Link::Cloud && !built) {
            out.hl7 = hl7Of(kind, record, worklist);
            built = true;
        }
        if (sink.send(out))
            took << sink.link;
        else
            qWarning() << "the" << linkName(sink.link)
                       << "link did not take the record; it stays unsent there";
    }
    return took;
}

bool ResultDispatcher::cloudUp()
{
    const int net = NetworkState::netType();
    return net == 0 || net == 1;
}
