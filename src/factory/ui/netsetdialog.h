#pragma once

#include "factory/engineeringlink.h"
#include "widgets/basestyledialog.h"

#include <QString>

class AnProjectThread;
class MyIpAddrEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;
class VXLPushButton;

class Ui_netsetDialog
{
public:
    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_connect;
    VXLPushButton* pushButton_disconnect;
    QLabel* label_localIP;
    QLabel* label_month;
    QLineEdit* lineEdit_month;
    QLabel* label_localMAC;
    QLineEdit* lineEdit_year;
    QLineEdit* localMAC;
    QLabel* label_year;
    QLabel* label;
    QPushButton* pushButton_delete;
    QPushButton* pushButton_set;
    QPushButton* pushButton_change;
    QPushButton* pushButton_export;
    QLabel* label_serverIP;
    QLabel* label_2;

    void setupUi(QDialog* dialog);
};

// The factory engineering screen: the analyzer's wired address, the
// engineering PC's address and the engineering link to it (which runs the
// PC's commands without the screen), and three factory jobs against a USB
// stick.
class netsetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit netsetDialog(QWidget* parent = nullptr);
    ~netsetDialog() override;

    void setServIp(QString address);
    // Connect(), then up to `seconds` x 100 pauses of 10 ms for the link.
    bool startConnect(int seconds);
    void stopConnect();

    EngineeringLink* link() const { return m_link; }
    // 0 not connected yet, 1 connected, 2 connection closed.
    int linkState() const { return m_link->linkState(); }
    // The wired addresses are still being read (DHCP or the stored ones).
    bool isReadingEth0() const { return m_readingEth0; }
    int setSpeed() const { return m_link->setSpeed(); }
    AnProjectThread* runThread() const { return m_link->runThread(); }
    // The measurement, mixing and run threads the link holds.
    QList<QThread*> workers() const { return m_link->workers(); }

    static const int TEXT_SHOWMSG_GEOMETRY_X = 0;
    static const int TEXT_SHOWMSG_GEOMETRY_Y = 140;
    static const int TEXT_SHOWMSG_GEOMETRY_W = 480;
    static const int TEXT_SHOWMSG_GEOMETRY_H = 25;
    static const int IPADDR_GEOMETRY_W = 200;
    static const int IPADDR_GEOMETRY_H = 30;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;
    static const int FONT_SIZE_TINY = 15;

signals:
    void exitnetdialog();
    void mqttDisconnect();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Connect();
    void connectionClosedByServer();
    void Delete();
    void Change();
    void SetIP();
    void exitnet();
    void Export();

private:
    void InitDialog();
    void readEth0();
    void setFormShown(bool shown);

    Ui_netsetDialog* ui;
    EngineeringLink* m_link;
    MyIpAddrEdit* m_localAddress = nullptr;
    MyIpAddrEdit* m_pcAddress = nullptr;
    QString m_backText;
    QString m_connectText;
    QString m_disconnectText;
    bool m_readingEth0 = false;
};
