#pragma once

#include "config/cfgsettingini.h"
#include "widgets/basestyledialog.h"

#include <QPointer>

class DebugBench;
class PleaseWaitWidget;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTextEdit;
class QTimer;
class VXLPushButton;

// The technician's paged adjustment panel: temperature correction, rotor
// speeds and direction, drawer, IR level and its reference, the position
// list, the forced flash, the IR LED check and the coagulation timing
// (automatic and manual). Every action runs on the GUI thread.
class SetDebugDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    static constexpr int FONT_SIZE_MIDDLE = 19;
    static constexpr int FONT_SIZE_TEXTEDIT = 17;
    static constexpr int kPages = 8;

    explicit SetDebugDialog(QWidget* parent = nullptr);
    ~SetDebugDialog() override;

    int targetSpeed() const { return m_targetSpeed; }

signals:
    void finsh();

public slots:
    void exit();
    void BLDC_1200();
    void BLDC_600();
    void BLDC_150();
    void BLDC_Halt();
    void Chamber_In();
    void Chamber_Out();
    void Read_Correction();
    void DA_IR_SetValue();
    void Save_Parameter();
    void TempAdjust_hand();
    void updateTime();
    void pageup();
    void pagenext();
    void BLDC_Rotate_Clockwise();
    void BLDC_Rotate_Unclockwise();
    void LEDChk();
    void XENONFlash_Force();
    void Coagulation_autotest();
    void Coagulation_mantest();
    int Readcorrection();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitDialog();
    void updatePageButtons();
    QWidget* addPage(const char* name);
    VXLPushButton* addButton(QWidget* page, const char* name, const QString& caption,
                             void (SetDebugDialog::*slot)(), int x, int y);
    QLabel* addCaption(QWidget* page, const char* name, const QString& text, const QRect& place);
    QLabel* addValue(QWidget* page, const char* name, const QRect& place);
    QLineEdit* addLine(QWidget* page, const char* name, bool editable, const QRect& place);
    bool readyToSpin();
    void spin(unsigned short rpm, int target, int tolerance);
    // The drawer out or in, waiting for it; false after its fault box.
    bool drawerOut();
    bool drawerIn();
    // Halts the rotor until it stands (60 s at most); false after the box.
    bool rotorStands(int pauseMs);
    bool exchangeDisc(const QString& prompt);
    bool coagulationIr(McuCfg& cfg);
    void contactBox();
    void versionBox(const QString& prompt);
    void Coagulation_Stop();
    void closeWaitWidget();
    static void box(const QString& text, int type = 1);

    DebugBench* m_bench;
    McuCfg m_mcuCfg;
    QTimer* m_timer;
    double m_temps[3] = {255.0, 255.0, 255.0};
    QString m_strBack;
    QString m_strPageUp;
    QString m_strPageNext;
    QPointer<PleaseWaitWidget> m_waitWidget;
    int m_targetSpeed = 0;
    int m_speedTolerance = 0;

    VXLPushButton* pushButton_left;
    VXLPushButton* pushButton_right;
    QStackedWidget* stackedWidget;
    QLabel* label_PT100;
    QDoubleSpinBox* doubleSpinBox_tempadjust;
    QLineEdit* lineEdit;
    QLabel* label_BLDCspeed;
    QSpinBox* spinBox_ir;
    QTextEdit* textEdit;
    QLineEdit* lineEdit_zero;
    QLineEdit* lineEdit_delay;
    QLabel* label_currect;
    QLabel* label_facinf;
    QLineEdit* lineEdit_delay1;
    QLineEdit* lineEdit_zero1;
};
