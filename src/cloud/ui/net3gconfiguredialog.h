#pragma once

#include "widgets/basestyledialog.h"

#include <QPointer>

class PleaseWaitWidget;
class QLabel;
class VXLPushButton;

// The cellular screen: whether the instrument reaches the cloud server over
// the cellular link, and a dial on request. A press in the bottom-left
// corner shows the last signal value and dial result.
class Net3GConfigureDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit Net3GConfigureDialog(QWidget* parent = nullptr);

    static const int HIDDEN_POS_X0 = 0;
    static const int HIDDEN_POS_X1 = 50;
    static const int HIDDEN_POS_Y0 = 222;
    static const int HIDDEN_POS_Y1 = 272;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_CLOUDCONNECT = 11;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void net3G_connect();
    void Slots_MQTT_Connected();
    void Slots_net3GNotConnected();
    void Slots_Timeout();
    void Slots_MQTT_Disconnected();

private:
    void InitDialog();
    void closeWait();
    void showConnected();
    static QString lineText(const QString& otherwise);

    VXLPushButton* m_connect;
    VXLPushButton* m_back;
    QLabel* m_cloudIcon;
    QLabel* m_cloudText;
    QLabel* m_signal;
    QLabel* m_state;
    QString m_backCaption;
    QPointer<PleaseWaitWidget> m_wait;
};
