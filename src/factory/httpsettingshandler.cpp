/*
 * Answers the control PC's requests about debug shortcuts, the clock, calibration, reference
 * ranges and the restore time. registerIn() enters each handler in the command table under its
 * command name, and a handler takes the request and fills in the reply. The class has no fields:
 * what the handlers read or change lives in Diagnostics, DeviceSettingIni, CalibrateInfo,
 * ReferenceRangeInterface or the system clock. A handler that needs a parameter checks it before
 * acting and returns early without it.
 */
#include "httpsettingshandler.h"

#include "calc/calibrateinfo.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "platform/systemcommand.h"
#include "refrange/referencerangeinterface.h"

#include <QDateTime>
#include <QDebug>

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kSaveFailed = QStringLiteral("save file fail");

} // namespace

using namespace HttpReply;

// The strings are the names a PC sends, so changing one changes the protocol. The table is given
// this object's address, so the handler must live as long as commands can arrive.
void HttpSettingsHandler::registerIn(HttpCommandTable& table)
{
    table.add("SetDebug", this, &HttpSettingsHandler::handleSetDebug);
    table.add("GetDebugStatus", this, &HttpSettingsHandler::handleGetDebugStatus);
    table.add("SetDateTime", this, &HttpSettingsHandler::handleSetDateTime);
    table.add("SetCalibration", this, &HttpSettingsHandler::handleSetCalibration);
    table.add("Reference", this, &HttpSettingsHandler::handleReference);
    table.add("GetRestoreTime", this, &HttpSettingsHandler::handleGetRestoreTime);
}

// The names match the flags handleSetDebug() takes. With both shortcuts on, the status is
// "SKIPMIX,SKIPIQC" and the return value 1; with none on, the status is empty and the value 0.
void HttpSettingsHandler::handleGetDebugStatus(const HttpRequest&, QReturn& reply)
{
    QStringList on;
    if (Diagnostics::skipMix())
        on << QStringLiteral("SKIPMIX");
    if (Diagnostics::skipIqc())
        on << QStringLiteral("SKIPIQC");
    reply.returnValue = on.isEmpty() ? 0 : 1;
    reply.values.insert(kStatus, on.join(QLatin1Char(',')));
}

void HttpSettingsHandler::handleGetRestoreTime(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(QStringLiteral("restoreTime"),
                        qlonglong(DeviceSettingIni::Instance()->getLastrestoretime()));
}

// Sets the system clock, then the hardware clock, from a text such as "2024-03-05 14:07:00"
// (24-hour, zero-padded).
void HttpSettingsHandler::handleSetDateTime(const HttpRequest& request, QReturn& reply)
{
    if (!require(request, "cmd", reply))
        return;
    const QString text = request.value(QStringLiteral("cmd")).toString();
    const QDateTime time = QDateTime::fromString(text, kDateTimeFormat);
    // Formatting the parsed time again must give the same text, so only the exact format passes on
    // to "date"; a day such as 2024-02-30 already fails to parse.
    if (!time.isValid() || time.toString(kDateTimeFormat) != text) {
        reply.returnValue = -1;
        reply.values.insert(QStringLiteral("Command Failed"), QVariant(request));
        return;
    }
    // The order matters: "hwclock -w" copies the system time into the hardware clock, so "date"
    // must have set it first.
    SystemCommand::execute(QStringLiteral("date"), {QStringLiteral("-s"), text});
    SystemCommand::execute(QStringLiteral("hwclock"), {QStringLiteral("-w")});
    accepted(reply, "指令接收成功");
}

// Reads the reference ranges, checks the shape of ranges a PC would send
// (nothing is stored), or restores the built-in ranges.
void HttpSettingsHandler::handleReference(const HttpRequest& request, QReturn& reply)
{
    reply.returnValue = -3;
    if (!require(request, "cmd", reply))
        return;
    // "cmd" is a string that itself holds JSON. Anything but an object becomes an empty map, so
    // the method is empty and the last branch answers.
    const QVariantMap command =
        Json::parse(request.value(QStringLiteral("cmd")).toString().toUtf8()).toMap();
    const QString method = command.value(QStringLiteral("Method")).toString();
    const QString kParam = QStringLiteral("Param1");
    const QString kError = QStringLiteral("errInfo");
    ReferenceRangeInterface* ranges = ReferenceRangeInterface::Instance();
    if (method == QLatin1String("Get")) {
        reply.returnValue = 1;
        reply.values.insert(QStringLiteral("Result"), 1);
        reply.values.insert(kParam, QString::fromUtf8(Json::serialize(ranges->userRanges())));
        reply.values.insert(kError, QString());
    } else if (method == QLatin1String("Set")) {
        // "Param1" is again JSON inside a string: sexes as keys, each with a map of ages. An empty
        // map has no key to object to and is answered with 1.
        const QVariantMap sexes = Json::parse(command.value(kParam).toString().toUtf8()).toMap();
        static const QStringList kSexes = {"male", "female", "other"};
        static const QStringList kAges = {"adult", "children"};
        reply.returnValue = 1;
        reply.values.insert(kParam, QString());
        reply.values.insert(kError, QString());
        // The first wrong key in key order ends the check. {"male":{"baby":{}}} passes the sex
        // test, then gives 0 and "agetype is wrong:baby". The values below the age keys are not
        // looked at.
        for (auto sex = sexes.begin(); sex != sexes.end(); ++sex) {
            if (!kSexes.contains(sex.key())) {
                reply.returnValue = 0;
                reply.values.insert(kError, QStringLiteral("sextype is wrong:%1").arg(sex.key()));
                return;
            }
            const QVariantMap ages = sex.value().toMap();
            for (auto age = ages.begin(); age != ages.end(); ++age) {
                if (!kAges.contains(age.key())) {
                    reply.returnValue = 0;
                    reply.values.insert(kError,
                                        QStringLiteral("agetype is wrong:%1").arg(age.key()));
                    return;
                }
            }
        }
    } else if (method == QLatin1String("Default")) {
        const bool written = ranges->DefaultRRFile();
        reply.returnValue = written ? 1 : -1;
        reply.values.insert(kParam, QString());
        reply.values.insert(kError, written ? QString() : QStringLiteral("file open fail"));
    } else {
        missing(request, reply);
    }
}

// Switches the run shortcuts; the reply does not depend on the flags named.
void HttpSettingsHandler::handleSetDebug(const HttpRequest& request, QReturn& reply)
{
    if (!require(request, "function", reply))
        return;
    accepted(reply, "指令接收成功");
    const QStringList flags = request.value(QStringLiteral("function"))
                                  .toString()
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Flags take effect from left to right, whatever their case or surrounding spaces:
    // "CLEAR,skipmix" ends with only the mix shortcut on, "skipmix,CLEAR" with both off. "CLEAR"
    // is the one flag that switches anything off, and an unknown flag does not stop those after
    // it.
    for (const QString& part : flags) {
        const QString flag = part.trimmed().toUpper();
        if (flag == QLatin1String("SKIPMIX")) {
            Diagnostics::setSkipMix(true);
        } else if (flag == QLatin1String("SKIPIQC")) {
            Diagnostics::setSkipIqc(true);
        } else if (flag == QLatin1String("CLEAR")) {
            Diagnostics::setSkipMix(false);
            Diagnostics::setSkipIqc(false);
        } else {
            qDebug().noquote() << "Unknown debug flag:" << part;
            continue;
        }
        qDebug().noquote() << "SetDebug " + flag;
    }
}

// The store saves all or nothing; a save that failed is reported.
void HttpSettingsHandler::handleSetCalibration(const HttpRequest& request, QReturn& reply)
{
    // Two failures are told apart: a "cmd" that gives no JSON object is answered as missing, a
    // store that could not save as refused.
    QVariantMap entries;
    if (!jsonObject(request, "cmd", entries))
        return missing(request, reply);
    if (!CalibrateInfo::Instance()->setCalibtrate(entries)) {
        refused(reply, kSaveFailed);
        return;
    }
    accepted(reply, "指令接收成功");
}
