/*
 * Builds the payload maps for the LAN hub and reads the ones it sends. open() comes first: it
 * unwraps a frame and gives the type, by which a caller can choose the reader for that payload.
 * Those readers look for their keys before they write an output.
 */
#include "hubmessages.h"

#include "config/devicesettingini.h"
#include "links/lanenvelope.h"
#include "store/deviceversions.h"

#include <QDebug>
#include <QTextCodec>

namespace HubMessages {

QVariantMap identification()
{
    return {{"606Version", DeviceVersions::mainBoard()},
            {"FPGAVersion", DeviceVersions::fpga()},
            {"deviceId", DeviceVersions::lastSix(DeviceSettingIni::Instance()->getDeviceID())},
            {"softVersion", DeviceVersions::kSoftwareVersion},
            {"type", Identification}};
}

QVariantMap heartbeat()
{
    return {{"heartbeat", 1}, {"type", Heartbeat}};
}

QVariantMap data(const QByteArray& hl7Message)
{
    // Looked up once, on the first call. The GB2312 bytes become Unicode here because the payload
    // carries text.
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    return {{"dataInfo", codec->toUnicode(hl7Message)}, {"type", Data}};
}

bool open(const QByteArray& frame, QVariantMap* payload, int* type)
{
    if (!LanEnvelope::open(frame, payload))
        return false;
    // The payload is already filled at this point, so a false from here leaves it changed but the
    // type untouched.
    if (!payload->contains("type")) {
        qCritical() << "find type fail";
        return false;
    }
    *type = payload->value("type").toInt();
    return true;
}

bool hasHeartbeat(const QVariant& payload)
{
    if (payload.toMap().contains("heartbeat"))
        return true;
    qCritical() << "find heartbeat fail";
    return false;
}

bool syncRange(const QVariant& payload, QDate* begin, QDate* end)
{
    const QVariantMap map = payload.toMap();
    if (!map.contains("beginTime")) {
        qCritical() << "find beginTime fail";
        return false;
    }
    if (!map.contains("endTime")) {
        qCritical() << "find endTime fail";
        return false;
    }
    *begin = QDate::fromString(map.value("beginTime").toString(), "yyyy-MM-dd");
    *end = QDate::fromString(map.value("endTime").toString(), "yyyy-MM-dd");
    // True says only that both keys are there: a text not in the form yyyy-MM-dd leaves an invalid
    // QDate.
    return true;
}

bool acknowledgement(const QVariant& payload, bool* positive)
{
    const QVariantMap map = payload.toMap();
    if (!map.contains("result")) {
        qCritical() << "find result fail";
        return false;
    }
    *positive = map.value("result").toInt() == 0;
    // The return value tells that a result was there, not what it was: result 1 gives true with
    // *positive false.
    return true;
}

} // namespace HubMessages
