// The HTTP control server's requests past their framing: each request the
// transport cuts out of the bytes and reads as a JSON object goes to the
// router and its handler, in a host-mode root without an instrument. Each
// answer is a whole "200 OK" reply whose body is a JSON object with its
// "ReturnValue"; nothing beside the installation folder is opened, made or
// changed (the one file a handler keeps there, the wired interface's
// settings, aside); every system command is recorded, none runs.
#include "common/json.h"
#include "factory/httpservermodule.h"
#include "factory/vx_httpservermodule.h"
#include "fuzzsupport.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTimer>

#include <memory>

namespace {

const QString kEth0Settings = QStringLiteral("etc/eth0-setting");
const QString kEth0Folder = QStringLiteral("etc");

// Handlers left out, each for its reason.
const QSet<QString>& excluded()
{
    static const QSet<QString> names = {
        // Reads the main board's and the FPGA's versions over their links.
        QStringLiteral("GetMachineInfo"),
        // These drive the main board (drawer, platter, motor) and wait for it.
        QStringLiteral("ControlDrawer"),
        QStringLiteral("GetDrawerStatus"),
        QStringLiteral("GetDiscStatus"),
        QStringLiteral("SendResetAngle"),
        // Its functions run the photometer and the centrifuge, up to a minute.
        QStringLiteral("SetDeviceParam"),
    };
    return names;
}

// The handlers that act after the reply has gone, on a timer.
bool actsLater(const QString& name)
{
    return name == QLatin1String("ControlFile") || name == QLatin1String("ControlSoftware") ||
           name == QLatin1String("SetMachinePos");
}

// Lets the work a handler put on a timer run: a timer started after it, with
// a longer wait, fires after it.
void runDeferredWork()
{
    bool done = false;
    QTimer::singleShot(2, [&done] { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void checkReply(const QByteArray& reply)
{
    FUZZ_CHECK(reply.startsWith("HTTP/1.1 200 OK\r\n"));
    QByteArray rest = reply;
    QByteArray body;
    qint64 length = -1;
    FUZZ_CHECK(HttpServerModule::cutRequest(rest, &body, &length) ==
               HttpServerModule::Cut::Request);
    FUZZ_CHECK(rest.isEmpty() && length == body.size());
    bool ok = false;
    const QVariant object = Json::parse(body, &ok);
    FUZZ_CHECK(ok && object.typeId() == QMetaType::QVariantMap);
    const QVariant value = object.toMap().value(QStringLiteral("ReturnValue"));
    FUZZ_CHECK(value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong);
    FUZZ_CHECK(!body.contains(FuzzSupport::Outside::kSecret) &&
               !body.contains(QByteArray(FuzzSupport::Outside::kSecret).toBase64()));
}

bool recordedOnly()
{
    static const QSet<QString> kPrograms = {"date", "hwclock", "reboot", "ifconfig", "sync"};
    const QStringList journal = SystemCommand::journal();
    for (const QString& line : journal) {
        if (!kPrograms.contains(line.section(QLatin1Char(' '), 0, 0)))
            return false;
    }
    if (!journal.isEmpty())
        QFile::remove(SystemCommand::journalPath());
    return true;
}

struct Harness
{
    Harness()
    {
        QFile eth0(SystemPaths::map(QStringLiteral("/etc/eth0-setting")));
        if (!eth0.open(QIODevice::WriteOnly) || eth0.write("IP=192.168.1.230\n") < 0)
            FuzzSupport::fail("wired settings", __FILE__, __LINE__);
        eth0.close();
        server = std::make_unique<VX_HttpServerModule>();
        // A restart after "SetMachinePos" listens on a free loopback port.
        server->setPort(0);
        installation = std::make_unique<FuzzSupport::FolderState>(SystemPaths::appDir());
        system = std::make_unique<FuzzSupport::FolderState>(FuzzSupport::root() + "/sys");
    }

    FuzzSupport::Outside outside;
    std::unique_ptr<VX_HttpServerModule> server;
    std::unique_ptr<FuzzSupport::FolderState> installation;
    std::unique_ptr<FuzzSupport::FolderState> system;
};

Harness* s_harness = nullptr;

void answer(const QByteArray& body)
{
    bool ok = false;
    const QVariant parsed = Json::parse(body, &ok);
    if (!ok || parsed.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap request = parsed.toMap();
    const QString name = request.value(QStringLiteral("RequestName")).toString();
    if (excluded().contains(name))
        return;
    checkReply(HttpServerModule::replyBytes(s_harness->server->answer(request)));
    if (actsLater(name))
        runDeferredWork();
}

void checkAndReset()
{
    Harness& h = *s_harness;
    FUZZ_CHECK(recordedOnly());
    const QStringList system = h.system->changes();
    // The address file is replaced whole: a new file is renamed into its
    // folder, which changes the folder too.
    QStringList files = system;
    files.removeAll(kEth0Folder);
    FUZZ_CHECK(files.isEmpty() || files == QStringList{kEth0Settings});
    if (!system.isEmpty())
        h.system->restore();
    if (!h.installation->changes().isEmpty())
        h.installation->restore();
}

// Every request the transport would cut out of the bytes, in turn.
void answerAll(QByteArray buffer)
{
    while (!buffer.isEmpty()) {
        QByteArray body;
        qint64 length = -1;
        if (HttpServerModule::cutRequest(buffer, &body, &length) != HttpServerModule::Cut::Request)
            break;
        answer(body);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::setUp();
    s_harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    answerAll(bytes);
    checkAndReset();
    FUZZ_CHECK(s_harness->outside.untouchedBy([&bytes] {
        answerAll(bytes);
        checkAndReset();
    }));
    return 0;
}
