/*
 * Builds the date form in two steps: the constructor creates, places and connects the widgets,
 * then initForm gives them fonts, captions and today's date and creates the calendar. A derived
 * dialog has to call initForm before a date button can be tapped, because openCalendar uses the
 * calendar, which is null until then. The chosen dates are kept only as the texts of the two date
 * buttons: Pushclick writes them and startDate and endDate parse them back, so both sides must use
 * the same RecordQuery::dateFormat.
 */
#include "daterangedialog.h"

#include "records/recordquery.h"
#include "widgets/fonts.h"
#include "widgets/qcustomcalendarwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char kDateButtonStyle[] =
    "background-color: rgb(255, 255, 255);\nborder-radius: 5px;  border: 1px solid gray;";

QPushButton* dateButton(QWidget* parent, const char* objectName, const QRect& rect)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(rect);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QLatin1String(kDateButtonStyle));
    return button;
}

} // namespace

DateRangeDialog::DateRangeDialog(int startY, QWidget* parent) : BaseStyleDialog(parent)
{
    setWindowTitle(tr("Dialog"));
    pushButton_Back = VXLPushButton::formButton(this, "pushButton_Back", {7, 4, 112, 63});
    pushButton_Query = VXLPushButton::formButton(this, "pushButton_Query", {361, 4, 112, 63});
    // Each row is 40 high, so the step of 47 leaves a gap of 7. The date buttons end at 125 + 348
    // = 473, level with the search button's 361 + 112.
    label_starttime = formLabel("label_starttime", {0, startY, 122, 40}, tr("开始时间："));
    pushButton_timestart = dateButton(this, "pushButton_timestart", {125, startY, 348, 40});
    label_endtime = formLabel("label_endtime", {0, startY + 47, 122, 40}, tr("结束时间："));
    pushButton_timeend = dateButton(this, "pushButton_timeend", {125, startY + 47, 348, 40});
    // Held until initForm puts them on the buttons, so a derived dialog can set other captions
    // between construction and that call.
    backText = tr("返 回");
    queryText = tr("查 询");
    // query is pure virtual here, but the call is resolved at the click, when the derived object
    // is complete, so it reaches the derived search.
    connect(pushButton_Query, &VXLPushButton::clicked, this, &DateRangeDialog::query);
    connect(pushButton_timestart, &QPushButton::clicked, this, &DateRangeDialog::datestart);
    connect(pushButton_timeend, &QPushButton::clicked, this, &DateRangeDialog::dateend);
}

QLabel* DateRangeDialog::formLabel(const char* objectName, const QRect& rect, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    return label;
}

void DateRangeDialog::initForm()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    for (auto* button : {pushButton_Back, pushButton_Query}) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setFont(font, false);
    }
    pushButton_Back->setText(backText);
    pushButton_Query->setText(queryText);
    const QString today = QDate::currentDate().toString(RecordQuery::dateFormat());
    for (QPushButton* button : {pushButton_timestart, pushButton_timeend}) {
        button->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_MIDDLE));
        button->setText(today);
    }
    // Each call creates a calendar, so initForm is meant to run once per form.
    m_calendar = new QCustomCalendarWidget(this);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateRangeDialog::Pushclick);
    m_calendar->move(CALEDAR_X, CALEDAR_Y1);
    m_calendar->setGridVisible(false);
    m_calendar->hide();
}

// Gives an invalid QDate if the button's text does not match the format.
QDate DateRangeDialog::startDate() const
{
    return QDate::fromString(pushButton_timestart->text(), RecordQuery::dateFormat());
}

QDate DateRangeDialog::endDate() const
{
    return QDate::fromString(pushButton_timeend->text(), RecordQuery::dateFormat());
}

void DateRangeDialog::openCalendar(int target)
{
    // Remembered until the pick, because the calendar's clicked signal carries the date but not
    // which button opened it: 0 is the start, 1 the end.
    m_target = target;
    m_calendar->setSelectedDate(QDate::currentDate());
    m_calendar->move(CALEDAR_X, target == 0 ? CALEDAR_Y1 : CALEDAR_Y2);
    m_calendar->show();
    m_calendar->raise();
}

void DateRangeDialog::datestart()
{
    openCalendar(0);
}

void DateRangeDialog::dateend()
{
    openCalendar(1);
}

void DateRangeDialog::Pushclick(QDate date)
{
    (m_target == 0 ? pushButton_timestart : pushButton_timeend)
        ->setText(date.toString(RecordQuery::dateFormat()));
    m_calendar->hide();
}
