#pragma once

#include "widgets/basestyledialog.h"

class QPushButton;
class VXLPushButton;

// The network chooser: wireless LAN or the cellular network. Outside the
// Chinese interface only the wireless choice is offered; without a
// recognised modem the cellular one is grey.
class NetworkSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit NetworkSetDialog(QWidget* parent = nullptr);

    static const int FONT_SIZE_MIDDLE = 19;
    static const int PUSHBUTTON_WIRELESS_POS_X = 125;
    static const int PUSHBUTTON_WIRELESS_POS_Y = 142;

private slots:
    void wirelessset();
    void net3Gset();

private:
    void InitDialog();

    VXLPushButton* m_back;
    QPushButton* m_wireless;
    QPushButton* m_cellular;
    QString m_backCaption;
};
