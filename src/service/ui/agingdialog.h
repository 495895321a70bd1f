#pragma once

#include "agingscreen.h"

#include "factory/httpscreens.h"

#include <QPointer>
#include <QSharedPointer>

class AgingProjectThread;
class DebugAgingProjectThread;
class QRCtrl;

// The burn-in screen: once started it runs the drawer test, then cycles of
// a scanner test, a 3G test, a Wi-Fi test and one disc run of the aging
// panel until it is stopped or a run reports a fault. The stage machine
// moves on the one-second clock and on the services' signals; the
// scanner, 3G and Wi-Fi outcomes only go to the log.
class AgingDialog : public AgingScreen, public HttpAgingScreen
{
    Q_OBJECT

public:
    // The stages; the HTTP status of a stage is listed with it.
    enum Stage
    {
        StageDrawer = 0,   // 1
        StageScanner = 1,  // 2
        Stage3G = 2,       // 3
        StageWiFi = 3,     // 4
        StageDiscRuns = 4, // 5
        StageIdle = 5      // 0
    };

    explicit AgingDialog(QWidget* parent = nullptr);
    ~AgingDialog() override;

    // For the HTTP control server, on the GUI thread: a press of the start
    // button; Exit() and back to idle; the stage as a status number.
    void StartAgingHttp() override;
    void StopAgingHttp() override;
    int GetAgingStatusHttp() const override;
    QObject* screenObject() override { return this; }
    // The status number of a stage (-1 for an unknown one).
    static int statusOfStage(int stage);

    int stage() const { return m_stage; }

public slots:
    void startAging() override;
    void Exit() override;
    void AgingError(QString code);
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

protected:
    void tick() override;
    void stopThreads() override;

private:
    void AgingProject();
    void stopping();
    void cleanUp();
    void Chamer_test();
    void Test_Scan();
    void resetScan();
    void disconnectScanner();
    void Test_3G();
    void end3G();
    void Test_WiFi();
    void endWiFi();
    void startNewProject();

    QSharedPointer<AgingProjectThread> m_run;
    QSharedPointer<DebugAgingProjectThread> m_drawerTest;
    QPointer<QRCtrl> m_camera;
    QTimer m_scanTimer;
    QTimer m_3gTimer;
    int m_stage = StageIdle;
    int m_scannerKind = 0;
};

// The aging screen the home screen opened; null when there is none.
extern QPointer<AgingDialog> gs_dlg_aging;
