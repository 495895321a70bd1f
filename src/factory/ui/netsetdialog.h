#pragma once

#include "cloud/qmqttmessage.h"
#include "factory/httpscreens.h"
#include "run/projectinfo.h"
#include "widgets/basestyledialog.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class AnProjectThread;
class ChipCtl;
class MyIpAddrEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class RepeatThread;
class StabThread;
class StabonlyThread;
class StabwholeThread;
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
// engineering PC's address and the engineering MQTT connection to it, over
// which the PC drives the hardware with one-byte commands (the dispatcher
// and its handlers below); and three factory jobs against a USB stick.
class netsetDialog : public BaseStyleDialog, public HttpEngineeringScreen
{
    Q_OBJECT

public:
    explicit netsetDialog(QWidget* parent = nullptr);
    ~netsetDialog() override;

    void setServIp(QString address) override;
    // Connect(), then up to `seconds` x 100 pauses of 10 ms for the link.
    bool startConnect(int seconds) override;
    void stopConnect() override;
    void whenDisconnected(QObject* context, std::function<void()> then) override;
    QObject* screenObject() override { return this; }

    // 0 not connected yet, 1 connected, 2 connection closed.
    int linkState() const { return m_linkState; }
    int setSpeed() const { return m_setSpeed; }
    AnProjectThread* runThread() const { return m_runThread; }
    // The measurement, mixing and run threads the screen holds.
    QList<QThread*> workers() const;

    static const int TEXT_SHOWMSG_GEOMETRY_X = 0;
    static const int TEXT_SHOWMSG_GEOMETRY_Y = 140;
    static const int TEXT_SHOWMSG_GEOMETRY_W = 480;
    static const int TEXT_SHOWMSG_GEOMETRY_H = 25;
    static const int IPADDR_GEOMETRY_W = 200;
    static const int IPADDR_GEOMETRY_H = 30;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;
    static const int FONT_SIZE_TINY = 15;
    // The software version the PC is told on connecting.
    static constexpr char kVersionText[] = "2.2.0.9";

signals:
    void exitnetdialog();
    void mqttDisconnect();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Connect();
    void connectionClosedByServer();
    void Slots_MQTT_Connected();
    void Slots_MQTT_Received(const QMQTT::Message& message);
    void Senddata(QByteArray record);
    void FinshMix();
    void updatetemp();
    void Finshstabwhole();
    void Finshstabonly();
    void Finshstab();
    void FinshRepeat();
    void Delete();
    void Change();
    void SetIP();
    void exitnet();
    void Export();

private:
    using Handler = void (netsetDialog::*)(const QByteArray& payload);
    struct Command
    {
        unsigned char opcode;
        int minimumLength; // the payload with its opcode
        Handler handler;
    };
    static const Command kCommands[];

    void InitDialog();
    void readEth0();
    bool Loadeth0();
    void setFormShown(bool shown);
    // The year and month fields hold the two codes (none of them empty).
    bool codesMatch(const QStringList& codes) const;
    void exit();

    // Motor and heater.
    void BLDC_SetSpeed();
    void storeSpeed(int rpm);
    void BLDC_SetSpeed(const QByteArray& payload);
    void BLDC_SetSpeed1K2(const QByteArray& payload);
    void BLDC_SetSpeed5K(const QByteArray& payload);
    void BLDC_SetSpeed6K(const QByteArray& payload);
    void BLDC_SetSpeed5K5(const QByteArray& payload);
    void BLDC_Run(const QByteArray& payload);
    void BLDC_Halt(const QByteArray& payload);
    void BLDC_Rotate_Clockwise(const QByteArray& payload);
    void BLDC_Rotate_Unclockwise(const QByteArray& payload);
    void SetTemp(const QByteArray& payload);
    void SetTempPowerOff(const QByteArray& payload);
    void TempAdjust_auto(const QByteArray& payload);
    void TempAdjust_hand(const QByteArray& payload);
    void TempQueryAdjust(const QByteArray& payload);
    void exitCommand(const QByteArray& payload);
    // Drawer and disc.
    void Chamber_Out(const QByteArray& payload);
    void Chamber_In(const QByteArray& payload);
    void Chamber_Change(const QByteArray& payload);
    void HasPanel(const QByteArray& payload);
    bool CheckPanel();
    // Photometer.
    void DA_SetValue(const QByteArray& payload);
    void DA_IR_SetValue(const QByteArray& payload);
    void DA_CUV_T_SetValue(const QByteArray& payload);
    void setGain(int channel, int value);
    void XENONFlash_Start(const QByteArray& payload);
    void XENONFlash_Force(const QByteArray& payload);
    void XENONFlash_Zero(const QByteArray& payload);
    void XENONFlash_Delay(const QByteArray& payload);
    void XENONFlash_Interval(const QByteArray& payload);
    void ForceCollect(const QByteArray& payload);
    void Read_Correction(const QByteArray& payload);
    void IR_12V_FacSet(const QByteArray& payload);
    void OptmodelAdj(const QByteArray& payload);
    void clearScreen(const QByteArray& payload);
    // Mixing and temperature recording.
    void startMix(const QByteArray& payload);
    void recordtemp(const QByteArray& payload);
    // Network.
    void WiFitest(const QByteArray& payload);
    void statusRelay(const QByteArray& payload);
    // Measurements on this thread.
    void ForceCollectdark(const QByteArray& payload);
    void setdark(const QByteArray& payload);
    void StrayLightTest(const QByteArray& payload);
    void LinearTest(const QByteArray& payload);
    void AccrTest(const QByteArray& payload);
    void peakTest(const QByteArray& payload, unsigned char tag);
    void DATest(const QByteArray& payload);
    void Read_AD(const QByteArray& payload);
    // Measurement threads.
    void Stabwhole_Test(const QByteArray& payload);
    void Stabonly_Test(const QByteArray& payload);
    void StabTest(const QByteArray& payload);
    void RepeatTest(const QByteArray& payload);
    void stopchk(const QByteArray& payload);
    // Engineering disc run.
    void startRun(const QByteArray& payload);
    void stopRun(const QByteArray& payload);
    void runStatus(const QByteArray& payload);
    void runStep(const QByteArray& payload);
    // Files.
    void Loadfile(const QByteArray& payload);
    void Savefile(const QByteArray& payload);

    Ui_netsetDialog* ui;
    QString m_address;
    QString m_mac;
    int m_setSpeed = 0;
    ChipCtl* m_mixWorker = nullptr;
    QTimer* m_sampleTimer;
    int m_sampleCount = 0;
    StabonlyThread* m_stabonly = nullptr;
    StabwholeThread* m_stabwhole = nullptr;
    StabThread* m_stab = nullptr;
    RepeatThread* m_repeat = nullptr;
    QString m_mixScript;
    ProjectInfo m_project;
    AnProjectThread* m_runThread = nullptr;
    int m_linkState = 0;
    MyIpAddrEdit* m_localAddress = nullptr;
    MyIpAddrEdit* m_pcAddress = nullptr;
    QString m_backText;
    QString m_connectText;
    QString m_disconnectText;
};
