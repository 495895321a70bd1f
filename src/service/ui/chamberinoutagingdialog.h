#pragma once

#include <QDialog>
#include <QSharedPointer>

class ChamberInOut;
class QGroupBox;
class QLabel;
class QPushButton;

// The drawer endurance screen: one start button that runs the drawer out
// and in until a fault or a stop, the cycle count and the fault code.
class ChamberInOutAgingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChamberInOutAgingDialog(QWidget* parent = nullptr);
    ~ChamberInOutAgingDialog() override;

public slots:
    void startChamberInOut();
    void Exit();
    void ThreadFinished();

private:
    QGroupBox* groupBox_ChamberInOut;
    QLabel* label_ChamberInOutState;
    QPushButton* pushButton;
    QLabel* label_ChamberInOutWarning;
    QLabel* label_Count;
    QPushButton* pushButton_exit;
    QSharedPointer<ChamberInOut> m_thread;
};
