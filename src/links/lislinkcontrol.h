#pragma once

#include <QObject>
#include <QString>

class SocketThread;

// What the LIS settings screen asks of the LIS link: whether it counts as
// connected, a connect or the operator's disconnect (queued to the link's
// own thread), and the link's news of its line, which arrives here on the
// thread of this object.
class LisLinkControl : public QObject
{
    Q_OBJECT

public:
    explicit LisLinkControl(QObject* parent = nullptr);

    bool isConnected() const;
    void connectLink();
    // The way (1 TCP, 2 HTTP) in force when the operator disconnected; the
    // link counts as disconnected at once.
    void disconnectLink(int way);

    // The interface queries the screen's wired set-up needs.
    static QString gateway(const QString& interfaceName);
    static QString netmask(const QString& interfaceName);
    static QString addressInUrl(const QString& url);

signals:
    void connected();
    void disconnected();

private:
    SocketThread* m_link;
};
