#pragma once

#include "widgets/basestyledialog.h"

class QLabel;
class QLineEdit;
class VXLPushButton;

// The report header: hospital name, phone number and dealer, typed on the
// keyboard (the phone on the default number panel) and stored as typed
// whenever the page closes.
class OrganizationCustomDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit OrganizationCustomDialog(QWidget* parent = nullptr);

signals:
    void linetext(QString text);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void setCommitString(QString str);
    void sendsystext();

private:
    void InitDialog();
    // The hospital or dealer field that has the focus, or null.
    QLineEdit* keyboardField() const;

    QLineEdit* lineEdit_hospital;
    VXLPushButton* pushButton_back;
    QLabel* label_hospital;
    QLabel* label_phone;
    QLineEdit* lineEdit_phone;
    QLabel* label_dealer;
    QLineEdit* lineEdit_dealer;
    QString m_backText;
};
