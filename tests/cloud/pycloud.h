#pragma once

#include "brokerfixture.h"

#include "common/json.h"

#include "waituntil.h"

#include <QPointer>
#include <QProcess>
#include <QVariantMap>

// The cloud service in Python (tests/cloud/fakecloud.py) on the test's
// broker: it decodes the device's messages with its own reader of the data
// stream format and publishes what the test asks for. One Python process
// serves the whole test program; each PyCloud is a fresh client of it. Its
// messages arrive while the test's event loop runs.
class PyCloud
{
public:
    // `acknowledge`: the cloud acknowledges results, failed runs, patient
    // edits and machine errors by their records, as the service does.
    explicit PyCloud(quint16 port, bool acknowledge = false)
    {
        Process& p = process();
        p.current = this;
        p.ready = false;
        p.failure.clear();
        p.order(QVariantMap{{"connect", port},
                            {"user", Broker::kUser},
                            {"password", Broker::kPassword},
                            {"ack", acknowledge}});
        m_ready = TestWait::until([&p] { return p.ready || !p.failure.isEmpty(); }) && p.ready;
    }
    ~PyCloud()
    {
        Process& p = process();
        p.closed = false;
        p.order(QVariantMap{{"disconnect", true}});
        if (!TestWait::until([&p] { return p.closed; }))
            qWarning() << "fake cloud did not close";
        p.current = nullptr;
    }

    bool isReady() const { return m_ready; }

    // The messages received so far, decoded by the cloud: "name", "id",
    // "fields", "raw" (Base64 of the payload), "size", "error".
    QList<QVariantMap> messages() const { return m_messages; }
    QStringList names() const
    {
        QStringList out;
        for (const QVariantMap& m : m_messages)
            out << m.value("name").toString();
        return out;
    }
    QList<QVariantMap> named(const QString& name) const
    {
        QList<QVariantMap> out;
        for (const QVariantMap& m : m_messages)
            if (m.value("name") == name)
                out << m;
        return out;
    }
    // The fields of the first (or the last) message of that name.
    QVariantList fields(const QString& name, bool last = false) const
    {
        const QList<QVariantMap> found = named(name);
        if (found.isEmpty())
            return {};
        return (last ? found.last() : found.first()).value("fields").toList();
    }
    static QByteArray raw(const QVariantMap& message)
    {
        return QByteArray::fromBase64(message.value("raw").toString().toLatin1());
    }
    // The bytes of a byte-array field (up to 64 KiB).
    static QByteArray bytesOf(const QVariant& field)
    {
        return QByteArray::fromBase64(field.toMap().value("b64").toString().toLatin1());
    }

    // Publishes a device command: the name, then the fields as the cloud
    // writes them (QString, qint32, qint64, QByteArray).
    template <typename... Fields>
    void command(const QString& topic, const QString& name, const Fields&... fields)
    {
        QVariantList list;
        if constexpr (sizeof...(fields) > 0)
            (list << ... << field(fields));
        process().order(QVariantMap{{"topic", topic}, {"name", name}, {"fields", list}});
    }
    void send(const QString& topic, const QByteArray& payload)
    {
        process().order(
            QVariantMap{{"topic", topic}, {"raw", QString::fromLatin1(payload.toBase64())}});
    }

private:
    struct Process
    {
        Process()
        {
            QObject::connect(&qprocess, &QProcess::readyReadStandardOutput, [this] { read(); });
            qprocess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            qprocess.start(QStringLiteral("/usr/bin/python3"),
                           {QStringLiteral(ANALYZER_SOURCE_DIR "/tests/cloud/fakecloud.py")});
        }
        ~Process()
        {
            qprocess.closeWriteChannel();
            if (!qprocess.waitForFinished(3000)) {
                qprocess.kill();
                qprocess.waitForFinished(3000);
            }
        }
        void order(const QVariantMap& what)
        {
            qprocess.write(Json::serialize(what) + '\n');
            qprocess.waitForBytesWritten(3000);
        }
        void read()
        {
            buffer += qprocess.readAllStandardOutput();
            int end;
            while ((end = buffer.indexOf('\n')) >= 0) {
                const QByteArray line = buffer.left(end);
                buffer.remove(0, end + 1);
                if (line == "ready")
                    ready = true;
                else if (line == "closed")
                    closed = true;
                else if (line.startsWith("msg ") && current)
                    current->m_messages << Json::parse(line.mid(4)).toMap();
                else if (line.startsWith("FAIL"))
                    failure = line;
                if (!line.startsWith("msg "))
                    qDebug() << "fake cloud:" << line;
            }
        }

        QProcess qprocess;
        QByteArray buffer;
        PyCloud* current = nullptr;
        bool ready = false;
        bool closed = false;
        QByteArray failure;
    };
    // Made on first use, ended as the application goes.
    static Process& process()
    {
        static Process* p = nullptr;
        if (!p) {
            p = new Process;
            qAddPostRoutine([] {
                delete p;
                p = nullptr;
            });
        }
        return *p;
    }

    static QVariant field(const QString& text)
    {
        return text.isNull() ? QVariantList{"null"} : QVariantList{"s", text};
    }
    static QVariant field(qint32 n) { return QVariantList{"i32", n}; }
    static QVariant field(qint64 n) { return QVariantList{"i64", n}; }
    static QVariant field(const QByteArray& bytes)
    {
        return QVariantList{"b", QString::fromLatin1(bytes.toBase64())};
    }

    QList<QVariantMap> m_messages;
    bool m_ready = false;
};
