#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <vector>

class QObject;

// One control request as the PC sent it: the JSON object of its body.
using HttpRequest = QMap<QString, QVariant>;

// The outcome of one control command: "ReturnValue" and the reply's further
// top-level keys.
struct QReturn
{
    int returnValue = 0;
    QVariantMap values;
};

// The commands of the control server by their "RequestName": each group's
// handler object enters its own commands once, and a request runs the one
// its name matches exactly.
class HttpCommandTable
{
public:
    using Handler = std::function<void(const HttpRequest&, QReturn&)>;

    template <class Group>
    void add(const char* name, Group* group, void (Group::*method)(const HttpRequest&, QReturn&))
    {
        m_commands.push_back({name, [group, method](const HttpRequest& request, QReturn& reply) {
                                  (group->*method)(request, reply);
                              }});
    }
    // False when no command has that name.
    bool run(const QString& name, const HttpRequest& request, QReturn& reply) const;

private:
    struct Command
    {
        const char* name;
        Handler handler;
    };
    std::vector<Command> m_commands;
};

// The reply shapes every handler shares.
namespace HttpReply {

inline const QString kMsg = QStringLiteral("msg");
inline const QString kStatus = QStringLiteral("status");

// Replies -3 with the request when `key` is missing; true when present.
bool require(const HttpRequest& request, const char* key, QReturn& reply);
void missing(const HttpRequest& request, QReturn& reply);
void accepted(QReturn& reply, const char* message);
void refused(QReturn& reply, const QString& message);
// The JSON object written as text under `key`; false when the key is
// missing or its text is no JSON object.
bool jsonObject(const HttpRequest& request, const char* key, QVariantMap& object);
// The object under "param", or false (and the -3 reply) when it or one of
// `keys` is missing.
bool fileParam(const HttpRequest& request, const QStringList& keys, QReturn& reply,
               QVariantMap& param);

// Runs `work` in `context`'s thread once the reply has gone out; actions
// that end the connection wait this long.
void afterReply(QObject* context, std::function<void()> work);
// Restarts the system through the system-command layer.
void reboot();

} // namespace HttpReply
