/*
 * Sets up a fixed-size month calendar and replaces its navigation bar with a bar of its own.
 * initControl() applies the locale and the weekend colour, then initTopWidget() builds the bar and
 * moves Qt's own month selector into it. The four buttons share one slot, which turns the page of
 * the base calendar. The base then reports the new page, and that signal refreshes the year label,
 * so the label follows page changes from the month selector as well.
 */
#include "qcustomcalendarwidget.h"

#include "config/interfacelanguage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const int kWidth = 382;
const int kHeight = 192;
const int kButtonSide = 30;

// Locale languages by interface language code 1 to 13.
const QLocale::Language kLocaleLanguages[] = {
    QLocale::Chinese,    QLocale::English, QLocale::French, QLocale::Italian, QLocale::Spanish,
    QLocale::Russian,    QLocale::German,  QLocale::Polish, QLocale::Turkish, QLocale::Portuguese,
    QLocale::Vietnamese, QLocale::Czech,   QLocale::Korean,
};

QPushButton* makeButton(QWidget* parent, const char* objectName, const char* picture)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    // A click must not move the focus away from the field being filled in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setStyleSheet(QStringLiteral("background-image: url(%1)").arg(QLatin1String(picture)));
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

QCustomCalendarWidget::QCustomCalendarWidget(QWidget* parent) : QCalendarWidget(parent)
{
    initControl();
}

// Codes start at 1 and the table at 0: code 1 reads element 0 (Chinese), code 13 reads element 12
// (Korean), and 0 or 14 return the inherited locale.
QLocale QCustomCalendarWidget::localeFor(int language, const QLocale& inherited)
{
    const int count = int(sizeof(kLocaleLanguages) / sizeof(kLocaleLanguages[0]));
    if (language < 1 || language > count)
        return inherited;
    return QLocale(kLocaleLanguages[language - 1], QLocale::AnyTerritory);
}

void QCustomCalendarWidget::initControl()
{
    setFixedSize(kWidth, kHeight);
    setLocale(localeFor(InterfaceLanguage::current(), locale()));
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);
    // A press on the top bar would hand the focus up to the calendar and so
    // take it from the field being filled in; the month grid keeps its own.
    setFocusPolicy(Qt::NoFocus);
    initTopWidget();
    // Connected after initTopWidget(), because the slot writes to the label created there.
    connect(this, &QCalendarWidget::currentPageChanged, this,
            &QCustomCalendarWidget::setDataLabelTimeText);
}

void QCustomCalendarWidget::initTopWidget()
{
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("CalendarTopWidget"));
    // The selector names this one object, so the dark blue does not spread to the buttons and the
    // label inside the bar.
    top->setStyleSheet(
        QStringLiteral("QWidget#CalendarTopWidget{background-color:rgb(57,87,137)}"));
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(4);
    // Qt's internal object name of the month selector. Installing the layout below makes the
    // selector a child of the new bar, which takes it out of the hidden navigation bar.
    auto* monthButton = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));

    m_leftYearBtn = makeButton(top, "CalendarLeftYearBtn", ":/images_43/caledarup.png");
    m_leftMonthBtn = makeButton(top, "CalendarLeftMonthBtn", ":/images_43/caledarup.png");
    m_rightYearBtn = makeButton(top, "CalendarRightYearBtn", ":/images_43/caledarnext.png");
    m_rightMonthBtn = makeButton(top, "CalendarRightMonthBtn", ":/images_43/caledarnext.png");
    m_dataLabel = new QLabel(top);
    m_dataLabel->setObjectName(QStringLiteral("CalendarDataLabel"));
    QPalette palette = m_dataLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_dataLabel->setPalette(palette);

    layout->addStretch();
    layout->addStretch();
    layout->addWidget(m_leftMonthBtn);
    layout->addWidget(monthButton);
    layout->addWidget(m_rightMonthBtn);
    layout->addStretch();
    layout->addStretch();
    layout->addWidget(m_leftYearBtn);
    layout->addWidget(m_dataLabel);
    layout->addWidget(m_rightYearBtn);
    layout->addStretch();
    layout->addStretch();
    top->setLayout(layout);

    // The qualified call is needed because the local variable named layout hides the member
    // function. Position 0 puts the bar above the month grid.
    if (auto* outer = qobject_cast<QVBoxLayout*>(QCalendarWidget::layout()))
        outer->insertWidget(0, top);
    for (QPushButton* button : {m_leftYearBtn, m_leftMonthBtn, m_rightYearBtn, m_rightMonthBtn})
        connect(button, &QPushButton::clicked, this, &QCustomCalendarWidget::onbtnClicked);
    // Fills in the first year by hand, as the page signal is not connected yet.
    setDataLabelTimeText(selectedDate().year(), selectedDate().month());
}

void QCustomCalendarWidget::setDataLabelTimeText(int year, int)
{
    m_dataLabel->setText(QStringLiteral("%1").arg(year));
}

void QCustomCalendarWidget::onbtnClicked()
{
    // sender() is valid only while a signal is being delivered, so this slot cannot be called
    // directly to turn a page.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == m_leftYearBtn)
        showPreviousYear();
    else if (button == m_leftMonthBtn)
        showPreviousMonth();
    else if (button == m_rightYearBtn)
        showNextYear();
    else if (button == m_rightMonthBtn)
        showNextMonth();
}
