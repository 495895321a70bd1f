#pragma once

#include "cloud/wificonfig.h"
#include "widgets/basestyledialog.h"

#include <QPointer>
#include <QVector>

class PleaseWaitWidget;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QTimer;
class VXLPushButton;
class VXLWiFiButton;
class WiFiPasswordDialog;

// The Wi-Fi list: the networks of a scan, three a page, the connected one
// first; whether the service connection is up; a press joins a network
// (asking for its key when it is secured).
class WiFiConfigureDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit WiFiConfigureDialog(QWidget* parent = nullptr);
    ~WiFiConfigureDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 11;
    static constexpr int kScanWaitMs = 10000;

    // The entries shown now, in order (tests and the gallery).
    QList<VXLWiFiButton*> entries() const;
    int currentPage() const;
    int pageCount() const;

public slots:
    void ButtonClicked(int index);
    void resetscan();
    void pageup();
    void pagedown();
    void Slots_WiFiscanResults(QVector<WifiMessage> results);
    void Slots_WiFitimeout();
    void Slots_WiFiDHCP();
    void Slots_MQTT_Connected();
    void Slots_MQTT_Disconnected();
    void Timeout();
    void UpdateState();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void rebuild();
    void showCloud(bool connected);
    void clearStatus();
    void tellIfNothingFound();
    void closeWait();
    void join(int index);
    void listenForResults(bool on);

    VXLPushButton* m_back;
    VXLPushButton* m_left;
    VXLPushButton* m_right;
    VXLPushButton* m_scan;
    QLabel* m_cloudIcon;
    QLabel* m_cloudText;
    QStackedWidget* m_pages;
    QButtonGroup* m_group;
    WiFiPasswordDialog* m_passwordDialog = nullptr;
    QPointer<VXLWiFiButton> m_current;
    QVector<WifiMessage> m_shown;
    QString m_ssid;
    bool m_savedPassword = false;
    QString m_password;
    QPointer<PleaseWaitWidget> m_wait;
    QTimer* m_timer;
};
