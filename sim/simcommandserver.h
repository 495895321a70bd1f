#pragma once

#include "platform/systemprocess.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

class SimLinks;
class SimSocketServer;

// The command socket of a separately started simulator: a program's
// SimCommandBridge asks it for the answers of the network commands and
// starts, reads and stops the programs the links play (SimCommandBridge
// gives the messages).
class SimCommandServer
{
public:
    SimCommandServer(SimLinks* links, const QString& socketPath);
    ~SimCommandServer();

    bool listen();
    QByteArray handle(const QByteArray& request);

private:
    struct Played;
    struct Entry
    {
        std::shared_ptr<Played> channel;
        std::shared_ptr<SystemProcess::HostProgram> program;
    };
    QByteArray start(const QString& program, const QStringList& arguments);
    QByteArray read(const QByteArray& id);
    QByteArray stop(const QByteArray& id);

    SimLinks* m_links;
    std::unique_ptr<SimSocketServer> m_server;
    QMutex m_mutex;
    QHash<QByteArray, Entry> m_played;
    int m_nextId = 1;
};
