#pragma once

#include "brokerfixture.h"

#include "common/json.h"

#include <QProcess>
#include <QVariantMap>

// The cloud service in Python (tests/cloud/fakecloud.py) on the test's
// broker: it decodes the device's messages with its own reader of the data
// stream format and publishes what the test asks for. Its messages arrive
// while the test's event loop runs.
class PyCloud
{
public:
    // `acknowledge`: the cloud acknowledges results, failed runs, patient
    // edits and machine errors by their records, as the service does.
    explicit PyCloud(quint16 port, bool acknowledge = false)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        QStringList args{QStringLiteral(ANALYZER_SOURCE_DIR "/tests/cloud/fakecloud.py"),
                         QString::number(port), Broker::kUser, Broker::kPassword};
        if (acknowledge)
            args << QStringLiteral("ack");
        m_process.start(QStringLiteral("/usr/bin/python3"), args);
        m_ready = QTest::qWaitFor(
                      [this] { return m_readyLine || m_process.state() == QProcess::NotRunning; },
                      20000) &&
                  m_readyLine;
    }
    ~PyCloud()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    bool isReady() const { return m_ready; }
    // What the cloud wrote on its error channel (a Python fault).
    QByteArray errors() { return m_process.readAllStandardError(); }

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
    void clear() { m_messages.clear(); }

    // Publishes a device command: the name, then the fields as the cloud
    // writes them (QString, qint32, qint64, QByteArray).
    template <typename... Fields>
    void command(const QString& topic, const QString& name, const Fields&... fields)
    {
        QVariantList list;
        if constexpr (sizeof...(fields) > 0)
            (list << ... << field(fields));
        order(QVariantMap{{"topic", topic}, {"name", name}, {"fields", list}});
    }
    void send(const QString& topic, const QByteArray& payload)
    {
        order(QVariantMap{{"topic", topic}, {"raw", QString::fromLatin1(payload.toBase64())}});
    }

private:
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

    void order(const QVariantMap& what)
    {
        m_process.write(Json::serialize(what) + '\n');
        m_process.waitForBytesWritten(3000);
    }

    void read()
    {
        m_buffer += m_process.readAllStandardOutput();
        int end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            if (line == "ready")
                m_readyLine = true;
            else if (line.startsWith("msg "))
                m_messages << Json::parse(line.mid(4)).toMap();
            else
                qWarning() << "fake cloud:" << line;
        }
    }

    QProcess m_process;
    QByteArray m_buffer;
    QList<QVariantMap> m_messages;
    bool m_readyLine = false;
    bool m_ready = false;
};
