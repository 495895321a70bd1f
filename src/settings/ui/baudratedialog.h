#pragma once

#include "widgets/basestyledialog.h"

#include <QVector>

class VXLPushButton;

// The baud rate of the serial PC link, 115200 to 9600 (Baudrate/rate 0 to
// 4). The choice is stored when the page closes, and an open link is
// reopened at once at the new rate.
class BaudrateDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit BaudrateDialog(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void click_115200();
    void click_57600();
    void click_38400();
    void click_19200();
    void click_9600();

private:
    void InitDialog();
    void load();
    void choose(int index);

    VXLPushButton* pushButton_Back;
    QVector<VXLPushButton*> m_rates;
    int m_rate = 0;
};
