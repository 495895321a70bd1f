/*
 * Redirects Qt's message output into one static list while an object lives, then gives it back to
 * the handler installed before. The list, the saved handler and the mutex are shared by all
 * instances, so keep only one capture alive at a time.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects the debug and warning lines written while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        clear();
        s_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(s_previous); }

    QStringList lines(QtMsgType type) const
    {
        QMutexLocker lock(&s_mutex);
        QStringList result;
        for (const auto& entry : s_lines) {
            if (entry.first == type)
                result << entry.second;
        }
        return result;
    }
    QStringList all() const
    {
        QMutexLocker lock(&s_mutex);
        QStringList result;
        for (const auto& entry : s_lines)
            result << entry.second;
        return result;
    }
    void clear()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Qt can call this from whichever thread logs, so appending takes the same mutex as the
        // readers.
        QMutexLocker lock(&s_mutex);
        s_lines.append({type, text});
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QList<QPair<QtMsgType, QString>> s_lines;
};
