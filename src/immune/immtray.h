#pragma once

#include <QObject>
#include <QString>

// The immunoassay module as the immune screens drive it: the card tray,
// the volume, and the identity its results carry. The module answers on
// its link's thread; the answers come to this object's thread as its
// signals. A move or question sent while the link is closed is not sent,
// and the call says so (false).
class ImmTray : public QObject
{
    Q_OBJECT

public:
    explicit ImmTray(QObject* parent = nullptr);

    static bool linkOpen();
    static bool moveOut();
    static bool moveIn();
    static bool askState();
    static bool setVolume();
    // The tray state the module answered last.
    static bool isOut();
    static bool isIn();

    static QString machineId();
    static QString hardwareVersion();

signals:
    void movedOut();
    void movedIn();
    void volumeSet();
    // The module gave no answer after its resends.
    void noAnswer();
};
