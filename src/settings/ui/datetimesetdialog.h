#pragma once

#include "widgets/basestyledialog.h"

#include <QDate>

class QCustomCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class VXLPushButton;

struct Ui_DateTimeSetDialog
{
    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_save;
    VXLPushButton* pushButton_auto;
    QLabel* label_date;
    QPushButton* pushButton_date;
    QLabel* label_time;
    QLineEdit* lineEdit_hour;
    QLabel* label_hour;
    QLineEdit* lineEdit_minute;
    QLabel* label_minute;
    QLineEdit* lineEdit_second;
    QLabel* label_second;

    void setupUi(QDialog* dialog);
};

// The date and time page. Save sets the system clock and the hardware
// clock; the automatic-time button lets the cloud service's time messages
// set the clock. Mode 1 is the start-up mode of an unset clock: it has no
// automatic-time button and cannot be left until the clock was set.
class DateTimeSetDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit DateTimeSetDialog(int mode, QWidget* parent = nullptr);
    ~DateTimeSetDialog() override;

    int mode() const { return m_mode; }

    static const int FONT_SIZE = 19;
    static const int FONT_SMALL = 16;
    static const int CALEDAR_X = 0;
    static const int CALEDAR_Y = 0;
    static const int REFRESH_MS = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void updatetime();
    void setdate();
    void Pushclick(QDate date);
    void settimestate();
    void Save();
    void Exit();

private:
    void setFonts();
    void showTimeState();

    Ui_DateTimeSetDialog* ui;
    int timeState = 1;
    QCustomCalendarWidget* calendar;
    int m_mode;
    QTimer* timer;
    bool refresh = true;
    QString backText;
    QString saveText;
};
