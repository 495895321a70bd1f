/*
 * Takes a start and an end date and opens the list of panels run between them. The texts of the
 * two date buttons are the sole store of the dates: they are written with dateFormat() and parsed
 * back with it for the query. One calendar serves both buttons, and m_picking tells which of them
 * gets the tapped date.
 */
#include "datetimeselectdialog.h"

#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "settings/calibrationrecords.h"
#include "settings/ui/chktypeselectdialog.h"
#include "settings/ui/settingspage.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/qcustomcalendarwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* dateButton(QWidget* parent, const char* name, int y)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(125, y, 348, 40);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "background-color: rgb(255, 255, 255);\nborder-radius: 5px;  border: 1px solid gray;"));
    return button;
}

QLabel* dateLabel(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(32, y, 90, 40);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

DateTimeSelectDialog::DateTimeSelectDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_backText(tr("返 回")), m_queryText(tr("查 询"))
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = SettingsPage::menuButton(this, "pushButton_Back", m_backText, 7);
    pushButton_Query = SettingsPage::menuButton(this, "pushButton_Query", m_queryText, 361);
    pushButton_timestart = dateButton(this, "pushButton_timestart", 129);
    label_endtime = dateLabel(this, "label_endtime", tr("结束时间："), 176);
    label_starttime = dateLabel(this, "label_starttime", tr("开始时间："), 129);
    pushButton_timeend = dateButton(this, "pushButton_timeend", 176);
    connect(pushButton_Back, &VXLPushButton::clicked, this, &DateTimeSelectDialog::Close);
    connect(pushButton_Query, &VXLPushButton::clicked, this, &DateTimeSelectDialog::query);
    connect(pushButton_timestart, &QPushButton::clicked, this, &DateTimeSelectDialog::datestart);
    connect(pushButton_timeend, &QPushButton::clicked, this, &DateTimeSelectDialog::dateend);
    // Needs the labels and buttons created above, as it sets their fonts and first texts.
    InitDialog();
}

// Writing and parsing must share this format. 5 March 2024 reads 2024-03-05 in language 1 and
// 05/03/2024 in the others, so a language change while the dialog is open would leave texts that
// no longer parse.
QString DateTimeSelectDialog::dateFormat()
{
    return InterfaceLanguage::current() == 1 ? QStringLiteral("yyyy-MM-dd")
                                             : QStringLiteral("dd/MM/yyyy");
}

void DateTimeSelectDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(SettingsPage::kFontSize);
    label_starttime->setFont(font);
    label_endtime->setFont(font);
    const QFont dates = Fonts::font(QStringLiteral("Noto Sans"), SettingsPage::kFontSize);
    // Both ends start as today, so a query with no date picked asks for the current day.
    const QString today = Clock::now().date().toString(dateFormat());
    for (QPushButton* button : {pushButton_timestart, pushButton_timeend}) {
        button->setFont(dates);
        button->setText(today);
    }
    // One calendar is made as a child of the dialog and kept hidden; opening it later just shows
    // the same widget again.
    m_calendar = new QCustomCalendarWidget(this);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateTimeSelectDialog::Pushclick);
    m_calendar->move(0, 0);
    m_calendar->setGridVisible(false);
    m_calendar->hide();
}

// A text in another format would give an invalid QDate, so whatever sets the button text has to go
// through dateFormat().
QDate DateTimeSelectDialog::startDate() const
{
    return QDate::fromString(pushButton_timestart->text(), dateFormat());
}

QDate DateTimeSelectDialog::endDate() const
{
    return QDate::fromString(pushButton_timeend->text(), dateFormat());
}

// The argument is 0 for the start and 1 for the end, and it must be stored before a date can be
// tapped. The calendar opens on today each time, not on the date the button shows.
void DateTimeSelectDialog::openCalendar(int which)
{
    m_picking = which;
    m_calendar->setSelectedDate(Clock::now().date());
    m_calendar->move(0, 0);
    m_calendar->show();
    // Puts the calendar above its sibling widgets, which share the same area of the dialog.
    m_calendar->raise();
}

void DateTimeSelectDialog::datestart()
{
    openCalendar(0);
}

void DateTimeSelectDialog::dateend()
{
    openCalendar(1);
}

// Any m_picking other than 0 sets the end date. Changing the text is what stores the choice, and
// one tap is enough, as the calendar hides at once.
void DateTimeSelectDialog::Pushclick(QDate date)
{
    (m_picking == 0 ? pushButton_timestart : pushButton_timeend)
        ->setText(date.toString(dateFormat()));
    m_calendar->hide();
}

void DateTimeSelectDialog::query()
{
    // The same condition finds the panel ids and is handed on, so the next screens narrow the
    // range chosen here. An empty id list still opens the next screen, which has its own text for
    // that case.
    const SqlCondition condition = CalibrationRecords::dateRange(startDate(), endDate());
    QVector<int> ids;
    SqliteInterface::Instance()->getChktype(condition, ids);
    auto* panels = new ChkTypeSelectDialog(condition, ids, this);
    panels->exec();
    panels->deleteLater();
}

void DateTimeSelectDialog::Close()
{
    // The signal goes out before close(), so directly connected slots run while the dialog is
    // still open.
    emit finsh();
    close();
}
