#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// Status of a test started through the HTTP control server. Its texts are
// empty from start-up until the first remote start resets it (afterReset()),
// so a factory PC can tell a fresh start from a reset.
struct HttpProjectStatus
{
    QString errCode;
    QString msg;
    qint32 countdown = 0;
    QString status; // "IDLE", "ING", "DONE", "ERR"; empty before the first reset
    QVariantMap summary;
    qint32 analyzetype = 0; // 0 sample test, 1 QC test (set by the run screen)
    qint64 errtype = 0;     // disc-check fault bits of the run

    static HttpProjectStatus afterReset()
    {
        HttpProjectStatus state;
        state.errCode = QStringLiteral("0000");
        state.msg = QStringLiteral("初始状态");
        state.status = QStringLiteral("IDLE");
        return state;
    }
};

// The one status the run screens write and the HTTP control server reads on
// its own thread: every access takes the lock, so the server never answers
// with a half-written status.
class HttpRunStatus
{
public:
    HttpRunStatus() = delete;

    static HttpProjectStatus get();
    static void set(const HttpProjectStatus& status);
    // Changes the status in place under the lock, for a change that depends
    // on the status before it.
    static void update(const std::function<void(HttpProjectStatus&)>& change);

    // Back to the start-up status (empty texts).
    static void resetInstanceForTest();
};
