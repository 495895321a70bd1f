#pragma once

#include "widgets/basestyledialog.h"

class QLineEdit;
class QuenorIM;
class VXLPushButton;

// The service password page in front of the technician pages. exec() gives
// 1 for the stored service password or the service code and 0 when the page
// is left with the back button; a wrong entry is refused with a message and
// the page waits. "修 改" opens the change of the stored password. The entry
// is masked, on the keyboard's own line too.
class InputPasswordDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit InputPasswordDialog(QWidget* parent = nullptr);

signals:
    void linetext(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Setpassword();
    void Changepassword();
    void sendtext();

private:
    void InitDialog();

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_modify;
    VXLPushButton* pushButton_next;
    QLineEdit* lineEdit;
    QuenorIM* m_keyboard;
};
