#pragma once

#include <QObject>

// The Wi-Fi manager. For now only what start-up and its end ask of it: the
// object it puts on a thread of its own, its set-up, the automatic
// connection to a saved network and the end of wpa_supplicant; no adapter
// is driven yet.
class WiFiConfig : public QObject
{
    Q_OBJECT

public:
    static WiFiConfig* Instance();

public slots:
    void Init();
    void AutoConnectToWiFi();
    void TerminateProcess();

private:
    WiFiConfig() = default;
};
