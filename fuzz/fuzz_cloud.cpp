// One message of the cloud service on the device's topic, as the broker
// brings it: the command name and its fields in a version-12 data stream,
// handed to the commands' dispatcher on the connection's thread (the device
// listens on its own topic alone, and the dispatcher reads no topic). No
// broker: what the device answers is taken from the publish tap. Each
// answer is one of the device's messages, whole, with its JSON fields
// readable; nothing beside the installation folder is opened, made or
// changed; a command no handler knows changes no file and answers nothing;
// only the remote file commands and the factory restore change a file of
// the installation folder other than the database.
#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"
#include "common/json.h"
#include "common/legacydatastream.h"
#include "config/devicesettingini.h"
#include "config/serviceaccount.h"
#include "fuzzsupport.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSettings>

#include <memory>

namespace {

// The kinds of the fields of an answer, after its name and client id.
enum Field
{
    Text,
    Bytes,
    JsonList, // a text holding a JSON array
    JsonMap   // bytes holding a JSON object
};

const QHash<QString, QList<Field>>& answers()
{
    static const QHash<QString, QList<Field>> table = {
        {CMD_ROOTPATH, {Text}},
        {CMD_PATHFILE, {JsonList}},
        {CMD_FILE_DOWNLOAD_TO_SERVER, {Text, Bytes}},
        {CMD_PING, {}},
        {CMD_ADJUSTTEMP_GET, {Text}},
        {CMD_MACHINEUPDATES, {Text, Text, Text}},
        {CMD_ALREADYLATEST, {}},
        {CMD_PATIENTINFO, {JsonMap}},
        {CMD_MACHINEERRDATA, {JsonMap}},
        {CMD_IMMMACHINEERRDATA, {JsonMap}},
    };
    return table;
}

bool wellFormed(const QByteArray& payload)
{
    LegacyDataStream in(payload);
    QString name;
    QString id;
    in >> name >> id;
    const auto fields = answers().constFind(name);
    if (fields == answers().constEnd() || id != QMqttInstance::Instance()->clientId())
        return false;
    for (const Field field : *fields) {
        QString text;
        QByteArray bytes;
        bool ok = true;
        if (field == Text || field == JsonList)
            in >> text;
        else
            in >> bytes;
        if (field == JsonList)
            ok = Json::parse(text.toUtf8(), &ok).typeId() == QMetaType::QVariantList && ok;
        else if (field == JsonMap)
            ok = Json::parse(bytes, &ok).typeId() == QMetaType::QVariantMap && ok;
        if (!ok || in.status() != QDataStream::Ok)
            return false;
    }
    return in.atEnd() && in.status() == QDataStream::Ok;
}

// The commands that may change a file of the installation folder.
bool changesFiles(const QString& name)
{
    return name == CMD_FILE_UPLOAD_TO_CLIENT || name == CMD_FILE_DELETE || name == CMD_RESTOREFAC;
}

bool onlyDatabase(const QStringList& changes)
{
    for (const QString& path : changes) {
        if (!path.startsWith(QLatin1String(SqliteInterface::kFileName)))
            return false;
    }
    return true;
}

struct Harness
{
    Harness()
    {
        const QString app = SystemPaths::appDir();
        QDir().mkpath(app + QStringLiteral("/Sub"));
        QDir().mkpath(app + QStringLiteral("/TmpData/7z"));
        writeFile(app + QStringLiteral("/a.txt"));
        writeFile(app + QStringLiteral("/Sub/b.txt"));
        {
            QSettings settings(app + QStringLiteral("/Setting.ini"), QSettings::IniFormat);
            settings.setValue(ServiceAccount::kPasswordKey, QStringLiteral("fuzz-password"));
        }
        DeviceSettingIni::Instance()->setDeviceID(QStringLiteral("AB12345678"));
        // Versions as the boards would report them, without the boards.
        DeviceVersions::setSources({[] { return QString("0312"); }, [] { return QString("0302"); },
                                    [] { return QString("M01"); }, [] { return QString("H1"); },
                                    [] { return QString("AB12345678"); }});
        SqliteInterface::Instance();
        QMqttInstance::setPublishTap([this](const QByteArray& payload) {
            QMutexLocker lock(&mutex);
            published << payload;
        });
        QMqttInstance::Instance();
        installation = std::make_unique<FuzzSupport::FolderState>(app);
        system = std::make_unique<FuzzSupport::FolderState>(FuzzSupport::root() + "/sys");
    }

    static void writeFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("old") != 3)
            FuzzSupport::fail("installation file", __FILE__, __LINE__);
    }

    QList<QByteArray> takePublished()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(published, {});
    }

    FuzzSupport::Outside outside;
    std::unique_ptr<FuzzSupport::FolderState> installation;
    std::unique_ptr<FuzzSupport::FolderState> system;
    QMutex mutex;
    QList<QByteArray> published;
};

Harness* s_harness = nullptr;

void checkCommands()
{
    const QStringList journal = SystemCommand::journal();
    for (const QString& line : journal) {
        const QString program = line.section(QLatin1Char(' '), 0, 0);
        FUZZ_CHECK(program == QLatin1String("date") || program == QLatin1String("hwclock") ||
                   program == QLatin1String("reboot"));
    }
    if (!journal.isEmpty())
        QFile::remove(SystemCommand::journalPath());
}

// Hands the message to the dispatcher on the connection's thread; true when
// a handler knew its name.
bool dispatch(const QByteArray& payload)
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    bool known = false;
    QMetaObject::invokeMethod(
        mqtt, [&] { known = mqtt->handleServerMessage(payload); }, Qt::BlockingQueuedConnection);
    return known;
}

void putBack(const QStringList& changes)
{
    if (changes.isEmpty())
        return;
    s_harness->installation->restore();
    // The settings file is read again as it was put back.
    DeviceSettingIni::resetInstanceForTest();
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
    Harness& h = *s_harness;
    const QByteArray payload = FuzzSupport::bytes(data, size);
    const bool known = dispatch(payload);
    QString name;
    LegacyDataStream in(payload);
    in >> name;

    const QList<QByteArray> answered = h.takePublished();
    for (const QByteArray& answer : answered) {
        FUZZ_CHECK(wellFormed(answer));
        FUZZ_CHECK(!answer.contains(FuzzSupport::Outside::kSecret));
    }
    FUZZ_CHECK(h.system->changes().isEmpty());
    const QStringList changes = h.installation->changes();
    if (!known) {
        FUZZ_CHECK(answered.isEmpty());
        FUZZ_CHECK(changes.isEmpty());
    } else if (!changesFiles(name)) {
        FUZZ_CHECK(onlyDatabase(changes));
    }
    checkCommands();
    putBack(changes);
    FUZZ_CHECK(h.outside.untouchedBy([&h, &payload] {
        dispatch(payload);
        h.takePublished();
        checkCommands();
        putBack(h.installation->changes());
    }));
    return 0;
}
