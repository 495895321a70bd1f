/*
 * Dispatches a control request to the handler entered under its name and fills in the replies that
 * handlers have in common. ReturnValue becomes 1 for accepted, -1 for refused and -3 for a missing
 * parameter, with the details among the reply's values.
 */
#include "httpcommand.h"

#include "common/json.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"

#include <QTimer>

namespace {

constexpr int kAfterReplyMs = 500;

} // namespace

bool HttpCommandTable::run(const QString& name, const HttpRequest& request, QReturn& reply) const
{
    // The search goes in order of entry, so of two commands with the same name the first would
    // run.
    for (const Command& command : m_commands) {
        if (name == QLatin1String(command.name)) {
            command.handler(request, reply);
            return true;
        }
    }
    return false;
}

namespace HttpReply {

bool require(const HttpRequest& request, const char* key, QReturn& reply)
{
    if (request.contains(QLatin1String(key)))
        return true;
    missing(request, reply);
    return false;
}

void missing(const HttpRequest& request, QReturn& reply)
{
    reply.returnValue = -3;
    reply.values.insert(QStringLiteral("Missing Required Parameter"), QVariant(request));
}

void refused(QReturn& reply, const QString& message)
{
    reply.returnValue = -1;
    reply.values.insert(kMsg, message);
}

void accepted(QReturn& reply, const char* message)
{
    reply.returnValue = 1;
    reply.values.insert(kMsg, QString::fromUtf8(message));
}

// Does not touch the reply, and leaves object as it was on failure, so the caller has to report
// the error itself.
bool jsonObject(const HttpRequest& request, const char* key, QVariantMap& object)
{
    if (!request.contains(QLatin1String(key)))
        return false;
    bool ok = false;
    const QVariant parsed = Json::parse(request.value(QLatin1String(key)).toString().toUtf8(), &ok);
    if (!ok || parsed.typeId() != QMetaType::QVariantMap)
        return false;
    object = parsed.toMap();
    return true;
}

bool fileParam(const HttpRequest& request, const QStringList& keys, QReturn& reply,
               QVariantMap& param)
{
    if (!require(request, "param", reply))
        return false;
    // A param that is no object turns into an empty map, so the first listed key is then reported
    // missing; with no keys listed it passes.
    param = request.value(QStringLiteral("param")).toMap();
    for (const QString& key : keys) {
        if (!param.contains(key)) {
            reply.returnValue = -3;
            reply.values.insert(QStringLiteral("Missing Required Parameter"), QVariant(param));
            return false;
        }
    }
    return true;
}

void afterReply(QObject* context, std::function<void()> work)
{
    // Returns at once. The timer is tied to context, so work is dropped if context is destroyed
    // before it fires.
    QTimer::singleShot(Clock::scaled(kAfterReplyMs), context, std::move(work));
}

void reboot()
{
    SystemCommand::execute(QStringLiteral("reboot"));
}

} // namespace HttpReply
