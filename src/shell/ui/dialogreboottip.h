#pragma once

#include "widgets/basestyledialog.h"

#include <QTimer>

class QLabel;
class VXLPushButton;

class Ui_DialogRebootTip
{
public:
    VXLPushButton* pushButton_Back = nullptr;
    VXLPushButton* pushButton_Confirm = nullptr;
    QLabel* label_title = nullptr;
    QLabel* label_content = nullptr;
    QLabel* label_Count = nullptr;

    void setupUi(QDialog* DialogRebootTip);
};

// The nightly offer to reboot a device that has run for more than a day:
// it counts 30 seconds down and accepts by itself when nobody answers.
// Accepted means the device is to reboot.
class DialogRebootTip : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit DialogRebootTip(QWidget* parent = nullptr);

    int remaining() const { return m_remaining; }

    static const int COUNTDOWN_S = 30;
    static const int FONT_SIZE_MIDDLE = 19;

private slots:
    void timerout();
    void Confirm();
    void Cancel();

private:
    void showCount();

    Ui_DialogRebootTip ui;
    QTimer m_timer;
    QString m_cancelText;
    QString m_confirmText;
    int m_remaining = COUNTDOWN_S;
};
