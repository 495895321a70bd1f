#pragma once

#include "widgets/basestyledialog.h"

class QLineEdit;
class QuenorIM;
class VXLPushButton;

// The change of the stored service password: the current password and the
// new one twice, all masked. Each refusal is a message after which the page
// keeps its entries; a saved password is reported and the page closes.
class PassWordSettDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit PassWordSettDialog(QWidget* parent = nullptr);

signals:
    void linetext(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Save();
    void setCommitString(QString text);
    void sendtext();

private:
    void InitDialog();
    QLineEdit* focusedField() const;

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_Save;
    QLineEdit* lineEdit_old;
    QLineEdit* lineEdit_new;
    QLineEdit* lineEdit_new1;
};
