#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class VXLPushButton;

// Asks for the key of a secured Wi-Fi network. A saved key is shown masked
// and locked; "修 改" unlocks it for editing, "删除网络" forgets the network
// (and leaves it when the instrument is on it).
class WiFiPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    WiFiPasswordDialog(QString ssid, QString password, bool security, QDialog* parent = nullptr);

    QString GetPassword() const;
    void setSSID(const QString& ssid);
    void setPassword(const QString& password);
    void setSecurity(const bool& security);
    void clearPassword();

    static const int TEXT_POS_X0 = 20;
    static const int TEXT_POS_Y0 = 20;
    static const int TEXT_POS_X1 = 125;
    static const int TEXT_POS_Y1 = 130;
    static const int FONT_SIZE_SMALL = 12;
    static const int FONT_SIZE_BIG = 15;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL1 = 19;

signals:
    void linetext(QString text);

public slots:
    void modify();
    void Connect();
    void Delete();
    void sendtext();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void showSaved(bool saved);

    QString m_ssid;
    QString m_password;
    bool m_security;
    QLineEdit* m_lineEdit;
    VXLPushButton* m_delete;
    VXLPushButton* m_modify;
    VXLPushButton* m_connect;
    VXLPushButton* m_cancel;
};
