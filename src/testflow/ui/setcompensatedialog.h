#pragma once

#include "widgets/basestyledialog.h"

class QLabel;
class QLineEdit;
class QTextBrowser;
class VXLPushButton;

// The contact form of a replacement-disc request: hospital, mobile number
// and dealer company, filled from the report header. A submit with all
// three filled stores them as the report header and accepts; there is no
// way back.
class SetCompensateDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SetCompensateDialog(QWidget* parent = nullptr);
    ~SetCompensateDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;
    static const int FONT_SIZE_HINT = 14;

signals:
    void linetext(QString text);
    void linetext1(QString text);

public slots:
    void setCommitString(QString text);
    void sendsystext();
    void Set();

private:
    VXLPushButton* pushButton_set;
    QLabel* label_hospital;
    QLineEdit* lineEdit_hospital;
    QLabel* label_phone;
    QLineEdit* lineEdit_phone;
    QLabel* label_dealer;
    QLineEdit* lineEdit_dealer;
    QTextBrowser* textBrowser;
};
