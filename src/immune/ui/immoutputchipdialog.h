#pragma once

#include "screens/drawerscreen.h"

#include <QTimer>

class ImmTray;

// The card tray of the immunoassay module: moves it out, waits until the
// module reports it out, sets the module's volume, asks for the card and,
// on the operator's button, moves it in and waits until it reports in.
// Accepted when the tray is in; a tray fault (0004) or a closed link (0402)
// confirmed by the operator rejects it. A module that stops answering
// (0401) leads to the power-off. The dialog deletes itself when closed.
class ImmOutputChipDialog : public DrawerScreen
{
    Q_OBJECT

public:
    explicit ImmOutputChipDialog(QWidget* parent);
    ~ImmOutputChipDialog() override;

    static const int POLL_MS = 500;
    // Polls of one move before the tray counts as stuck (12 s).
    static const int POLLS_PER_MOVE = 24;

private slots:
    void startTimer();
    void updatetime_ChamberOut();
    void updatetime_ChamberIn();
    void chamberout_ack();
    void chamberin_ack();
    void geterr();
    void getclose();
    void volume_ack();

private:
    // The tray fault box after the last poll of a move; true on "是".
    bool trayFault(const char* move);
    // Asks the module for the tray state; a closed link shows its fault.
    void askTrayState();

    ImmTray* m_tray = nullptr;
    QTimer m_timer;
    int m_count = 0;
    bool m_faultShown = false;
};
