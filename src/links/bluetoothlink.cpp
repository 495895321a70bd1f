/*
 * Hands each LinkInterface call to the QBluetooth adapter and passes the adapter's signals on to
 * the link's listeners, keeping nothing but the pointer; a send that falls short becomes error().
 */
#include "bluetoothlink.h"

#include "links/qbluetooth.h"

BluetoothLink::BluetoothLink(QBluetooth* adapter) : LinkInterface(adapter), m_adapter(adapter)
{
    connect(adapter, &QBluetooth::recv, this, &LinkInterface::received);
    connect(adapter, &QBluetooth::connected, this, &LinkInterface::connected);
    connect(adapter, &QBluetooth::disconnected, this, &LinkInterface::disconnected);
}

bool BluetoothLink::open()
{
    return m_adapter->open();
}

void BluetoothLink::close()
{
    m_adapter->close();
}

bool BluetoothLink::isOpen() const
{
    return m_adapter->isOpen();
}

bool BluetoothLink::readyToSend() const
{
    return m_adapter->clientConnected();
}

void BluetoothLink::writeBytes(const QByteArray& bytes)
{
    if (m_adapter->send(bytes) != bytes.size())
        emit error(QStringLiteral("bluetooth: %1 bytes not written").arg(bytes.size()));
}

void BluetoothLink::writeMessage(const QByteArray& block, Purpose purpose)
{
    // A short write ends here, so resultWritten() names only a block the adapter took whole, and
    // no refusal can ask for a partly sent one.
    if (m_adapter->send(block) != block.size()) {
        emit error(QStringLiteral("bluetooth: %1 bytes not written").arg(block.size()));
        return;
    }
    if (purpose == Purpose::Result)
        emit resultWritten(block);
}
