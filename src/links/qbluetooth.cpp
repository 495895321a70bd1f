#include "qbluetooth.h"

#include "common/processinstance.h"
#include "links/qbluetooththread.h"
#include "platform/bluetoothserver.h"
#include "platform/systemcommand.h"

namespace {

ProcessInstance<QBluetooth> s_instance{&QBluetooth::resetInstanceForTest};

std::function<std::unique_ptr<BluetoothServer>()>& serverFactory()
{
    static std::function<std::unique_ptr<BluetoothServer>()> factory;
    return factory;
}

} // namespace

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

QBluetooth::~QBluetooth()
{
    if (!thread)
        return;
    thread->stop();
    thread->wait();
    delete thread.data();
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
    thread = new QBluetoothThread(factory ? factory() : BluetoothServer::create());
    connect(thread, &QBluetoothThread::message, this, &QBluetooth::message);
    connect(thread, &QBluetoothThread::recv, this, &QBluetooth::recv);
    connect(thread, &QBluetoothThread::recv, this, &QBluetooth::received);
    connect(thread, &QBluetoothThread::connected, this, &QBluetooth::connected);
    connect(thread, &QBluetoothThread::disconnected, this, &QBluetooth::disconnected);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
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
    if (thread) {
        thread->stop();
        thread->wait();
        thread = nullptr;
    }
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

void QBluetooth::writeBytes(const QByteArray& bytes)
{
    if (send(bytes) != bytes.size())
        emit error(QStringLiteral("bluetooth: %1 bytes not written").arg(bytes.size()));
}

int QBluetooth::send(const QByteArray& data)
{
    return thread ? thread->send(data) : 0;
}
