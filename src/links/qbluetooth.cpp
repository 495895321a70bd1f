/*
 * Switches the adapter on and off by script and runs a server thread between open() and close(),
 * passing its signals on as its own. The thread pointer is shared: open() sets it, takeThread() or
 * the thread's own end clears it and send() writes through it, each under m_threadLock. The closed
 * flag decides whether open() and close() have work to do, and m_client follows the thread's
 * client changes.
 */
#include "qbluetooth.h"

#include "common/processinstance.h"
#include "links/bluetoothlink.h"
#include "links/qbluetooththread.h"
#include "platform/bluetoothserver.h"
#include "platform/systemcommand.h"

#include <utility>

namespace {

ProcessInstance<QBluetooth> s_instance{&QBluetooth::resetInstanceForTest};

std::function<std::unique_ptr<BluetoothServer>()>& serverFactory()
{
    static std::function<std::unique_ptr<BluetoothServer>()> factory;
    return factory;
}

} // namespace

QBluetooth::QBluetooth() : m_link(new BluetoothLink(this)) {}

QBluetooth* QBluetooth::getInstance()
{
    return s_instance.get([] { return new QBluetooth; });
}

void QBluetooth::resetInstanceForTest()
{
    delete s_instance.take();
}

void QBluetooth::setServerFactoryForTest(std::function<std::unique_ptr<BluetoothServer>()> factory)
{
    serverFactory() = std::move(factory);
}

// Waits outside the lock: the finished handler takes m_threadLock on the ending thread, so waiting
// with it held would deadlock.
QBluetooth::~QBluetooth()
{
    QBluetoothThread* ended = takeThread();
    if (!ended)
        return;
    ended->stop();
    ended->wait();
    // Deleted at once, since deleteLater() would need another turn of the event loop; the
    // destructor also drops events still pending for the thread object.
    delete ended;
}

QBluetoothThread* QBluetooth::takeThread()
{
    QMutexLocker lock(&m_threadLock);
    return std::exchange(thread, nullptr);
}

void QBluetooth::runScript(const char* script)
{
    SystemCommand::execute(QStringLiteral("sh"), {QString::fromLatin1(script)});
}

bool QBluetooth::open()
{
    if (!closed) {
        emit message(QStringLiteral("bluetooth already opened"));
        return true;
    }
    closed = false;
    emit message(QStringLiteral("bluetooth opening..."));
    runScript(kOpenScript);
    const auto& factory = serverFactory();
    auto* server = new QBluetoothThread(factory ? factory() : BluetoothServer::create());
    // These four are emitted on the server thread and arrive queued, through this object's event
    // loop.
    connect(server, &QBluetoothThread::message, this, &QBluetooth::message);
    connect(server, &QBluetoothThread::recv, this, &QBluetooth::recv);
    connect(server, &QBluetoothThread::connected, this, &QBluetooth::connected);
    connect(server, &QBluetoothThread::disconnected, this, &QBluetooth::disconnected);
    // Set on the server's thread, so a send decided right after a client
    // came or went sees it.
    connect(
        server, &QBluetoothThread::connected, this, [this] { m_client = true; },
        Qt::DirectConnection);
    connect(
        server, &QBluetoothThread::disconnected, this, [this] { m_client = false; },
        Qt::DirectConnection);
    // Forgotten before it is deleted, on the thread that ends, so a send()
    // never reaches a deleted thread.
    connect(
        server, &QThread::finished, this,
        [this, server] {
            QMutexLocker lock(&m_threadLock);
            if (thread == server)
                thread = nullptr;
            // A thread stopped while serving closes its client without emitting disconnected(), so
            // the flag is cleared here too.
            m_client = false;
        },
        Qt::DirectConnection);
    connect(server, &QThread::finished, server, &QObject::deleteLater);
    {
        // Stored before start(): a thread that ended at once would otherwise be forgotten first
        // and stored afterwards, leaving a pointer to a deleted object.
        QMutexLocker lock(&m_threadLock);
        thread = server;
    }
    server->start(QThread::InheritPriority);
    emit message(QStringLiteral("bluetooth opened success"));
    return true;
}

void QBluetooth::close()
{
    if (closed) {
        emit message(QStringLiteral("bluetooth already closed"));
        return;
    }
    closed = true;
    emit message(QStringLiteral("bluetooth closing..."));
    // No delete here: the finished connection made in open() frees the thread object later.
    if (QBluetoothThread* ended = takeThread()) {
        ended->stop();
        ended->wait();
    }
    // After the wait the thread has closed its sockets, so none of them is in use when the script
    // runs.
    runScript(kCloseScript);
    emit message(QStringLiteral("bluetooth closed success"));
}

void QBluetooth::setName(const QString& name)
{
    const QString adapterName = QString::fromLatin1(name.toLatin1().left(kMaxNameLength));
    const QStringList arguments{QStringLiteral("hci0"), QStringLiteral("name"), adapterName};
    SystemCommand::execute(QStringLiteral("hciconfig"), arguments);
    emit message(QStringLiteral("hciconfig ") + arguments.join(QLatin1Char(' ')));
}

bool QBluetooth::isOpen() const
{
    return !closed;
}

bool QBluetooth::clientConnected() const
{
    return m_client;
}

int QBluetooth::send(const QByteArray& data)
{
    // Held for the whole write, so the thread cannot be forgotten and deleted under it; close()
    // waits here for a slow send.
    QMutexLocker lock(&m_threadLock);
    return thread ? thread->send(data) : 0;
}
