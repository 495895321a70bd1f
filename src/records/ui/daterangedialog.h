#pragma once

#include "widgets/basestyledialog.h"

#include <QDate>
#include <QString>

class QCustomCalendarWidget;
class QLabel;
class QPushButton;
class VXLPushButton;

// The date-range form that the records search and the QC search share: back
// and search buttons, start and end date buttons, and the calendar that
// opens on today over the form when a date button is tapped and closes
// when a date is picked.
class DateRangeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    static const int CALEDAR_X = 0;
    static const int CALEDAR_Y1 = 0;
    static const int CALEDAR_Y2 = 0;
    static const int FONT_SIZE_MIDDLE = 19;

    QDate startDate() const;
    QDate endDate() const;
    QCustomCalendarWidget* calendar() const { return m_calendar; }

public slots:
    void datestart();
    void dateend();
    void Pushclick(QDate date);
    virtual void query() = 0;

protected:
    // The date rows at `startY` and `startY` + 47.
    DateRangeDialog(int startY, QWidget* parent);
    // Fonts, captions and today's dates; then the calendar, hidden.
    void initForm();
    QLabel* formLabel(const char* objectName, const QRect& rect, const QString& text);

    VXLPushButton* pushButton_Back;
    VXLPushButton* pushButton_Query;
    QLabel* label_starttime;
    QPushButton* pushButton_timestart;
    QLabel* label_endtime;
    QPushButton* pushButton_timeend;
    QString backText;
    QString queryText;

private:
    void openCalendar(int target);

    QCustomCalendarWidget* m_calendar = nullptr;
    int m_target = 0;
};
