#pragma once

#include <QString>

#include <memory>

// The listening side of the Bluetooth link: an RFCOMM stream socket on
// channel 1 of any adapter. The sockets it hands out are plain stream
// sockets; the link polls, reads, writes and closes them itself.
//
// Device mode uses BlueZ (AF_BLUETOOTH, RFCOMM). Host mode listens on a Unix
// stream socket in the simulator's folder (<root>/sim/bluetooth.sock), on
// which the simulator's Bluetooth client, a test's peer or a person's script
// connects; each client gets a Bluetooth address of its own from its process
// id.
class BluetoothServer
{
public:
    static constexpr int kChannel = 1;
    static constexpr int kBacklog = 1;

    virtual ~BluetoothServer() = default;

    // The listening socket, not yet bound; -1 when it cannot be created.
    virtual int createSocket() = 0;
    virtual bool bind(int fd) = 0;
    bool listen(int fd);
    // The next client's socket (-1 on failure) and its address as six
    // colon-separated hexadecimal bytes.
    virtual int accept(int fd, QString* address) = 0;

    // The backend of the mode the program runs in.
    static std::unique_ptr<BluetoothServer> create();
    // The BlueZ backend whatever the mode (tests of a machine without adapter).
    static std::unique_ptr<BluetoothServer> createRfcomm();
    // Host mode's listening socket.
    static QString simulatorSocket();
};
