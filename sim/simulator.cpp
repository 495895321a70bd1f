/*
 * Builds the simulated devices under one root, connects them and takes them down again. The main
 * board feeds the others through callbacks: its speed goes to the FPGA and its drawer state to the
 * disc. Links are a separate step that needs start() to have run, since they use the USB bus of
 * the peripherals.
 */
#include "simulator.h"

#include "simcontrol.h"
#include "simdisc.h"
#include "simfpga.h"
#include "simgpio.h"
#include "simlinks.h"
#include "simmainboard.h"
#include "simperipherals.h"
#include "simsocketserver.h"
#include "simtouchpanel.h"

#include "platform/systempaths.h"

#include <QDir>

Simulator::Simulator(const QString& root) : m_root(QDir(root).absolutePath()) {}

Simulator::~Simulator()
{
    stop();
}

bool Simulator::start()
{
    // Comes before any device is made, because socket paths are resolved through SystemPaths.
    SystemPaths::setRoot(m_root);
    SystemPaths::prepareHostTree();
    bool ok = true;
    m_mainBoard = std::make_unique<SimMainBoard>();
    // The call stands before "&& ok" so that one failure does not keep the later devices from
    // starting.
    ok = m_mainBoard->start() && ok;
    m_disc = std::make_unique<SimDisc>();
    m_fpga = std::make_unique<SimFpga>(m_disc.get());
    // The callbacks keep this bare pointer; the board is declared before the FPGA and the disc, so
    // it is destroyed after them.
    SimMainBoard* board = m_mainBoard.get();
    m_fpga->setSpeedSource([board] { return board->speed(); });
    m_disc->setDrawerSource([board] { return board->drawerIn(); });
    m_gpio = std::make_unique<SimGpio>(m_fpga.get());
    ok = m_fpga->start() && ok;
    ok = m_gpio->start() && ok;
    m_touchPanel = std::make_unique<SimTouchPanel>();
    ok = m_touchPanel->start() && ok;
    m_peripherals = std::make_unique<SimPeripherals>();
    ok = m_peripherals->start() && ok;
    m_control = std::make_unique<SimControl>(this);
    m_servers.push_back(std::make_unique<SimSocketServer>(
        SystemPaths::simFile(QStringLiteral("control.sock")),
        [this](const QByteArray& request) { return m_control->handle(request); }));
    for (auto& server : m_servers)
        ok = server->listen() && ok;
    return ok;
}

bool Simulator::startLinks()
{
    m_links = std::make_unique<SimLinks>(m_root, m_peripherals->usb());
    const bool serving = m_links->serve();
    m_publishedLinks.store(m_links.get(), std::memory_order_release);
    return serving;
}

void Simulator::stop()
{
    // The control socket goes first: its requests reach every device.
    for (auto& server : m_servers)
        server->stop();
    // Cleared before the links are destroyed, so links() gives null rather than a dangling
    // pointer.
    m_publishedLinks.store(nullptr, std::memory_order_release);
    m_links.reset();
    if (m_peripherals)
        m_peripherals->stop();
    if (m_touchPanel)
        m_touchPanel->stop();
    if (m_gpio)
        m_gpio->stop();
    if (m_fpga)
        m_fpga->stop();
    if (m_mainBoard)
        m_mainBoard->stop();
}
