#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class SimControl;
class SimDisc;
class SimFpga;
class SimGpio;
class SimLinks;
class SimMainBoard;
class SimPeripherals;
class SimSocketServer;
class SimTouchPanel;

// The instrument simulator. One object brings up every simulated device of
// a host-mode root (sockets under <root>/sim, device nodes under <root>/sys/dev)
// and the control socket through which it is driven (<root>/sim/control.sock,
// see SimControl); the analyzer-sim process runs one, and tests run one
// in-process. A disc is in the light path while it lies in the drawer and
// the drawer is in.
class Simulator
{
public:
    explicit Simulator(const QString& root);
    ~Simulator();

    bool start();
    void stop();
    QString root() const { return m_root; }
    SimMainBoard* mainBoard() const { return m_mainBoard.get(); }
    SimPeripherals* peripherals() const { return m_peripherals.get(); }
    SimDisc* disc() const { return m_disc.get(); }
    SimFpga* fpga() const { return m_fpga.get(); }
    SimGpio* gpio() const { return m_gpio.get(); }
    SimControl* control() const { return m_control.get(); }
    SimTouchPanel* touchPanel() const { return m_touchPanel.get(); }
    // Wi-Fi, the DHCP client and the modem for a program in another
    // process (analyzer-sim): the supplicant's control socket and the
    // command socket. A test that plays them in its own process (SimLinks)
    // does not start them here.
    bool startLinks();
    SimLinks* links() const { return m_publishedLinks.load(std::memory_order_acquire); }

private:
    QString m_root;
    std::vector<std::unique_ptr<SimSocketServer>> m_servers;
    std::unique_ptr<SimMainBoard> m_mainBoard;
    std::unique_ptr<SimPeripherals> m_peripherals;
    std::unique_ptr<SimDisc> m_disc;
    std::unique_ptr<SimFpga> m_fpga;
    std::unique_ptr<SimGpio> m_gpio;
    std::unique_ptr<SimControl> m_control;
    std::unique_ptr<SimTouchPanel> m_touchPanel;
    std::unique_ptr<SimLinks> m_links;
    // The control socket's thread answers before the links are started: it
    // reaches them through this, once they are whole.
    std::atomic<SimLinks*> m_publishedLinks{nullptr};
};
