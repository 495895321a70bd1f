#pragma once

#include "run/projectinfo.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include <functional>

class AgingProjectThread;
class DebugAgingProjectThread;
class QRCtrl;

// The network services the aging's 3G and Wi-Fi stages drive, reached by
// name; a member left empty is a service that does not run, and its stage
// passes or ends by its time-out.
struct AgingNetwork
{
    QPointer<QObject> mqtt;
    QPointer<QObject> wifi;
    QPointer<QObject> cellular;
    std::function<bool()> modemRecognised;
};

// The burn-in: once started it runs the drawer test, then cycles of a
// scanner test, a 3G test, a Wi-Fi test and one disc run of the aging
// panel until it is stopped or a run reports a fault. The stage machine
// moves on its own one-second clock and on the services' signals; the
// scanner, 3G and Wi-Fi outcomes only go to the log. The aging screen shows
// it and the HTTP control server drives it without a screen; while one
// exists the system is in aging mode.
class AgingSequencer : public QObject
{
    Q_OBJECT

public:
    // The stages; the status the PC reads of a stage is listed with it.
    enum Stage
    {
        StageDrawer = 0,   // 1
        StageScanner = 1,  // 2
        Stage3G = 2,       // 3
        StageWiFi = 3,     // 4
        StageDiscRuns = 4, // 5
        StageIdle = 5      // 0
    };
    using NetworkSource = std::function<AgingNetwork()>;

    // The network services are read afresh at each stage from `network`.
    explicit AgingSequencer(NetworkSource network, QObject* parent = nullptr);
    ~AgingSequencer() override;

    // The status number of a stage (-1 for an unknown one).
    static int statusOfStage(int stage);

    // One press of the start button: the run flag toggles and the next tick
    // acts on it.
    void press();
    bool isRunning() const { return m_running; }
    int stage() const { return m_stage; }
    int status() const { return statusOfStage(m_stage); }

    // Stops the clock and the run threads and waits for them; the stage
    // machine no longer moves.
    void shutDown();
    // Back to idle with the run flag cleared, without the clean-up of a
    // finished aging.
    void settleIdle();
    // The whole stop of the control PC: shut down, halt the heater and the
    // rotor, leave aging mode and settle idle.
    void stop();

public slots:
    // One step of the stage machine (the clock's tick).
    void AgingProject();

signals:
    void runningChanged(bool running);
    // The aging left idle for its drawer test.
    void agingStarted();
    // The aging came back to idle after a stop or a fault.
    void agingEnded();

private slots:
    void AgingError();
    void DecodeQRCodeSuccess();
    void Slots_scanTimeout();
    void Slots_3gTimeout();
    void Slots_MQTT_Connected();
    void Slots_net3GNotConnected();
    void WiFiTimeout();
    void WiFiConnected();
    void Finshed();
    void getwrongcode();

private:
    AgingNetwork services() const;
    void setRunning(bool running);
    void stopping();
    void cleanUp();
    void Chamer_test();
    void Test_Scan();
    void resetScan();
    void disconnectScanner();
    void Test_3G();
    void endCellular();
    void Test_WiFi();
    void endWiFi();
    void unlinkCellular(const AgingNetwork& network);
    void unlinkWiFi(const AgingNetwork& network);
    void startNewProject();
    void stopThreads();

    NetworkSource m_network;
    ProjectInfo m_panel;
    QSharedPointer<AgingProjectThread> m_run;
    QSharedPointer<DebugAgingProjectThread> m_drawerTest;
    QPointer<QRCtrl> m_camera;
    QTimer m_clock;
    QTimer m_scanTimer;
    QTimer m_3gTimer;
    bool m_running = false;
    int m_stage = StageIdle;
    int m_scannerKind = 0;
};
