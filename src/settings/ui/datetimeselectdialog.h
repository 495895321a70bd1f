#pragma once

#include "widgets/basestyledialog.h"

#include <QDate>

class QCustomCalendarWidget;
class QLabel;
class QPushButton;
class VXLPushButton;

// The first screen of the calibration-records chain: a start and an end
// day picked on the calendar; "查 询" looks up the panels run in that range
// and opens the panel choice. The screen stays open for another search.
class DateTimeSelectDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit DateTimeSelectDialog(QWidget* parent = nullptr);

    // The date format of the interface language.
    static QString dateFormat();
    QDate startDate() const;
    QDate endDate() const;

signals:
    void finsh();

private slots:
    void datestart();
    void dateend();
    void Pushclick(QDate date);
    void query();
    void Close();

private:
    void InitDialog();
    void openCalendar(int which);

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_Query;
    QPushButton* pushButton_timestart;
    QLabel* label_endtime;
    QLabel* label_starttime;
    QPushButton* pushButton_timeend;
    QString m_backText;
    QString m_queryText;
    QCustomCalendarWidget* m_calendar = nullptr;
    int m_picking = 0;
};
