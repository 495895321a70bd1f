#pragma once

#include <QObject>
#include <QString>

// The cellular (3G) manager. For now only what start-up and its end ask of
// it: the object it puts on a thread of its own, its set-up, dialling and
// hanging up; no modem is looked for yet, so none is ever recognised.
class Net3GConfigThread : public QObject
{
    Q_OBJECT

public:
    static Net3GConfigThread* Instance();

    // The dial-up peer of the recognised modem; empty when no supported
    // modem was found.
    QString dialPeer() const;

public slots:
    void Init();
    void ConnectTo3G();
    void DisconnectTo3G();

private:
    Net3GConfigThread() = default;
};
