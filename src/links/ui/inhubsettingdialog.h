#pragma once

#include "widgets/basestyledialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class VXLPushButton;

// The widgets of the LAN hub settings screen, placed as its form gives them.
struct Ui_InHubSettingDialog
{
    VXLPushButton* pushButton_Back;
    QLabel* label_TargetPort;
    QLineEdit* lineEdit_TargetIP;
    QGroupBox* groupBox;
    QRadioButton* radioButton_Auto;
    QRadioButton* radioButton_Manual;
    QLabel* label_TargetIP;
    QLineEdit* lineEdit_TargetPort;
    VXLPushButton* pushButton_Save;

    void setupUi(QDialog* dialog);
};

// How the analyzer finds the LAN hub: announced by the hub (automatic) or a
// fixed address (manual). Saving stores the choice and tells the LAN manager
// when it changed; while open, each hub connection shows the hub's address.
class InHubSettingDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit InHubSettingDialog(QWidget* parent = nullptr);
    ~InHubSettingDialog() override;

    void InitDialog();
    void SetSoltFunction();
    bool SetEditEnable(bool enable);

    static const int FONT_SIZE = 19;

signals:
    void Signal_ConnectTypeChanged(int iConnectType, QString strIp, int iPort);

private slots:
    void Slot_OnSaveClicked();
    void Slot_OnRadioAutoClicked();
    void Slot_OnRadioManualClicked();
    void Slot_OnGetNetInHub(QString strIp, int iPort);

private:
    Ui_InHubSettingDialog* ui;
};
