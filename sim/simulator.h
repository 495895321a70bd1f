#pragma once

#include <QString>

#include <memory>
#include <vector>

class SimMainBoard;
class SimSocketServer;

// The instrument simulator. One object brings up every simulated device of
// a host-mode root (sockets under <root>/sim, device nodes under <root>/sys/dev);
// the analyzer-sim process runs one, and tests run one in-process.
class Simulator
{
public:
    explicit Simulator(const QString& root);
    ~Simulator();

    bool start();
    void stop();
    QString root() const { return m_root; }
    SimMainBoard* mainBoard() const { return m_mainBoard.get(); }

private:
    QString m_root;
    std::vector<std::unique_ptr<SimSocketServer>> m_servers;
    std::unique_ptr<SimMainBoard> m_mainBoard;
};
