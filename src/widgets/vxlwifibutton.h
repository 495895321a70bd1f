#pragma once

#include "widgets/listbuttonpress.h"

#include <QColor>
#include <QImage>
#include <QPushButton>

// One network of the Wi-Fi list on the row picture: the network name on the
// left, its state ("已连接", "请等待", "安全" or "开放"), the signal bars and,
// for an encrypted network, a lock on the right. A factory start shows the
// strength as a number instead of the bars; a local-server start shows
// neither.
class VXLWiFiButton : public QPushButton
{
    Q_OBJECT

public:
    // A fixed underlying type: callers may pass states this button does not
    // know (they keep the previous colour).
    enum ConnectState : int
    {
        NotConnected = 0,
        Connecting = 1,
        Connected = 2
    };

    VXLWiFiButton(QString ssid, bool encrypted, int signal, QWidget* parent = nullptr);

    void setConnectFlag(ConnectState state);
    ConnectState connectFlag() const { return m_state; }
    QString ssid() const { return m_ssid; }
    bool encrypted() const { return m_encrypted; }

    // The picture of the signal bars for a strength of 0 to 100, without
    // extension; empty for any other strength.
    static QString signalPicture(int strength, bool pressed);
    // The state text of a connection state (untranslated source text).
    static QString stateText(int state, bool encrypted);
    // Where the state text starts for a language code and a connection state.
    static int stateTextX(int language, int state);
    // The colour of the last paint's texts.
    QColor textColor() const { return m_textColor; }

    static const int SSID_OFFSETX = 25;
    static const int SSID_OFFSETY = 27;
    static const int SECURITY_FLAG_OFFSETY = 27;
    static const int SIGNAL_FLAG_OFFSETX = 403;
    static const int SIGNAL_FLAG_OFFSETY = 1;
    static const int LOCK_FLAG_OFFSETX = 428;
    static const int LOCK_FLAG_OFFSETY = 24;
    static const int TEXT_OFFSET_X1 = 15;
    static const int TEXT_OFFSET_X2 = 30;
    static const int FONT_SIZE_CH = 15;

    static const int SECURITY_FLAG_OFFSETX_CH = 363;
    static const int SECURITY_FLAG_OFFSETX_EN = 373;
    static const int SECURITY_FLAG_OFFSETX_FR = 343;
    static const int SECURITY_FLAG_OFFSETX_IT = 351;
    static const int SECURITY_FLAG_OFFSETX_RU = 330;
    static const int SECURITY_FLAG_OFFSETX_PO = 335;
    static const int SECURITY_FLAG_OFFSETX_DE = 360;
    static const int SECURITY_FLAG_OFFSETX_TU = 351;
    static const int SECURITY_FLAG_OFFSETX_POR = 363;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateTextColor();

    QString m_ssid;
    bool m_encrypted;
    ConnectState m_state = NotConnected;
    int m_signal;
    QColor m_textColor = Qt::black;
    ListButtonPress m_press;
    int m_stateTextX;
};
