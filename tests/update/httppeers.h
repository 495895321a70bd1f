#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

#include <pwd.h>
#include <unistd.h>

// An nginx of the test's own on a free port of 127.0.0.1, serving the files
// under `folder`/www, with its configuration, logs and temporary folders in
// `folder` and no master process. Its access log has one line per request:
// "<path> <Range header>" ("-" without one).
class Nginx
{
public:
    explicit Nginx(const QString& folder) : m_folder(folder) {}
    ~Nginx() { stop(); }

    static QString program()
    {
        for (const char* path : {"/usr/sbin/nginx", "/usr/bin/nginx"})
            if (QFile::exists(QString::fromLatin1(path)))
                return QString::fromLatin1(path);
        return QString();
    }

    bool start()
    {
        if (program().isEmpty())
            return false;
        {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            m_port = probe.serverPort();
        }
        QDir dir(m_folder);
        if (!dir.mkpath("www") || !dir.mkpath("temp"))
            return false;
        // Started as root, nginx would hand its work to a user that cannot
        // enter the test's private folder.
        const passwd* me = getpwuid(getuid());
        const QString user =
            getuid() == 0 ? QStringLiteral("user %1;\n").arg(me ? me->pw_name : "root") : QString();
        const QString temp = dir.filePath("temp");
        const QString config =
            user +
            QStringLiteral("daemon off;\nmaster_process off;\nworker_processes 1;\n"
                           "pid %1/nginx.pid;\nerror_log %1/error.log;\n"
                           "events { worker_connections 64; }\n"
                           "http {\n"
                           "  log_format ranges '$uri $http_range';\n"
                           "  access_log %1/access.log ranges;\n"
                           "  default_type application/octet-stream;\n"
                           "  client_body_temp_path %2;\n  proxy_temp_path %2;\n"
                           "  fastcgi_temp_path %2;\n  uwsgi_temp_path %2;\n  scgi_temp_path %2;\n"
                           "  server {\n    listen 127.0.0.1:%3;\n    root %1/www;\n  }\n"
                           "}\n")
                .arg(m_folder, temp)
                .arg(m_port);
        QFile file(dir.filePath("nginx.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(config.toLocal8Bit()) < 0)
            return false;
        file.close();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->start(program(), {"-p", m_folder, "-e", dir.filePath("error.log"), "-c",
                                     dir.filePath("nginx.conf")});
        if (!m_process->waitForStarted(5000))
            return false;
        for (int i = 0; i < 250; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(100))
                return true;
            if (m_process->state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return false;
    }

    void stop()
    {
        if (!m_process)
            return;
        m_process->terminate();
        if (!m_process->waitForFinished(5000))
            m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // Where the file served at `path` ("/updatesoft/x.7z") lives.
    QString file(const QString& path) const { return m_folder + "/www" + path; }
    bool setFile(const QString& path, const QByteArray& contents) const
    {
        QDir().mkpath(QFileInfo(file(path)).absolutePath());
        QFile out(file(path));
        return out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size();
    }
    // The access log's lines since the last clearLog(). nginx writes a
    // request's line after its answer has gone, so a test that has just seen
    // the download end waits for the line.
    QStringList log() const
    {
        QFile in(QDir(m_folder).filePath("access.log"));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        in.seek(m_logStart);
        return QString::fromLatin1(in.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    void clearLog() { m_logStart = QFileInfo(QDir(m_folder).filePath("access.log")).size(); }
    // nginx's own words, for a failed start.
    QByteArray output() const
    {
        QFile in(QDir(m_folder).filePath("error.log"));
        return (m_process ? m_process->readAll() : QByteArray()) +
               (in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray());
    }

private:
    QString m_folder;
    quint16 m_port = 0;
    qint64 m_logStart = 0;
    std::unique_ptr<QProcess> m_process;
};

// The download server in Python that misbehaves (tests/update/faultserver.py),
// serving the files under `folder`; one fault at a time.
class FaultServer
{
public:
    explicit FaultServer(const QString& folder) : m_folder(folder)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        m_process.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ANALYZER_SOURCE_DIR "/tests/update/faultserver.py"), folder});
        (void)QTest::qWaitFor(
            [this] { return m_port || m_process.state() == QProcess::NotRunning; }, 20000);
    }
    ~FaultServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    bool isListening() const { return m_port != 0; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    bool setFile(const QString& path, const QByteArray& contents) const
    {
        const QString name = m_folder + path;
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile out(name);
        return out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size();
    }
    // "none", "status", "stall", "close", "whole", "nolength", "silent"
    // (see the script); true once the server took it.
    bool setFault(const QString& fault, int count = 0)
    {
        m_acks = 0;
        m_process.write(QStringLiteral("fault %1 %2\n").arg(fault).arg(count).toLatin1());
        return QTest::qWaitFor([this] { return m_acks > 0; }, 5000);
    }
    // "<path> <Range header>" per request.
    QStringList log() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    void read()
    {
        m_buffer += m_process.readAllStandardOutput();
        int end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromLatin1(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
            if (line.startsWith("ready port="))
                m_port = line.mid(11).toUShort();
            else if (line.startsWith("req "))
                m_log << line.mid(4);
            else if (line == "ok")
                ++m_acks;
        }
    }

    QString m_folder;
    QProcess m_process;
    QByteArray m_buffer;
    QStringList m_log;
    quint16 m_port = 0;
    int m_acks = 0;
};
