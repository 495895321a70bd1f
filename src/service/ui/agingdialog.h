#pragma once

#include "agingscreen.h"

#include "service/agingsequencer.h"

#include <QPointer>

// The burn-in screen: it shows the aging sequencer it holds (the run flag
// in the state label, the start button's caption and the delete button
// while the aging runs) and passes the start button's presses to it.
class AgingDialog : public AgingScreen
{
    Q_OBJECT

public:
    explicit AgingDialog(QWidget* parent = nullptr);
    ~AgingDialog() override;

    // The network services of the home screen, as the aging reaches them.
    static AgingNetwork homeNetwork();

    // The operations of the control PC, on the GUI thread: a press of the
    // start button; Exit() and back to idle; the stage as a status number.
    void StartAgingHttp();
    void StopAgingHttp();
    int GetAgingStatusHttp() const { return m_sequencer.status(); }
    static int statusOfStage(int stage) { return AgingSequencer::statusOfStage(stage); }

    int stage() const { return m_sequencer.stage(); }

public slots:
    void startAging() override;
    void Exit() override;

protected:
    // The sequencer moves on its own clock.
    void tick() override {}
    void stopThreads() override;

private:
    void showStarted();
    void showEnded();

    AgingSequencer m_sequencer;
};

// The aging screen the home screen opened; null when there is none.
extern QPointer<AgingDialog> gs_dlg_aging;
