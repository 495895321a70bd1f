#pragma once

#include "../cloud/brokerfixture.h"
#include "../instrument/fpgafixture.h"

#include "cloud/qmqttinstanceeth.h"
#include "common/json.h"
#include "config/serviceaccount.h"
#include "factory/ui/netsetdialog.h"
#include "waituntil.h"
#include "widgets/messageprompt.h"

#include <QProcess>
#include <QSettings>
#include <QVariantMap>

#include <memory>

// The engineering PC in Python (tests/factory/engpc.py) on the test's
// broker. One Python process serves the whole test program; each
// EngineeringPc is a fresh client of it. Its messages arrive while the
// test's event loop runs.
class EngineeringPc
{
public:
    struct Reply
    {
        QByteArray raw;
        QByteArray record; // empty when the payload is not a framed reply
        bool framed = false;
        QString id;
        QStringList extra;
    };

    explicit EngineeringPc(quint16 port)
    {
        Process& p = process();
        p.current = this;
        p.ready = false;
        p.failure.clear();
        p.order(QVariantMap{
            {"connect", port}, {"user", Broker::kUser}, {"password", Broker::kPassword}});
        m_ready =
            QTest::qWaitFor([&p] { return p.ready || !p.failure.isEmpty(); }, 20000) && p.ready;
    }
    ~EngineeringPc()
    {
        Process& p = process();
        p.closed = false;
        p.order(QVariantMap{{"disconnect", true}});
        if (!QTest::qWaitFor([&p] { return p.closed; }, 5000))
            qWarning() << "engineering PC did not close";
        p.current = nullptr;
    }

    bool isReady() const { return m_ready; }
    void send(const QString& topic, const QByteArray& payload)
    {
        process().order(
            QVariantMap{{"topic", topic}, {"raw", QString::fromLatin1(payload.toBase64())}});
    }
    QList<Reply> replies() const { return m_replies; }
    // The records of the framed replies, in arrival order.
    QList<QByteArray> records() const
    {
        QList<QByteArray> out;
        for (const Reply& r : m_replies)
            if (r.framed)
                out << r.record;
        return out;
    }
    QList<QByteArray> tagged(int tag) const
    {
        QList<QByteArray> out;
        for (const QByteArray& r : records())
            if (!r.isEmpty() && static_cast<unsigned char>(r.at(0)) == tag)
                out << r;
        return out;
    }
    void clear() { m_replies.clear(); }

private:
    struct Process
    {
        Process()
        {
            QObject::connect(&qprocess, &QProcess::readyReadStandardOutput, [this] { read(); });
            qprocess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            qprocess.start(QStringLiteral("/usr/bin/python3"),
                           {QStringLiteral(ANALYZER_SOURCE_DIR "/tests/factory/engpc.py")});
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
                    current->m_replies << toReply(Json::parse(line.mid(4)).toMap());
                else if (line.startsWith("FAIL"))
                    failure = line;
            }
        }
        static Reply toReply(const QVariantMap& m)
        {
            Reply r;
            r.raw = QByteArray::fromBase64(m.value("raw").toString().toLatin1());
            r.framed = m.value("record").isValid() && !m.value("record").isNull();
            r.record = QByteArray::fromBase64(m.value("record").toString().toLatin1());
            r.id = m.value("id").toString();
            for (const QVariant& text : m.value("extra").toList())
                r.extra << text.toString();
            return r;
        }

        QProcess qprocess;
        QByteArray buffer;
        EngineeringPc* current = nullptr;
        bool ready = false;
        bool closed = false;
        QByteArray failure;
    };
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

    QList<Reply> m_replies;
    bool m_ready = false;
};

// The factory engineering screen connected to an engineering PC: the
// simulated main board and FPGA, a broker of the test's own and the PC in
// Python. Message boxes are answered "yes" and noted.
struct EngineeringBench
{
    EngineeringBench()
    {
        Broker::becomeServiceAccount(root().app("Setting.ini"));
        {
            QSettings settings(root().app("Setting.ini"), QSettings::IniFormat);
            settings.setValue("factory/pcaddress", "127.0.0.1");
        }
        MessagePrompt::setHandler([this](const QString& text, int) {
            prompts << text;
            return 1;
        });
        broker = std::make_unique<Broker>(root().path());
        started = broker->start();
        QMqttInstanceeth::setBrokerPortForTest(broker->port());
        pc = std::make_unique<EngineeringPc>(broker->port());
    }
    ~EngineeringBench()
    {
        if (screen)
            for (QThread* worker : screen->workers())
                worker->wait();
        screen.reset();
        QMqttInstanceeth::resetInstanceForTest();
        MessagePrompt::setHandler(nullptr);
        pc.reset();
        broker.reset();
    }

    TestRoot& root() { return hardware.main.root; }

    // Opens the screen and connects it; true once the PC has the connect message.
    bool open()
    {
        screen = std::make_unique<netsetDialog>();
        return TestWait::until([this] { return !screen->isReadingEth0(); }) && connect();
    }
    bool connect()
    {
        const int before = pc->tagged(0x4F).size();
        if (!screen->startConnect(3)) {
            qWarning() << "the screen did not connect";
            return false;
        }
        if (!QTest::qWaitFor([&] { return pc->tagged(0x4F).size() > before; }, 10000)) {
            qWarning() << "no connect message; replies:" << pc->replies().size();
            return false;
        }
        topic = QMqttInstanceeth::Instance()->clientId();
        return true;
    }
    // Sends a command and waits until `replies` further records came.
    QList<QByteArray> command(const QByteArray& payload, int replies = 1, int timeoutMs = 15000)
    {
        const int before = pc->records().size();
        pc->send(topic, payload);
        if (!QTest::qWaitFor([&] { return pc->records().size() >= before + replies; }, timeoutMs))
            qWarning() << "fewer replies than awaited to" << payload.toHex();
        return pc->records().mid(before);
    }
    // Sends a command and waits for its answer tagged `tag`, which it
    // returns (empty when none came): records of other senders pass by.
    QByteArray answer(const QByteArray& payload, int tag, int timeoutMs = 15000)
    {
        const int before = pc->tagged(tag).size();
        pc->send(topic, payload);
        if (!QTest::qWaitFor([&] { return pc->tagged(tag).size() > before; }, timeoutMs))
            qWarning() << "no answer to" << payload.toHex();
        return pc->tagged(tag).value(before);
    }
    // Sends a command expected to answer nothing, then a stop command: the
    // records that came before the stop's [0x40] are what the first sent.
    QList<QByteArray> silent(const QByteArray& payload)
    {
        const int before = pc->records().size();
        const int stops = pc->tagged(0x40).size();
        pc->send(topic, payload);
        pc->send(topic, QByteArray::fromHex("39"));
        if (!QTest::qWaitFor([&] { return pc->tagged(0x40).size() > stops; }, 15000))
            qWarning() << "no answer to the stop after" << payload.toHex();
        const QList<QByteArray> after = pc->records().mid(before);
        const int marker = after.indexOf(QByteArray::fromHex("40"));
        return marker < 0 ? after : after.mid(0, marker);
    }

    FpgaBench hardware;
    std::unique_ptr<Broker> broker;
    std::unique_ptr<EngineeringPc> pc;
    std::unique_ptr<netsetDialog> screen;
    QString topic;
    QStringList prompts;
    bool started = false;
};
