#pragma once

#include "config/cfgsettingini.h"

#include <QDialog>

class DebugBench;
class QDoubleSpinBox;
class QLCDNumber;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class VXLPushButton;

// The engineering debug screen: the rotor, the drawer, the heater and its
// correction, the positioning values, the IR and CUV_T levels, the
// adapters' hardware addresses, the machine type and the FPGA board
// variant, with three status fields for rotor, drawer and disc. The two
// choices are stored when the screen is left with its exit button.
class DebugDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FONT_SIZE_BIG = 19;
    static constexpr int FONT_SIZE_MIDDLE = 14;
    static constexpr int FONT_SIZE_SMALL = 12;
    static constexpr int FONT_SIZE_TINY = 11;

    explicit DebugDialog(QWidget* parent = nullptr);
    ~DebugDialog() override;

    int speed() const { return m_speed; }
    int machineType() const { return m_machineType; }
    int fpgaType() const { return m_fpgaType; }

private slots:
    void BLDC_SetSpeed();
    void BLDC_SetSpeed1K2();
    void BLDC_SetSpeed5K();
    void BLDC_SetSpeed5K5();
    void BLDC_SetSpeed6K();
    void BLDC_Run();
    void BLDC_run1();
    void BLDC_Halt();
    void BLDC_halt1();
    void BLDC_Rotate_Clockwise();
    void BLDC_Rotate_Unclockwise();
    void Chamber_In();
    void Chamber_Out();
    void updateTime();
    void updateTime1();
    void SetTemp();
    void SetTempPowerOff();
    void TempAdjust_hand();
    void Read_Correction();
    void DA_IR_SetValue();
    void DA_CUV_T_SetValue();
    void Save_Parameter();
    void Set_MAC();
    void Set_VEXTAL();
    void Set_OEM();
    void Set_KEL();
    void Set_NewNOB();
    void Set_OldNOB();
    void showmotorsta(bool rotating);
    void showchambersta(unsigned char state);
    void showhaspansta(bool present);
    void exit();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildForm();
    QWidget* motorTab();
    QWidget* temperatureTab();
    QWidget* positioningTab();
    QWidget* macTab();
    QWidget* stopTab();
    QWidget* typeTab();
    QWidget* hardwareTab();
    void Get_MAC();
    void load();
    void chooseSpeed(int rpm);
    void markType(int type);
    void markFpga(int variant);
    void fontShownButtons();

    DebugBench* m_bench;
    int m_speed = 0;
    McuCfg m_mcuCfg;
    QString m_eth0Mac;
    QString m_wlan0Mac;
    QTimer* m_tempTimer;
    double m_temps[3] = {255.0, 255.0, 255.0};
    QTimer* m_stopTimer;
    int m_stopTicks = 0;
    int m_machineType = 0;
    int m_fpgaType = 0;

    QTabWidget* tabWidget;
    QLabel* label_motorState;
    QLabel* label_chamberState;
    QLabel* label_haspanelState;
    QLCDNumber* lcdNumber_2;
    QLabel* label_PT100;
    QLabel* label_ntc1;
    QLabel* label_ntc2;
    QDoubleSpinBox* doubleSpinBox_tempadjust;
    QLineEdit* lineEdit;
    QDoubleSpinBox* doubleSpinBox;
    QLabel* label_zero;
    QLabel* label_nonzero;
    QLabel* label_correction;
    QSpinBox* spinBox_ir;
    QSpinBox* spinBox_cuvt;
    QLabel* label_2;
    QLabel* label_3;
    VXLPushButton* pushButton_VEXTAL;
    VXLPushButton* pushButton_OEM;
    VXLPushButton* pushButton_KEL;
    VXLPushButton* pushButton_new;
    VXLPushButton* pushButton_old;
    // The image buttons whose page has not shown yet.
    QList<VXLPushButton*> m_unfitted;
};
