#pragma once

#include "links/eth0setup.h"
#include "widgets/basestyledialog.h"

#include <QPointer>
#include <QString>

#include <functional>

class LisLinkControl;
class PleaseWaitWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class VXLPushButton;

// The widgets of the LIS settings screen.
struct Ui_netlisDialog
{
    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_Connect;
    QGroupBox* groupBox;
    QRadioButton* radioButton_Tcp;
    QRadioButton* radioButton_Http;
    QLabel* label_DeviceIP;
    QLineEdit* lineEdit_DeviceIP;
    QLabel* label_TargetIP;
    QLineEdit* lineEdit_TargetIP;
    QLabel* label_TargetPort;
    QLineEdit* lineEdit_TargetPort;
    QPushButton* pushButton_DHCP;
    QLabel* cloundicon_label;
    QLabel* cloundconnect_label;

    void setupUi(QDialog* dialog);
};

// The settings page of the LIS link: TCP socket or HTTP POST, the
// instrument's wired address (typed or by DHCP), the LIS address and port,
// and connecting or disconnecting the link, which runs on its own thread
// and is reached through two queued signals.
class netlisDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit netlisDialog(QWidget* parent = nullptr);
    ~netlisDialog() override;

    // True while the wired port's DHCP-or-static choice is still running.
    bool isSettingUpEth0() const;

    static const int FONT_SIZE_BUTTON = 19;
    static const int FONT_SIZE = 16;

signals:
    void ConnecttoLis();
    // The way (1 TCP, 2 HTTP) in force when the operator disconnected.
    void disconnectLis(int way);
    void linetext(QString text);

public slots:
    void Connect();
    void eth0Dhcp();
    void slots_connectSuccess();
    void Timeout();
    void sendtext();

private:
    void InitDialog();
    void chooseInterface();
    void openEth0();
    void openWlan0();
    bool Loadeth0();
    // The DHCP-or-static choice off the GUI thread; `shown` updates the
    // screen with its outcome.
    void runEth0Setup(const Eth0Setup::Request& request,
                      std::function<void(const Eth0Setup::Outcome&)> shown);
    bool TestInterfaceState(const QString& name);
    QString getEthIPaddress();
    bool connectChecked();
    // False when eth0's address cannot be read: nothing is stored then.
    bool applyWiredAddress(std::function<void()>& commands);
    void askLink();
    void storeNet();
    void disconnectLink();
    void showConnected();
    void showDisconnected(bool dhcpVisible);
    void closeWait();
    void setEntriesReadOnly(bool readOnly);

    QString eth0Address;
    QString backCaption;
    QString connectCaption;
    QString interfaceName;
    QTimer* timer;
    LisLinkControl* link;
    QPointer<PleaseWaitWidget> waitWidget;
    bool dhcpActive = false;
    bool eth0SetupRunning = false;
    // Connect was tapped while eth0 was being set up: it runs once that ends.
    bool connectAfterSetup = false;
    Ui_netlisDialog* ui;
};
