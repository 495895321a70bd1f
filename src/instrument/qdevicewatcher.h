#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>

class QDeviceWatcherPrivate;
class QSocketNotifier;
class UeventSocket;

// Watches the kernel's device events and opens or closes the link of each
// USB peripheral it recognises when it is plugged in or pulled out; for the
// QR camera it tells the home screen instead. Runs on the GUI thread.
class QDeviceWatcher : public QObject
{
    Q_OBJECT

public:
    explicit QDeviceWatcher(QObject* parent = nullptr);
    ~QDeviceWatcher() override;

    // The process's watcher, started by the first call; every home screen
    // of the process listens to this one.
    static QDeviceWatcher* Instance();
    // Stops and deletes it; the next Instance() starts a new one.
    static void resetInstanceForTest();

    bool start();
    bool stop();
    bool isRunning() const { return m_running; }
    void appendEventReceiver(QObject* receiver);

signals:
    void Signals_Added_QRmachine();
    void Signals_Removed_QRmachine();

private:
    bool m_running = false;
    QDeviceWatcherPrivate* d;
};

class QDeviceWatcherPrivate : public QObject
{
    Q_OBJECT

public:
    explicit QDeviceWatcherPrivate(QDeviceWatcher* watcher);
    ~QDeviceWatcherPrivate() override;

    bool init();
    bool start();
    bool stop();
    void parseLine(const QByteArray& line);
    void emit_Signals_Added_QRmachine();
    void emit_Signals_Removed_QRmachine();

    // The identity of the last USB interface the kernel announced
    // ("V1EABP1306"), shared by the whole process, and the USB device it
    // belongs to ("/devices/.../usb1/1-2"; empty when not known).
    static QString deviceVIDPID;
    static QByteArray identityDevice;

    QList<QObject*> eventReceivers;

public slots:
    void parseDeviceInfo();
    void Slots_Added_Pl2303();

private:
    QDeviceWatcher* watcher;
    // The device path of the message being read.
    QByteArray messagePath;
    QBuffer buffer;
    QSocketNotifier* notifier = nullptr;
    std::unique_ptr<UeventSocket> socket;
};
