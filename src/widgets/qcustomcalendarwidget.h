#pragma once

#include <QCalendarWidget>

class QLabel;
class QPushButton;

// The date picker of the touch screen: a month calendar in the interface
// language with weekends in red, whose navigation bar is a dark-blue top bar
// with month and year buttons, the month selector and the shown year.
class QCustomCalendarWidget : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit QCustomCalendarWidget(QWidget* parent = nullptr);

    // The locale of an interface language code; the inherited locale for
    // a code outside 1 to 13.
    static QLocale localeFor(int language, const QLocale& inherited);

private slots:
    void onbtnClicked();
    void setDataLabelTimeText(int year, int month);

private:
    void initControl();
    void initTopWidget();

    QPushButton* m_leftYearBtn = nullptr;
    QPushButton* m_leftMonthBtn = nullptr;
    QPushButton* m_rightYearBtn = nullptr;
    QPushButton* m_rightMonthBtn = nullptr;
    QLabel* m_dataLabel = nullptr;
};
