#include "simulator.h"

#include "simmainboard.h"
#include "simsocketserver.h"

#include "platform/systempaths.h"

#include <QDir>

Simulator::Simulator(const QString& root) : m_root(QDir(root).absolutePath()) {}

Simulator::~Simulator()
{
    stop();
}

bool Simulator::start()
{
    SystemPaths::setRoot(m_root);
    SystemPaths::prepareHostTree();
    // The devices register their servers here as they are simulated.
    bool ok = true;
    m_mainBoard = std::make_unique<SimMainBoard>();
    ok = m_mainBoard->start() && ok;
    for (auto& server : m_servers)
        ok = server->listen() && ok;
    return ok;
}

void Simulator::stop()
{
    for (auto& server : m_servers)
        server->stop();
    if (m_mainBoard)
        m_mainBoard->stop();
}
